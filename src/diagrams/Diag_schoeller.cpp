// The Schoeller-Berkaloff drawing: nine scales left to right, the titles, then the
// waters with their legend; and the water under the mouse.
#include "diagrams/Diag_schoeller.h"

#include <cmath>
#include <cstdlib>

#include "core/base/cellules.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

constexpr Couleur marine{0, 0, 128};
constexpr Couleur sarcelle{0, 128, 128};
constexpr Couleur pourpre{128, 0, 128};
constexpr Couleur gris_titre{128, 128, 128};

struct EtatSchoeller {
  DiagramCanvas& c;
  const DiagramPage& page;
  const ReglagesSchoeller& r;
  int d = 0;
  double lo = 0, hi = 0;  // meq/L
};

void texte_haut_gauche(EtatSchoeller& e, int x, int y, std::string_view t) {
  ecrire_texte(e.c, e.page, x, y, t, 'd', 't');
}

// Name, unit, axis and graduation of one scale; `ion` is -1 for the meq/L scales.
void dessiner_axe(EtatSchoeller& e, int x, int ion, char sep) {
  DiagramCanvas& c = e.c;
  const ModeCouleur m = e.r.couleur;
  // Scales the meq/L bounds to the ion's mg/L. Since both bounds are multiplied, one height means
  // the same meq/L on every axis: with a factor of 20, bounds 0.1 and 100 become 2 and 2000 mg/L.
  double facteur = 1;
  if (ion >= 0) {
    const EchelleIon& s = echelles_ions()[static_cast<size_t>(ion)];
    facteur = s.facteur;
    c.fonte().hauteur = e.page.dim(25);
    c.fonte().gras = true;
    c.fonte().couleur = couleur_texte(marine, m);
    texte_haut_gauche(e, x + s.decalage, e.d + 50, s.nom);
  }
  c.fonte().hauteur = e.page.dim(22);
  c.fonte().gras = false;
  c.fonte().couleur = couleur_texte(marine, m);
  texte_haut_gauche(e, x, e.d + 80, ion >= 0 ? "mg/L" : "meq/L");

  const Couleur trait = couleur_texte(ion >= 0 ? sarcelle : pourpre, m);
  c.fonte().hauteur = e.page.dim(20);
  c.fonte().couleur = trait;
  c.plume() = Plume{trait, 1, StylePlume::plein, ModePlume::masque};
  const DiagramPage& p = e.page;
  c.ligne({p.dim(x), p.dim(e.d + 120)}, {p.dim(x), p.dim(e.d + 980)});
  const GraduationLog g = graduation_log(e.lo * facteur, e.hi * facteur, e.d, sep);
  for (const auto& t : g.majeurs) {
    c.ligne({p.dim(x - 10), p.dim(t.y)}, {p.dim(x + 5), p.dim(t.y)});
    texte_haut_gauche(e, x + 10, t.y - 10, t.texte);
  }
  for (const auto& t : g.mineurs) c.ligne({p.dim(x - 5), p.dim(t.y)}, {p.dim(x + 5), p.dim(t.y)});
  if (g.dernier) texte_haut_gauche(e, x + 10, g.dernier->y - 10, g.dernier->texte);
}

// A whole number in column 0 of the style grid wins; otherwise the colour stored for the slot is
// used.
Couleur couleur_emplacement(const Document& doc, int k) {
  if (const auto v = entier_strict(doc.schoeller_styles.cellule(0, k))) return Couleur::depuis_entier(*v);
  return Couleur::depuis_entier(doc.schoeller_couleurs[static_cast<size_t>(k)]);
}

// An unreadable cell yields `defaut` so that drawing goes on. Only the first message is kept, so
// an earlier error, such as a refused scale, is not overwritten.
int entier_grille(const GrilleTexte& g, int col, int k, int defaut, std::string& erreur) {
  const std::string& t = g.cellule(col, k);
  if (const auto v = entier_strict(t)) return *v;
  if (erreur.empty()) erreur = message_entier_incorrect(t);
  return defaut;
}

void cercle(DiagramCanvas& c, Point p, int rayon) {
  c.ellipse({p.x - rayon, p.y - rayon, p.x + rayon, p.y + rayon});
}

}  // namespace

