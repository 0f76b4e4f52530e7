// The Piper diagram's drawing routine: the order in which titles, names, grids,
// points, legend and example are laid down.
#include "diagrams/Diag_piper.h"

#include <algorithm>
#include <vector>

#include "diagrams/Diag_piper_points.h"
#include "diagrams/Diag_ternaire.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

// The percentages of every analysis, computed once for the three figures.
std::vector<PourcentagesPiper> pourcentages_table(const EtatDessinPiper& e,
                                                  const ColonnesPiper& ions) {
  const Document& doc = *e.ctx.doc;
  // The row number also indexes the saved label tables, so the rows stop at their highest index.
  const int n = std::min(doc.table.nb_analyses, TableEtiquettes::indice_max);
  // Entry 0 is unused so that the vector is indexed by table row: 3 analyses give 4 entries. A
  // negative count is brought to 0 and leaves just that entry.
  std::vector<PourcentagesPiper> v(static_cast<size_t>(std::max(n, 0)) + 1);
  for (int r = 1; r <= n; ++r)
    v[static_cast<size_t>(r)] =
        pourcentages_piper(meq_piper(doc.table, ions, r, e.ctx.sep, e.r.sans_no3),
                           e.r.choix_cations, e.r.choix_anions);
  return v;
}

// Places the analyses of one figure: 'C' cations, 'A' anions, 'B' the diamond. Labels are not
// drawn here but queued in `etiquettes`, and `dessines` goes up by one for a row that
// dessiner_analyse reports as drawn.
void points_figure(EtatDessinPiper& e, const std::vector<PourcentagesPiper>& pct,
                   const ColonnesDessinPiper& col, char figure, const Figure& f, int& dessines,
                   std::vector<EtiquetteEnAttente>& etiquettes) {
  // A pointer to member rather than a reference, because it serves twice: to read the saved labels
  // of this document and to tag the PointPlace with the table its label belongs to.
  TableEtiquettes Document::*table = figure == 'C'   ? &Document::piper_etiquettes_C
                                     : figure == 'A' ? &Document::piper_etiquettes_A
                                                     : &Document::piper_etiquettes_L;
  const TableEtiquettes& enregistrees = e.ctx.doc->*table;
  // The diamond is 'B' as a figure but 'L' for its labels, like the table piper_etiquettes_L.
  const char lettre_cellule = figure == 'B' ? 'L' : figure;
  CacheGroupes cache;
  const int n = static_cast<int>(pct.size()) - 1;
  for (int r = 1; r <= n; ++r) {
    const PourcentagesPiper& pc = pct[static_cast<size_t>(r)];
    Point p;
    if (figure == 'C')
      p = point_triangle(f, pc.pc, pc.qc);
    else if (figure == 'A')
      p = point_triangle(f, pc.pa, pc.qa);
    else
      p = point_losange(f, pc.pd, pc.qd);
    // Recorded before the drawing and whatever its outcome, so the list holds a place for rows
    // that dessiner_analyse leaves out too.
    e.points->push_back(PointPlace{table, r, p, figure});
    if (dessiner_analyse(e, col, cache, r, p, enregistrees[r], lettre_cellule, etiquettes)) ++dessines;
  }
}

}  // namespace

