/*
 * Prepares a document, fills it with analyses and draws it in memory, so that tests can compare
 * point positions with hand calculations. Rows come from literal cells or from lire_csv, which
 * returns the same map type that ajouter takes. A test adds rows, picks columns or applies a
 * preset, then calls dessiner. That call stores the drawn points in the document, which is where
 * point() reads them.
 */
#pragma once
// A small XY bench: a document with the named columns, analyses given cell by
// cell or read from the published analyses, and a drawing on the recording canvas.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/RecordingCanvas.h"

namespace ionaris::test {

using Cellules = std::map<std::string, std::string>;

// diagramme is given the addresses of doc and ions, so both are declared before it. Do not copy a
// bench: the pointers in the copy would still lead to the source.
struct BancXY {
  Document doc;
  IonTable ions;
  DiagramPage page;
  Palette palette = palette_defaut();
  RecordingCanvas canvas;
  ReglagesXY reglages;
  DiagXY diagramme{ContexteXY{&doc, &ions, nullptr, '.'}, reglages};
  ResultatDessin resultat;

  BancXY() {
    doc.nouveau_tableau({});
    init_xy(doc);
  }
  ReglagesXY& r() { return diagramme.reglages; }
  // Returns the row written, starting at 1 because the counter is raised first. The number and
  // group are written before the given cells, so a "Groupe" entry in the map replaces the
  // argument.
  int ajouter(const Cellules& cellules, const std::string& groupe = "1") {
    AnalysisTable& t = doc.table;
    const int l = ++t.nb_analyses;
    if (t.nb_lignes() <= l) t.fixer_nb_lignes(l + 1);
    t.ecrire(0, l, std::to_string(l));
    t.ecrire(t.indice_colonne_silencieux("Groupe"), l, groupe);
    for (const auto& [nom, v] : cellules) t.ecrire(t.indice_colonne_silencieux(nom), l, v);
    return l;
  }
  void colonnes(const std::string& x, const std::string& y) {
    choisir_colonne_x(doc, r(), x);
    choisir_colonne_y(doc, r(), y);
  }
  void cadre(double x0, double x1, double xp, double y0, double y1, double yp) {
    // Scale row 1 is X and row 2 is Y.
    for (auto [l, a, b, p] : {std::tuple{1, x0, x1, xp}, std::tuple{2, y0, y1, yp}}) {
      ecrire_echelle(doc, l, ech_mini, a, '.');
      ecrire_echelle(doc, l, ech_maxi, b, '.');
      ecrire_echelle(doc, l, ech_pas, p, '.');
      ecrire_echelle(doc, l, ech_deb_pas, 0, '.');
    }
  }
  // As a caller draws: the document prepared, the drawing, its points stored.
  ResultatDessin dessiner(int cote = 1000) {
    // Without this, a second drawing would leave the strokes of the first among its own.
    canvas.traces.clear();
    avant_dessin_xy(doc, '.');
    const ContexteDessin c{&doc, &ions, &palette, nullptr, '.'};
    resultat = dessiner_xy(c, reglages, page, 'F', canvas, cote, cote);
    ranger_points(resultat.points, doc);
    return resultat;
  }
  // Meaningful only after dessiner, which stores the positions by table row.
  Point point(int ligne) const {
    return {doc.xy_etiquettes[ligne].point_x, doc.xy_etiquettes[ligne].point_y};
  }
};

// The rows of a published CSV that give every named column, as text cells.
inline std::vector<Cellules> lire_csv(const std::filesystem::path& fichier,
                                      const std::vector<std::string>& noms, size_t combien) {
  // Cuts at each comma, with no treatment of quotes. An empty last field yields no entry, so a row
  // can be shorter than the header.
  auto decouper = [](const std::string& ligne) {
    std::vector<std::string> v;
    std::stringstream s(ligne);
    std::string c;
    while (std::getline(s, c, ',')) v.push_back(c);
    return v;
  };
  std::ifstream f(fichier);
  std::string ligne;
  std::getline(f, ligne);
  // With Windows line ends the last header would keep a '\r' and never match its name.
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  const auto entetes = decouper(ligne);
  std::vector<Cellules> r;
  // Stops at the wanted number or at the end of the file; a file that cannot be opened gives an
  // empty list, so callers check the size.
  while (r.size() < combien && std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const auto v = decouper(ligne);
    Cellules c;
    for (const auto& nom : noms)
      for (size_t i = 0; i < entetes.size(); ++i)
        if (entetes[i] == nom && i < v.size() && !v[i].empty()) c[nom] = v[i];
    // Drops incomplete rows. The names must be distinct, since a repeated one fills a single key
    // and no row would reach the count.
    if (c.size() == noms.size()) r.push_back(c);
  }
  return r;
}

}  // namespace ionaris::test
