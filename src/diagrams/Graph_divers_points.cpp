// The waters on the irrigation diagrams: the group symbol of each, its label, its
// point record, and the legend.
#include <algorithm>
#include <unordered_map>

#include "core/base/cellules.h"
#include "diagrams/Graph_divers_dessin.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

const char* colonne_etiquette(EtiquetteDivers a) {
  switch (a) {
    case EtiquetteDivers::libelle: return "Libellé";
    case EtiquetteDivers::nom: return "Nom";
    case EtiquetteDivers::numero: return "n";
    case EtiquetteDivers::rien: break;
  }
  return "";
}

// What one drawing reads of each group once.
struct GroupeTrace {
  bool affiche = false;
  StyleSymbole style;
  BordFond couleurs;
};

// Takes the point in logical units and puts the text 9 of them to its right, so the gap scales
// with the page. An empty text changes nothing on the canvas.
void etiquette(EtatDivers& e, Point p, const std::string& texte) {
  if (texte.empty()) return;
  DiagramCanvas& c = e.canvas;
  const ReglagesDivers& r = e.r;
  const Couleur couleur = e.couleur(r.forcer_couleur_etiquette ? r.couleur_etiquette : r.couleur_texte);
  c.fonte().hauteur = e.page.dim(r.taille_etiquette);
  c.fonte().gras = false;
  const Point coin = e.ecran({p.x + 9, p.y});
  if (r.angle_etiquette != 0) {
    c.alignement() = Alignement{AlignH::gauche, AlignV::haut};
    // The setting is in degrees and the text call takes tenths of a degree, so 45 becomes 450.
    texte_oriente(c, coin.x, coin.y, ModePlume::copie, StyleBrosse::vide, blanc, couleur, r.angle_etiquette * 10,
                  texte);
    return;
  }
  // One text from its top-left corner, without a box: a large table stays quick.
  c.plume().mode = ModePlume::copie;
  c.brosse().style = StyleBrosse::vide;
  c.fonte().couleur = couleur;
  c.alignement() = Alignement{AlignH::gauche, AlignV::haut};
  c.texte(coin.x, coin.y, texte);
}

}  // namespace

void dessiner_points_divers(EtatDivers& e, const Document& doc, const EauxIrrigation& eaux) {
  const AnalysisTable& t = doc.table;
  const GrilleTexte& styles = doc.piper_styles;
  const int col_groupe = t.indice_colonne_silencieux("Groupe");
  const int col_xy = t.indice_colonne_silencieux("XY");
  const int col_texte = e.r.etiquette == EtiquetteDivers::rien
                            ? -1
                            : t.indice_colonne_silencieux(colonne_etiquette(e.r.etiquette));
  const GrandeurSodium g = grandeur_tracee(e.r);
  const bool wilcox = e.r.type == TypeDivers::wilcox;
  // Style and colours are looked up at the first water of a group and reused for the following
  // ones.
  std::unordered_map<std::string, GroupeTrace> groupes;
  static const std::string sans_groupe;
  e.res.points.reserve(eaux.eaux.size());
  for (const EauIrrigation& w : eaux.eaux) {
    const std::string& groupe = col_groupe >= 0 ? t.cellule(col_groupe, w.ligne) : sans_groupe;
    auto [it, nouveau] = groupes.try_emplace(groupe);
    GroupeTrace& gt = it->second;
    if (nouveau) {
      const int rang = ligne_style(styles, groupe);
      // A group without a style row, or with an empty display cell, stays hidden and its waters
      // get neither symbol nor record.
      gt.affiche = rang > 0 && !est_vide(styles.cellule(col_affiche, rang));
      std::string erreur;
      if (gt.affiche) {
        // A style that cannot be read hides the group as well. Only the first error of the drawing
        // is kept, so a later one does not replace it.
        if (auto s = lire_style_symbole(styles, rang, &erreur)) gt.style = *s;
        else gt.affiche = false;
        if (e.res.erreur.empty()) e.res.erreur = erreur;
      }
      gt.couleurs = e.groupes.couleurs(groupe);
    }
    if (!gt.affiche) continue;
    // On the linear Wilcox diagram a water beyond 3700 is held at that abscissa: 5200 is drawn at
    // 3700.
    const double x = wilcox ? std::min(w.conductivite, 3700.0) : w.conductivite;
    double y = w.grandeur(g);
    // A value over the top is drawn one unit above the scale, whatever its excess: with y_max 30,
    // 41 is placed at 31.
    if (y > e.echelle.y_max) y = e.echelle.y_max + 1;
    const Point p = e.logique(x, y);
    const Point ecran = e.ecran(p);
    dessiner_symbole(e.canvas, e.page, ecran.x, ecran.y, gt.style, gt.couleurs);
    // A label needs both its own column and a non-empty XY cell on the row.
    if (col_texte >= 0 && col_xy >= 0 && !est_vide(t.cellule(col_xy, w.ligne)))
      etiquette(e, p, rogner(t.cellule(col_texte, w.ligne)));
    // The record holds the logical position after clamping, so it matches the symbol and not the
    // raw values.
    e.res.points.push_back({nullptr, w.ligne, p, ' '});
    ++e.res.points_dessines;
  }
  // The symbols may leave a filled brush; an empty one keeps later shapes and texts from painting
  // a background.
  e.canvas.brosse() = Brosse{blanc, StyleBrosse::vide};
}

// The legend receives the same e.groupes as the points, so both take their colours from one
// source. Its error is reported only if none came before.
void dessiner_legende_divers(EtatDivers& e, const Document& doc) {
  ParametresLegende p;
  p.x0 = e.r.legende_x + 20;
  p.y0 = e.r.legende_y;
  p.taille = e.r.taille_etiquette;
  p.couleur_ecriture = e.couleur(e.r.couleur_texte);
  std::string erreur;
  dessiner_legende(e.canvas, e.page, doc.piper_styles, e.groupes, p, &erreur);
  if (e.res.erreur.empty()) e.res.erreur = erreur;
}

}  // namespace ionaris
