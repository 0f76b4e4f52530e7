// The analyses on the XY diagram: their records in the point table, the group
// symbols (or bars, or a polyline), the black circles, the labels and the legend.
#include <unordered_map>

#include "core/base/cellules.h"
#include "diagrams/Diag_XY_dessin.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

// What drawing needs for one style row, read on first use. `lu` is set even when reading fails, so
// a bad row is not read again for every point.
struct StyleTrace {
  bool lu = false;
  StyleSymbole style;
  BordFond couleurs;
};

const char* colonne_etiquette(AfficherXY a) {
  switch (a) {
    case AfficherXY::libelle: return "Libellé";
    case AfficherXY::nom: return "Nom";
    case AfficherXY::numero: return "n";
    case AfficherXY::rien: break;
  }
  return "";
}

// Bars take precedence over the polyline, and symbols are drawn when neither is chosen. For the
// polyline, `premier` moves the pen without drawing; later calls continue from the canvas's
// current position, so points must come in row order.
void symbole(EtatDessinXY& e, Point p, const StyleTrace& s, bool premier) {
  DiagramCanvas& cv = e.canvas;
  if (e.r.histogramme) {
    const int rayon = e.page.dim(s.style.taille);
    cv.brosse() = Brosse{s.couleurs.fond, StyleBrosse::plein};
    cv.plume() = Plume{s.couleurs.bord, 1, StylePlume::plein, ModePlume::copie};
    cv.rectangle({p.x - rayon, p.y, p.x + rayon, e.page.dim(origine_y)});
  } else if (e.r.lignes) {
    cv.plume() = Plume{s.couleurs.bord, std::max(1, e.r.epaisseur_lignes), StylePlume::plein,
                       ModePlume::copie};
    if (premier)
      cv.deplacer(p.x, p.y);
    else
      cv.ligne_vers(p.x, p.y);
  } else {
    dessiner_symbole(cv, e.page, p.x, p.y, s.style, s.couleurs);
  }
}

// `p` is already in screen units, while the positions in `rec` are logical and are converted here.
void etiquette(EtatDessinXY& e, Point p, const EtiquetteAnalyse& rec, const std::string& texte,
               const StyleTrace& s) {
  if (texte.empty()) return;
  DiagramCanvas& cv = e.canvas;
  const ReglagesXY& r = e.r;
  const Couleur c = couleur_texte(r.forcer_couleur_etiquette ? r.couleur_etiquette : s.couleurs.bord,
                                  r.couleur);
  cv.fonte().hauteur = e.page.dim(r.taille_etiquette);
  cv.fonte().orientation = 0;
  cv.fonte().gras = false;
  // By default the text starts to the right of the symbol, clear of its radius by 4 units.
  Point coin{p.x + e.page.dim(s.style.taille) + e.page.dim(4), p.y};
  // A moved label gets a leader: a line from the point to an elbow, then a level stroke of 20
  // units under the text. With a stored position of (300, 200) and a text size of 22, the elbow is
  // at y = 205 and the text's top at y = 177.
  if (rec.deplacee) {
    cv.plume() = Plume{c, 1, StylePlume::plein, ModePlume::copie};
    const Point coude = e.ecran({rec.etiquette_x, rec.etiquette_y + 5});
    cv.ligne(p, coude);
    cv.ligne(coude, {coude.x + e.page.dim(20), coude.y});
    coin = e.ecran({rec.etiquette_x, rec.etiquette_y - r.taille_etiquette - 1});
  }
  if (r.angle_etiquette != 0) {
    texte_oriente(cv, coin.x, coin.y, ModePlume::copie, StyleBrosse::vide, blanc, c,
                  r.angle_etiquette * 10, texte);
    return;
  }
  // Level labels without a box: one text from its top left corner, without the
  // measures a box would need (a table of 10,500 labelled points stays fluid).
  cv.plume().mode = ModePlume::copie;
  cv.brosse().style = StyleBrosse::vide;
  cv.fonte().couleur = c;
  cv.alignement() = Alignement{AlignH::gauche, AlignV::haut};
  cv.texte(coin.x, coin.y, texte);
}

}  // namespace