ResultatDessin dessiner_piper(const ContexteDessin& ctx, const ReglagesPiper& r, DiagramPage& page_,
                              char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  ResultatDessin res;
  debut_traite_canvas(canvas, page_, mode, largeur, hauteur, r.couleur != ModeCouleur::transparent,
                      r.fonte);
  // The canvas is already set up at this point; without a document the result goes back empty.
  if (!ctx.doc) return res;
  const Document& doc = *ctx.doc;
  // A local copy, since `e` keeps its address: it has to live until the last drawing call.
  const Palette palette = ctx.palette ? *ctx.palette : palette_defaut();
  // The initialisers follow the field order of EtatDessinPiper. The last two point into `res`, so
  // the drawing pieces fill its error and its points directly.
  EtatDessinPiper e{canvas,
                    page_,
                    r,
                    ctx,
                    decalage_impression(mode),
                    ContexteGroupes{&doc.groupes, &palette, r.couleur},
                    &res.erreur,
                    &res.points};
  bool exemple_absent = false;

  dessiner_titres(e);
  dessiner_noms_ions(e);
  // The example and the labels start from this face in black; an empty setting falls back to
  // ARIAL.
  canvas.fonte().nom = r.fonte.empty() ? "ARIAL" : r.fonte;
  canvas.fonte().couleur = noir;
  if (r.exemple_avant) exemple_absent = dessiner_exemple(e);

  // Declared outside the conditional so that the reference below stays valid when the context
  // brings no ion table.
  IonTable ions_defaut;
  const IonTable& ions = ctx.ions ? *ctx.ions : ions_defaut;
  const ColonnesPiper col_ions = colonnes_piper(doc.table, ions);
  const ColonnesDessinPiper col = colonnes_dessin(doc.table, r.sigle);
  // The ternary drawing does not use these percentages, so none are computed in that mode.
  const std::vector<PourcentagesPiper> pct =
      r.mode == ModePiper::ternaire ? std::vector<PourcentagesPiper>{} : pourcentages_table(e, col_ions);
  std::vector<EtiquetteEnAttente> etiquettes;
  if (r.mode == ModePiper::ternaire) {
    const Figure f = figure_cations(page_, r.mode, e.d);
    dessiner_grille_triangle(e, f, true);
    dessiner_ternaire(e, f, col, mode, res);
  } else if (r.mode != ModePiper::anions) {
    const Figure f = figure_cations(page_, r.mode, e.d);
    dessiner_grille_triangle(e, f, true);
    points_figure(e, pct, col, 'C', f, res.points_dessines, etiquettes);
  }
  // Global mode goes through this block, the one before and the one after; a single triangle goes
  // through one of them.
  if (r.mode == ModePiper::global || r.mode == ModePiper::anions) {
    const Figure f = figure_anions(page_, r.mode, e.d);
    dessiner_grille_triangle(e, f, false);
    points_figure(e, pct, col, 'A', f, res.points_dessines, etiquettes);
  }
  if (r.mode == ModePiper::global) {
    const Figure f = figure_losange(page_, e.d);
    dessiner_grille_losange(e, f);
    points_figure(e, pct, col, 'B', f, res.points_dessines, etiquettes);
  }
  // Held back until the figures are done, so that grids and points drawn for a later figure do not
  // cover the labels of an earlier one. In ternary mode the queue is empty here.
  dessiner_etiquettes(e, etiquettes);
  if (r.legende) {
    ParametresLegende p;
    p.x0 = r.legende_x;
    p.y0 = r.legende_y + e.d;
    p.taille = r.taille_legende;
    if (r.couleur_ecriture) p.couleur_ecriture = r.couleur_police;
    std::string erreur;
    dessiner_legende(canvas, page_, doc.piper_styles, e.groupes, p, &erreur);
    // The first error is kept: one met while drawing the points hides one from the legend.
    if (res.erreur.empty()) res.erreur = erreur;
  }
  // The call stands to the left of ||, because an exemple_absent already true would otherwise skip
  // the drawing.
  if (r.exemple_apres && r.mode == ModePiper::global)
    exemple_absent = dessiner_exemple(e) || exemple_absent;
  // Tested once at the end, so asking for the example both before and after gives a single
  // message.
  if (exemple_absent && mode == mode_ecran) res.informations.push_back(message_pas_d_exemple);
  return res;
}

}  // namespace ionaris

namespace ionaris {

// Has to cover the same four fields as ecrire_reglages_piper, or a title would be lost on the way
// to or from the document.
void lire_reglages_piper(const Document& doc, ReglagesPiper& r) {
  r.texte_titre = doc.piper_titre;
  r.texte_titre2 = doc.piper_titre2;
  r.texte_cations = doc.piper_cations;
  r.texte_anions = doc.piper_anions;
}

void ecrire_reglages_piper(const ReglagesPiper& r, Document& doc) {
  doc.piper_titre = r.texte_titre;
  doc.piper_titre2 = r.texte_titre2;
  doc.piper_cations = r.texte_cations;
  doc.piper_anions = r.texte_anions;
}

namespace {
// Adapts completer_styles_vides to the registry entry: the character is ignored and the count of
// completed rows dropped.
void completer_styles_piper(Document& doc, char) { completer_styles_vides(doc.piper_styles); }
}  // namespace

const Diagramme<ReglagesPiper> diagramme_piper{lire_reglages_piper, ecrire_reglages_piper,
                                               init_piper, completer_styles_piper, dessiner_piper,
                                               palette_piper};

}  // namespace ionaris
