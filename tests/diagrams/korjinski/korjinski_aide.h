/*
 * Appends waters to an in-memory document as text cells, runs the Korjinski drawing on a canvas
 * that records its traces, and finds minerals by name for the assertions. One bench keeps the same
 * document, settings, page and canvas throughout, so a setting changed between two drawings
 * carries over to the second.
 */
#pragma once
// A small Korjinski bench: a document whose waters are given in mmol/L, the diagram
// with its default settings, and a drawing on the recording canvas.

#include <functional>
#include <string>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/RecordingCanvas.h"
#include "diagrams/korjinski.h"
#include "diagrams/palette_document.h"

namespace ionaris::test {

using TraiteCanvas = std::function<void(char mode, DiagramCanvas& canvas, int largeur, int hauteur)>;

struct BancKorjinski {
  Document doc;
  IonTable ions;
  DiagramPage page;
  RecordingCanvas canvas;
  Palette palette = palette_defaut();
  ReglagesKorjinski reglages;

  BancKorjinski() {
    doc.nouveau_tableau({});
    palette_vers_document(palette_defaut(), doc);
    init_xy(doc);
  }
  ReglagesKorjinski& r() { return reglages; }
  ContexteDessin contexte() const { return ContexteDessin{&doc, &ions, &palette, nullptr, '.'}; }
  // A water given in mmol/L of SiO2 and Na, with its pH and group.
  int eau(double silice, double sodium, const char* ph, const char* groupe, bool montree = true) {
    AnalysisTable& t = doc.table;
    // Waters start at row 1, so the new count is also the row's index and its "n".
    const int l = ++t.nb_analyses;
    if (t.nb_lignes() <= l) t.fixer_nb_lignes(l + 1);
    auto ecrire = [&](const char* col, const std::string& v) {
      t.ecrire(t.indice_colonne_silencieux(col), l, v);
    };
    ecrire("n", std::to_string(l));
    ecrire("Groupe", groupe);
    ecrire("Korjinski", montree ? "oui" : "");
    ecrire("SiO2", texte_point(silice * ions.masse("SiO2")));
    ecrire("Na", texte_point(sodium * ions.masse("Na")));
    // Potassium is the same in each water, so Z on the default axes varies with pH alone:
    // log(0.0001) + 7 = 3 at pH 7.
    ecrire("K", texte_point(0.1 * ions.masse("K")));
    ecrire("pH", ph);
    return l;
  }
  // The function captures this bench by pointer, so the bench must outlive it. Unlike dessiner, it
  // neither clears a canvas nor writes the values read back to the settings.
  TraiteCanvas traite() {
    return [this](char mode, DiagramCanvas& c, int w, int h) {
      traite_canvas_korjinski(contexte(), reglages, page, mode, c, w, h);
    };
  }
  ResultatKorjinski dessiner(int cote = 1000) {
    // Cleared first, so that look-ups see the last drawing alone.
    canvas.traces.clear();
    const ResultatKorjinski res = traite_canvas_korjinski(contexte(), reglages, page, 'F', canvas, cote, cote);
    ecrire_lu(reglages, res, '.');
    return res;
  }
  int ligne(const std::string& nom) const {
    const GrilleTexte& g = reglages.mineraux.grille;
    for (int l = 1; l < g.nb_lignes(); ++l)
      if (g.cellule(km_nom, l) == nom) return l;
    return -1;
  }
  Couleur couleur(const std::string& nom) const {
    return Couleur::depuis_entier(couleur_mineral(reglages.mineraux, ligne(nom)));
  }
};

}  // namespace ionaris::test