// Brings the stored slots, their count and column 1 of the style grid into step with the table. A
// free slot gets an empty cell, which wipes the row number of a water that has left it.
void ranger_eaux_schoeller(Document& doc, char sep) {
  const EmplacementsEaux e = lire_emplacements(doc.table, "Schoeller", nb_eaux_schoeller, sep);
  ranger_emplacements(e, doc.schoeller_emplacements);
  doc.schoeller_nb = e.nb_occupes;
  for (int k = 1; k <= nb_eaux_schoeller && k < doc.schoeller_styles.nb_lignes(); ++k)
    doc.schoeller_styles.ecrire(1, k, e.occupe(k) ? std::to_string(e.ligne(k)) : std::string());
}

ResultatSchoeller DiagSchoeller::traite_canvas(char mode, DiagramCanvas& canvas, int largeur,
                                               int hauteur) {
  ResultatSchoeller res;
  const ReglagesSchoeller& r = reglages;
  debut_traite_canvas(canvas, page_, mode, largeur, hauteur, true, r.fonte);
  // Cleared before any return, so that eau_proche cannot find waters from the previous drawing.
  traces_.fill(TraceEau{});
  // Refused bounds are reported but not used: the drawing falls back on the last accepted pair,
  // which is also what the result carries.
  if (echelle_acceptable(r.min, r.max)) {
    min_valide_ = r.min;
    max_valide_ = r.max;
  } else {
    res.erreur = message_echelle_refusee(ctx_.messages);
  }
  res.min = min_valide_;
  res.max = max_valide_;
  if (!ctx_.doc) return res;
  const Document& doc = *ctx_.doc;
  const char sep = ctx_.sep;

  const EmplacementsEaux e = lire_emplacements(doc.table, "Schoeller", nb_eaux_schoeller, sep);

  // Declared outside the choice below because `ions` may refer to it until the end of the drawing.
  IonTable ions_defaut;
  const IonTable& ions = ctx_.ions ? *ctx_.ions : ions_defaut;
  const ColonnesSchoeller col = colonnes_schoeller(doc.table, ions);
  EtatSchoeller s{canvas, page_, r, decalage_schoeller(mode), min_valide_, max_valide_};

  // The scales, and where each water lands on the ion scales.
  dessiner_axe(s, x_meq_gauche, -1, sep);
  for (int i = 0; i < nb_echelles_ions; ++i) {
    const EchelleIon& ech = echelles_ions()[static_cast<size_t>(i)];
    dessiner_axe(s, ech.x, i, sep);
    for (int k : e.occupes()) {
      const ValeurEchelle v = valeur_echelle(doc.table, col, i, e.ligne(k), r, sep);
      // A logarithmic scale has no place for zero or less. The point stays empty, and the trace
      // loop below treats it as a gap.
      if (v.valeur <= 0) continue;
      // The bounds take the same factor as in dessiner_axe; otherwise the points would not match
      // the graduations.
      const int y = hauteur_log(v.valeur, s.lo * ech.facteur, s.hi * ech.facteur, s.d);
      traces_[static_cast<size_t>(k)].points[static_cast<size_t>(i)] =
          Point{page_.dim(ech.x), page_.dim(y)};
      // The range read is kept in meq/L, so that ions with different factors can be compared.
      res.lue_max = std::max(res.lue_max, v.meq);
      res.lue_min = std::min(res.lue_min, v.meq);
    }
  }
  dessiner_axe(s, x_meq_droite, -1, sep);

  canvas.brosse().style = StyleBrosse::vide;
  if (r.titre) {
    canvas.fonte().hauteur = page_.dim(32);
    canvas.fonte().gras = r.gras;
    canvas.fonte().couleur = noir;
    canvas.texte_rect({0, page_.dim(s.d + 10), page_.dim(950), page_.dim(s.d + 42)},
                      doc.schoeller_titre, AlignH::droite);
  }
  if (r.titre2) {
    canvas.fonte().hauteur = page_.dim(32);
    canvas.fonte().gras = true;
    canvas.fonte().couleur = couleur_texte(gris_titre, r.couleur);
    texte_haut_gauche(s, 830, s.d + 70, "Schöeller");
    texte_haut_gauche(s, 830, s.d + 100, "Berkaloff");
  }

  // The waters.
  const int col_nom = colonne_texte_eau(doc.table, r.afficher);
  for (int k : e.occupes()) {
    TraceEau& t = traces_[static_cast<size_t>(k)];
    t.ligne = e.ligne(k);
    ++res.eaux;
    const Couleur c = couleur_texte(couleur_emplacement(doc, k), r.couleur);
    // Without a readable cell, the slot number serves as line style, so waters still differ from
    // one another; the width falls back to 3.
    const int code = entier_grille(doc.schoeller_styles, 2, k, k, res.erreur);
    // Scaling down may round the width to 0, so at least one pixel is kept for the line and for
    // the dot radius.
    const int w = std::max(page_.dim(entier_grille(doc.schoeller_styles, 3, k, 3, res.erreur)), 1);
    const int ecart = std::max(page_.dim(r.ecart), 2);

    canvas.fonte().hauteur = page_.dim(r.taille);
    canvas.fonte().gras = r.gras;
    canvas.fonte().couleur = c;
    const std::string texte = " " + texte_eau(doc.table, col_nom, t.ligne);
    // Legend row k starts at 200 + 30 * k. eau_proche and surlignage repeat these numbers, so all
    // three must change together.
    const int y = s.d + 200 + 30 * k;
    if (!r.tirets) {
      texte_haut_gauche(s, 760, y, texte);
      canvas.plume() = Plume{c, w, StylePlume::plein, ModePlume::copie};
      canvas.ligne({page_.dim(730), page_.dim(y + 10)}, {page_.dim(760), page_.dim(y + 10)});
    } else {
      texte_haut_gauche(s, 760 + 25, y, texte);
      segment_style(canvas, page_, {page_.dim(740), page_.dim(y + 10)},
                    {page_.dim(780), page_.dim(y + 10)}, code, w, ecart, c);
    }

    // `avant` is the last point present and `saut` tells that at least one scale was missed since.
    // With values on scales 0, 1 and 3, 0 to 1 is joined in the normal style and 1 to 3 by a
    // dotted line. Gaps before the first value or after the last draw nothing.
    std::optional<Point> avant;
    bool saut = false;
    for (const auto& p : t.points) {
      if (!p) {
        saut = avant.has_value();
        continue;
      }
      if (avant) {
        if (saut) {
          canvas.plume() = Plume{c, w, StylePlume::points, ModePlume::copie};
          canvas.ligne(*avant, *p);
        } else if (r.tirets) {
          segment_style(canvas, page_, *avant, *p, code, w, ecart, c);
        } else {
          canvas.plume() = Plume{c, w, StylePlume::plein, ModePlume::copie};
          canvas.ligne(*avant, *p);
        }
      }
      // Set again because the segment before may have left a dotted pen, which would break up the
      // dot's outline.
      canvas.plume() = Plume{c, w, StylePlume::plein, ModePlume::copie};
      canvas.brosse() = Brosse{c, StyleBrosse::plein};
      cercle(canvas, *p, w);
      avant = p;
      saut = false;
    }
  }
  return res;
}

