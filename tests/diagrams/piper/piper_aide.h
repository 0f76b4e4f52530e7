/*
 * Carries a water from its meq/L to a recorded drawing. ajouter_eau writes one table row in mg/L,
 * dessiner runs the diagram on a recording canvas and stores the placed points back in the
 * document, and the lookups then read those stored points or the recorded traces. Waters and
 * settings must be in place before dessiner, which clears the earlier traces first.
 */
#pragma once
// A small document of waters given in meq/L, and lookups in a recorded drawing.

#include <map>
#include <string>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/RecordingCanvas.h"

namespace ionaris::test {

using Eau = std::map<std::string, double>;  // ion name -> meq/L; "TDS" in mg/L

inline void ajouter_eau(Document& doc, const Eau& eau, const std::string& groupe = "1",
                        const std::string& piper = "", const std::string& nom = "") {
  static const IonTable ions;
  AnalysisTable& t = doc.table;
  // The count goes up before the write, so the first water takes row 1, and the table needs r + 1
  // rows to hold it.
  const int r = ++t.nb_analyses;
  if (t.nb_lignes() <= r) t.fixer_nb_lignes(r + 1);
  t.ecrire(t.indice_colonne_silencieux("n"), r, std::to_string(r));
  t.ecrire(t.indice_colonne_silencieux("Nom"), r, nom.empty() ? "eau" + std::to_string(r) : nom);
  t.ecrire(t.indice_colonne_silencieux("Groupe"), r, groupe);
  t.ecrire(t.indice_colonne_silencieux("Piper"), r, piper);
  for (const auto& [ion, v] : eau) {
    double mg = v;
    // mg/L = meq/L × mass / |charge|: 2 meq/L of a divalent ion of mass 40 is written as 40 mg/L.
    // The absolute value keeps anions positive.
    if (ion != "TDS") mg = v * ions.masse(ion) / std::abs(ions.constante_ion('Q', ion));
    t.ecrire(t.indice_colonne_silencieux(ion), r, texte_point(mg));
  }
}

struct Dessin {
  Document doc;
  IonTable ions;
  DiagramPage page;
  Palette palette = palette_defaut();
  RecordingCanvas canvas;
  ReglagesPiper reglages;
  ResultatDessin resultat;

  Dessin() {
    doc.nouveau_tableau({});
    init_grille_styles(doc.piper_styles);
  }
  // As the program draws: the titles from the document, the placed points stored back.
  ResultatDessin dessiner(char mode = 'E', int cote = 1000) {
    canvas.traces.clear();
    // A copy takes the document's titles, so reglages keeps what the test set.
    ReglagesPiper r = reglages;
    lire_reglages_piper(doc, r);
    resultat = dessiner_piper(ContexteDessin{&doc, &ions, &palette, nullptr, '.'}, r, page, mode,
                              canvas, cote, cote);
    ranger_points(resultat.points, doc);
    return resultat;
  }
  bool exemple_absent() const {
    for (const auto& m : resultat.informations)
      if (m == message_pas_d_exemple) return true;
    return false;
  }
  Point point(char figure, int r) const {
    // Letters other than 'C' and 'A' read the diamond's table, so 'B' works although the table is
    // named L.
    const TableEtiquettes& t = figure == 'C'   ? doc.piper_etiquettes_C
                               : figure == 'A' ? doc.piper_etiquettes_A
                                               : doc.piper_etiquettes_L;
    return {t[r].point_x, t[r].point_y};
  }
  // The texts drawn with their anchor at (x, y).
  std::vector<std::string> textes_en(int x, int y) const {
    std::vector<std::string> v;
    for (const Trace* t : canvas.de_genre(GenreTrace::texte))
      if (t->points[0] == Point{x, y}) v.push_back(t->texte);
    for (const Trace* t : canvas.de_genre(GenreTrace::texte_rect))
      if (t->rect.gauche == x && t->rect.haut == y) v.push_back(t->texte);
    return v;
  }
  const Trace* ligne_entre(Point a, Point b) const {
    for (const Trace* t : canvas.de_genre(GenreTrace::ligne))
      if ((t->points[0] == a && t->points[1] == b) || (t->points[0] == b && t->points[1] == a))
        return t;
    return nullptr;
  }
};

}  // namespace ionaris::test
