// One analysis in one figure: its point record, its group symbol, its TDS circle
// and its label, unmoved beside the point or moved with a leader.
#include "diagrams/Diag_piper_points.h"

#include "core/base/cellules.h"
#include "core/chimie/lecture_cellule.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

ColonnesDessinPiper colonnes_dessin(const AnalysisTable& t, SiglePiper sigle) {
  ColonnesDessinPiper c;
  c.groupe = t.indice_colonne_silencieux("Groupe");
  c.piper = t.indice_colonne_silencieux("Piper");
  c.tds = t.indice_colonne_silencieux("TDS");
  // A negative index here is what turns labels off in dessiner_analyse.
  c.sigle = sigle == SiglePiper::rien ? -1 : t.indice_colonne_silencieux(colonne_sigle(sigle));
  return c;
}

namespace {

void cercle_tds(EtatDessinPiper& e, Point p, double tds, const StyleSymbole& style,
                const BordFond& coul) {
  const int r = rayon_tds(tds, e.r.facteur_tds, e.r.aire);
  Couleur c = e.r.couleur_croix;
  // Both sizes are still logical here, before dim: a circle wider than the symbol takes the
  // group's fill colour, one that fits within it the edge colour.
  if (e.r.couleur_groupe) c = style.taille < r ? coul.fond : coul.bord;
  DiagramCanvas& cv = e.canvas;
  cv.plume() = Plume{c, e.r.epaisseur_cercle, StylePlume::plein, ModePlume::masque};
  cv.brosse().style = StyleBrosse::vide;
  const int R = e.page.dim(r);
  cv.ellipse({p.x - R, p.y - R, p.x + R, p.y + R});
  cv.ligne({p.x - R, p.y}, {p.x + R, p.y});
  cv.ligne({p.x, p.y - R}, {p.x, p.y + R});
}

void etiquette(EtatDessinPiper& e, Point p, const EtiquetteAnalyse& rec, const std::string& texte,
               const StyleSymbole& style, const BordFond& coul) {
  DiagramCanvas& cv = e.canvas;
  const Couleur c =
      couleur_texte(e.r.couleur_ecriture ? e.r.couleur_police : coul.bord, e.r.couleur);
  const int h = e.page.dim(e.r.taille_etiquette);
  cv.fonte().hauteur = h;
  cv.fonte().orientation = 0;
  cv.plume() = Plume{c, 1, StylePlume::plein, ModePlume::copie};
  Point coin{p.x + e.page.dim(style.taille), p.y};
  if (rec.deplacee) {
    // A moved label is stored in logical units without the vertical shift, so d is added before
    // scaling. The leader goes from the point to an elbow 15 units below the label's half height,
    // then 30 units level under the text.
    coin = {e.page.dim(rec.etiquette_x), e.page.dim(rec.etiquette_y + e.d)};
    const Point coude{coin.x, coin.y + h / 2 + e.page.dim(15)};
    cv.ligne(p, coude);
    cv.ligne(coude, {coude.x + e.page.dim(30), coude.y});
  }
  const bool boite = e.r.couleur != ModeCouleur::transparent && !e.r.etiquette_transparente;
  const int angle = e.r.angle_etiquette * 10;
  texte_oriente(cv, coin.x, coin.y, ModePlume::copie,
                boite ? StyleBrosse::plein : StyleBrosse::vide, blanc, c, angle, texte);
}

}  // namespace

namespace {

// A group that is hidden or has a bad style is cached too, with affiche false, so its row is read
// only once per cache. The reference handed back stays good while other groups are added, since
// unordered_map does not move its elements when it rehashes.
const GroupeDessine& groupe_dessine(EtatDessinPiper& e, CacheGroupes& cache,
                                    const std::string& groupe) {
  auto it = cache.find(groupe);
  if (it != cache.end()) return it->second;
  GroupeDessine g;
  const GrilleTexte& styles = e.ctx.doc->piper_styles;
  const int s = ligne_style(styles, groupe);
  // An empty display cell hides the group before its style is read, so a hidden row cannot raise
  // an error.
  if (s >= 0 && !est_vide(styles.cellule(col_affiche, s))) {
    std::string erreur;
    // Only the first bad style is reported: a message already in e.erreur is kept, and the group
    // is simply not drawn.
    if (const auto style = lire_style_symbole(styles, s, &erreur)) {
      g.affiche = true;
      g.style = *style;
      g.couleurs = e.groupes.couleurs(groupe);
    } else if (e.erreur && e.erreur->empty()) {
      *e.erreur = erreur;
    }
  }
  return cache.emplace(groupe, g).first->second;
}

}  // namespace

bool dessiner_analyse(EtatDessinPiper& e, const ColonnesDessinPiper& col, CacheGroupes& cache,
                      int ligne, Point p, const EtiquetteAnalyse& rec, char lettre_cellule,
                      std::vector<EtiquetteEnAttente>& etiquettes) {
  const AnalysisTable& t = e.ctx.doc->table;
  const GroupeDessine& g = groupe_dessine(e, cache, t.cellule(col.groupe, ligne));
  // False tells the caller that nothing was drawn and no label was queued.
  if (!g.affiche) return false;
  const StyleSymbole* style = &g.style;
  const BordFond& coul = g.couleurs;
  dessiner_symbole(e.canvas, e.page, p.x, p.y, *style, coul);
  if (e.r.cercles)
    cercle_tds(e, p, lire_nombre_cellule(t.cellule(col.tds, ligne), e.ctx.sep), *style, coul);
  // The label is wanted only in figures whose letter is in the "Piper" cell: "CL" labels the
  // cations and the diamond, not the anions. The queue keeps the address of `rec`, so the record
  // must stay in place until dessiner_etiquettes has read it.
  if (col.sigle >= 0 && t.cellule(col.piper, ligne).find(lettre_cellule) != std::string::npos)
    etiquettes.push_back({p, &rec, t.cellule(col.sigle, ligne), *style, coul});
  return true;
}

void dessiner_etiquettes(EtatDessinPiper& e, const std::vector<EtiquetteEnAttente>& etiquettes) {
  for (const EtiquetteEnAttente& x : etiquettes) etiquette(e, x.p, *x.rec, x.texte, x.style, x.couleurs);
}

}  // namespace ionaris