// Returns the slot of the water under the mouse, or 0. From x = 730 on, only the legend counts;
// further left, the nearest stored point wins, within about 707 pixels (500000 squared), and the
// lower slot on a tie.
int DiagSchoeller::eau_proche(int x, int y) const {
  if (x >= page_.dim(730)) {
    // Inverts the legend layout: a logical y of 265 gives 65 / 30 = 2.17, so row 2, which starts
    // at 260. The range test comes first because k indexes traces_.
    const int k = static_cast<int>(std::lround((page_.mid(y) - 200) / 30.0));
    return k >= 1 && k <= nb_eaux_schoeller && traces_[static_cast<size_t>(k)].ligne > 0 ? k : 0;
  }
  long long meilleure = 500000;
  int trouve = 0;
  for (int k = 1; k <= nb_eaux_schoeller; ++k) {
    const TraceEau& t = traces_[static_cast<size_t>(k)];
    if (t.ligne <= 0) continue;
    for (const auto& p : t.points) {
      if (!p) continue;
      const long long dx = p->x - x, dy = p->y - y;
      if (dx * dx + dy * dy < meilleure) {
        meilleure = dx * dx + dy * dy;
        trouve = k;
      }
    }
  }
  return trouve;
}

// Only the points present are listed, so the highlight passes straight over gaps. A slot in range
// but without water gives an empty line and still a legend stroke; a slot out of range gives the
// default result.
DiagSchoeller::Surlignage DiagSchoeller::surlignage(int k) const {
  Surlignage s;
  if (k < 1 || k > nb_eaux_schoeller) return s;
  for (const auto& p : traces_[static_cast<size_t>(k)].points)
    if (p) s.ligne.push_back(*p);
  s.epaisseur_ligne = page_.dim(9);
  // 210 is the row start of 200 plus the 10 units at which the legend sample is drawn, so the
  // thick stroke covers that sample.
  s.legende_a = {page_.dim(750), page_.dim(30 * k + 210)};
  s.legende_b = {page_.dim(720), page_.dim(30 * k + 210)};
  s.epaisseur_legende = page_.dim(20);
  return s;
}

}  // namespace ionaris