void dessiner_points_xy(EtatDessinXY& e, const PointsTables& pts) {
  const Document& doc = e.doc;
  const AnalysisTable& t = doc.table;
  const int col_groupe = t.indice_colonne_silencieux("Groupe");
  const int col_xy = t.indice_colonne_silencieux("XY");
  const int col_texte = e.r.afficher == AfficherXY::rien
                            ? -1
                            : t.indice_colonne_silencieux(colonne_etiquette(e.r.afficher));
  // References into an unordered_map stay valid when it grows, which `dernier` and the references
  // returned by style_de rely on; a container that moves its elements would break them.
  std::unordered_map<int, StyleTrace> styles;
  auto style_de = [&](int ligne_style, const std::string& groupe) -> const StyleTrace& {
    StyleTrace& s = styles[ligne_style];
    if (!s.lu) {
      s.lu = true;
      std::string erreur;
      if (auto st = lire_style_symbole(doc.xy_styles, ligne_style, &erreur)) s.style = *st;
      else if (e.res.erreur.empty()) e.res.erreur = erreur;
      s.couleurs = e.groupes.couleurs(groupe);
    }
    return s;
  };
  // When no row has both values nothing is drawn, yet the loop still records every position.
  const bool dessiner = pts.remplis > 0;
  bool premier = true;
  const StyleTrace* dernier = nullptr;
  e.res.points.reserve(pts.points.size());
  for (const PointXY& p : pts.points) {
    // Every row's point goes back to the label table; a label never moved stands on it.
    e.res.points.push_back(PointPlace{&Document::xy_etiquettes, p.ligne, p.p, ' '});
    const EtiquetteAnalyse& rec = doc.xy_etiquettes[p.ligne];
    if (!dessiner) continue;
    const Point ecran = e.ecran(p.p);
    if (p.trace && !e.r.panneau_frequences) {
      static const std::string sans_groupe;
      const StyleTrace& s =
          style_de(p.style, col_groupe >= 0 ? t.cellule(col_groupe, p.ligne) : sans_groupe);
      symbole(e, ecran, s, premier || p.ligne == 1);
      premier = false;
      dernier = &s;
      ++e.res.points_dessines;
      // A label needs both columns to exist and something in the row's "XY" cell, which acts as a
      // per-row switch.
      if (col_texte >= 0 && col_xy >= 0 && !est_vide(t.cellule(col_xy, p.ligne)))
        etiquette(e, ecran, rec, rogner(t.cellule(col_texte, p.ligne)), s);
    }
    // Circles take the size of the last symbol drawn, so none appears before the first one, nor
    // while the frequency panel suppresses the symbols.
    if (e.r.ronds && dernier) {
      const int rr = e.page.dim(dernier->style.taille);
      e.canvas.plume() = Plume{noir, 1, StylePlume::plein, ModePlume::copie};
      e.canvas.brosse().style = StyleBrosse::vide;
      e.canvas.ellipse({ecran.x - rr, ecran.y - rr, ecran.x + rr, ecran.y + rr});
    }
  }
  // Fill and border as each group's: the legend and the circles leave the brush as found.
  e.canvas.brosse() = Brosse{blanc, StyleBrosse::vide};
}

void dessiner_legende_xy(EtatDessinXY& e) {
  ParametresLegende p;
  p.x0 = e.r.legende_x + 20;
  p.y0 = e.r.legende_y;
  p.taille = e.r.taille_legende;
  // The writing colour is set only when the legend is not to follow the group colours; otherwise
  // the parameter keeps its default.
  if (!e.r.legende_couleur_groupe) p.couleur_ecriture = e.couleur(e.r.couleur_texte);
  std::string erreur;
  dessiner_legende(e.canvas, e.page, e.doc.xy_styles, e.groupes, p, &erreur);
  // An error already noted while drawing the points is not replaced by the legend's.
  if (e.res.erreur.empty()) e.res.erreur = erreur;
}

}  // namespace ionaris
