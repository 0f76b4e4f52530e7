// The built-in mineral table and its colours.

#include <cstdint>

#include "core/chimie/korjinski.h"

namespace ionaris {

namespace {

// Supplies the starting mineral table and the colours that go with it. The constant records are
// copied as text into a grid whose row 0 is the header, so record i lands in row i + 1, and from
// there on the grid is what gets read and sorted. Colours live in a separate vector indexed by the
// same row numbers; it is longer than the grid, so a row number valid for one may not exist in the
// other. The header and temperature lists are shared constants whose order has to follow the
// column enum and the log K array.
struct MineralIntegre {
  const char* nom;
  // Starting state of the "(x)" column; six minerals begin as taking part.
  bool pris;
  const char* formule;
  // Kept as text, not numbers, so that "-4.00" keeps its zeros and a temperature without a value
  // can hold "?". Index k matches entry k of the temperature list.
  std::array<const char*, nb_temperatures_korjinski> log_k;
};

// The formulas are data, kept exactly as they were written: phlogopite spells its
// aluminium "AI" (so none is found in it), and several write a letter l for the
// digit 1 after O, which is never read.
constexpr MineralIntegre mineraux_integres[] = {
    {"diaspore", false, "AlOOH", {"-15.30", "-14.34", "-13.00", "-12.16", "-11.65", "-11.37"}},
    {"kaolinite", true, "Al2Si2O5(OH)4", {"-39.16", "-36.44", "-32.43", "-29.75", "-27.94", "-26.74"}},
    {"pyrophyllite", false, "Al2Si4O10(OH)2", {"-45.81", "-42.62", "-37.89", "-34.70", "-32.52", "-31.04"}},
    {"analcime", false, "NaAlSi2O6,H2O", {"-15.98", "-14.86", "-13.22", "-12.12", "-11.40", "-10.93"}},
    {"albite", true, "NaAlSi3O8", {"-19.98", "-18.52", "-16.36", "-14.90", "-13.90", "-13.23"}},
    {"muscovite", true, "KAl3Si3O10(OH)2", {"-52.31", "-48.53", "-43.05", "-39.47", "-37.14", "-35.66"}},
    {"microcline", true, "KAlSi3O8", {"-22.62", "-20.84", "-18.17", "-16.36", "-15.09", "-14.24"}},
    {"montmorillonite-A", false, "(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", {"-29.68", "?", "?", "?", "?", "?"}},
    {"quartz", true, "SiO2", {"-4.00", "-3.66", "-3.12", "-2.72", "-2.41", "-2.16"}},
    {"calcédoine", false, "SiO2", {"-3.71", "-3.39", "-2.89", "-2.51", "-2.22", "-1.99"}},
    {"silice amorphe", true, "SiO2", {"-2.71", "-2.52", "-2.22", "-1.99", "-1.81", "-1.66"}},
    {"gibbsite", false, "Al(OH)3", {"-15.23", "-14.13", "-12.52", "-11.45", "-10.75", "-10.30"}},
    {"phlogopite", false, "KMg3AISi3O10(OH)2", {"14.63", "12.60", "9.24", "6.54", "4.28", "2.34"}},
    {"chlorite", false, "Mg5Al2Si3OlO(OH)8", {"16.16", "12.95", "7.60", "3.24", "-0.43", "-3.61"}},
    {"chrysotile", false, "Mg3Si2O5(OH)4", {"32.20", "29.33", "24.71", "21.13", "18.29", "15.95"}},
    {"talc", false, "Mg3Si4O10(OH)2", {"21.37", "18.93", "13.08", "12.18", "9.93", "8.11"}},
    {"laumontite", false, "CaAl2Si4Ol2,H20", {"-30.36", "-28.77", "-26.04", "-24.30", "-23.22", "-22.58"}},
    {"margarite", false, "CaAl4Si2O10(OH)2", {"-52.05", "-49.29", "-45.67", "-43.74", "-42.90", "-42.76"}},
    {"prehnite", false, "Ca2Al2Si3O10(OH)2", {"-11.24", "-10.84", "-10.56", "-10.75", "-11.22", "-11.88"}},
    {"wairakite", false, "CaAl2Si4Ol2,2H2O", {"-27.28", "-26.07", "-24.50", "-23.69", "-23.38", "-23.39"}},
    {"zoïsite", false, "Ca2Al3Si3Ol2(OH)", {"-25.48", "-24.52", "-23.55", "-23.43", "-23.84", "-24.58"}},
    {"anhydrite", false, "CaSO4", {"4.36", "4.55", "5.32", "6.39", "7.61", "8.91"}},
    {"gypse", false, "CaSO4,2H2O", {"-4.58", "-4.62", "-4.85", "-5.20", "-5.61", "-6.05"}},
    {"calcite", false, "CaCO3", {"-8.48", "-8.66", "-9.27", "-10.16", "-11.29", "-12.64"}},
    {"aragonite", false, "CaCO3", {"-8.34", "-8.54", "-9.17", "-10.08", "-11.23", "-12.59"}},
    {"dolomite", false, "CaMg(CO3)2", {"2.49", "1.63", "0.02", "-1.48", "-2.87", "-4.18"}},
    {"fluorine", false, "CaF2", {"-10.97", "-10.68", "-10.41", "-10.43", "-10.63", "-10.93"}},
    {"barytine", false, "BaSO4", {"-9.93", "-9.67", "-9.67", "-10.11", "-10.81", "-11.65"}},
    {"célestite", false, "SrSO4", {"-6.48", "-6.59", "-7.18", "-8.05", "-9.08", "-10.17"}},
    {"amorphe", false, "Fe(OH)3", {"3.28", "?", "?", "?", "?", "?"}},
    {"goethite", false, "FeOOH", {"0.59", "-0.27", "-1.65", "-2.71", "-3.54", "-4.22"}},
    {"pyrrhotite", false, "FeS", {"-3.56", "-3.48", "-3.72", "-4.15", "-4.80", "?"}},
    {"blende", false, "ZnS", {"-12.01", "-11.44", "-10.73", "-10.33", "-10.24", "?"}},
    {"illite", false, "K0.6Mg0.25Al2.3Si3.5O10(OH)2", {"-40.267", "?", "?", "?", "?", "?"}},
    {"Montmorillonite-Ca", false, "Ca0.165Al2.33Si3.67O10(OH)2", {"-45.027", "?", "?", "?", "?", "?"}},
    {"Halite", false, "NaCl", {"1.582", "?", "?", "?", "?", "?"}},
    {"Montmorillonite-BelleFourche", false, "(HNaK)0.09Mg0.29Fe0.24Al1.57Si3.93O10(OH)2", {"-34.913", "?", "?", "?", "?", "?"}},
    {"Montmorillonite-Aberdeen", false, "(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", {"-29.688", "?", "?", "?", "?", "?"}},
    {"Kmica", false, "KAl3Si3O10(OH)2", {"12.703", "?", "?", "?", "?", "?"}},
    {"Dolomite(d)", false, "CaMg(CO3)2", {"-16.54", "?", "?", "?", "?", "?"}},
    {"Dolomite", false, "CaMg(CO3)2", {"-17.09", "?", "?", "?", "?", "?"}},
    {"anorthite", false, "CaAl2Si2O8", {"24.94", "?", "?", "?", "?", "?"}},
};

// Each channel must lie in 0..255, or it would carry into the next one. Example: rgb(255, 217,
// 150) = 255 + 55552 + 9830400 = 9886207.
constexpr int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Rows 1 to 34.
constexpr int couleurs_fixes[] = {
    rgb(255, 217, 150), rgb(150, 255, 217), rgb(255, 255, 150), rgb(217, 217, 250),
    rgb(255, 217, 250), rgb(255, 180, 217), rgb(217, 255, 255), rgb(10, 217, 255),
    rgb(150, 255, 217), rgb(255, 255, 217), rgb(230, 217, 255), rgb(255, 200, 150),
    rgb(150, 255, 200), rgb(255, 255, 150), rgb(200, 200, 250), rgb(255, 200, 250),
    rgb(255, 100, 150), rgb(150, 255, 255), rgb(10, 200, 255),  rgb(150, 255, 200),
    rgb(255, 255, 200), rgb(230, 200, 255), rgb(255, 217, 150), rgb(150, 255, 217),
    rgb(255, 255, 150), rgb(217, 217, 250), rgb(255, 217, 250), rgb(255, 180, 217),
    rgb(217, 255, 255), rgb(10, 217, 255),  rgb(150, 255, 217), rgb(255, 255, 217),
    rgb(230, 217, 255), rgb(200, 117, 255),
};

}  // namespace

const std::vector<std::string>& entetes_mineraux() {
  // Position is the column number: the twelve texts must stay in the order of ColonneMineral, with
  // the six lgK columns at 3 to 8. Built at the first call and kept until the program ends, so the
  // returned reference stays valid.
  static const std::vector<std::string> e = {"minéral",  "(x)",      "formule",  "lgK(25)",
                                             "lgK(50)",  "lgK(100)", "lgK(150)", "lgK(200)",
                                             "lgK(250)", "X",        "Y",        "n"};
  return e;
}

const std::vector<std::string>& items_temperatures_korjinski() {
  // The index here is also the index into log_k, so entry 2, the default, selects "100 °C" and the
  // column "lgK(100)".
  static const std::vector<std::string> t = {"25 °C",  "50 °C",  "100 °C",
                                             "150 °C", "200 °C", "250 °C"};
  return t;
}

std::vector<int> couleurs_mineraux_initiales(int n) {
  // A negative n gives an empty vector instead of a huge size after the cast. Everything starts
  // white, and row 0 stays so because the loop begins at 1.
  std::vector<int> c(static_cast<size_t>(n > 0 ? n : 0), couleur_sans_mineral);
  // A fixed seed: the same table gets the same colours at every start, so that
  // a drawing made twice is the same picture.
  std::uint32_t graine = 20261221u;
  auto composante = [&graine] {
    // Unsigned 32-bit arithmetic wraps by definition, so the sequence is the same on every
    // platform.
    graine = graine * 1664525u + 1013904223u;
    // Takes the upper 16 bits, then a remainder of 0 to 254. No channel reaches 255, so a
    // generated colour can never equal the white that means no mineral. The first draw gives 34173
    // % 255 = 3.
    return static_cast<int>((graine >> 16) % 255u);
  };
  constexpr int nb_fixes = static_cast<int>(std::size(couleurs_fixes));
  for (int i = 1; i < n; ++i) {
    // Row 34 takes the last fixed colour, at index 33; row 35 is the first to draw. Fixed rows
    // draw nothing, so a row's colour does not depend on n.
    if (i <= nb_fixes) {
      c[static_cast<size_t>(i)] = couleurs_fixes[i - 1];
    } else {
      // Separate declarators are evaluated left to right. Calling composante three times inside
      // the arguments of rgb would leave the order of the draws, and so the colours, unspecified.
      const int r = composante(), g = composante(), b = composante();
      c[static_cast<size_t>(i)] = rgb(r, g, b);
    }
  }
  return c;
}

int couleur_mineral(const TableMineraux& t, int ligne) {
  // The header row counts as no mineral too. The upper limit is the colour vector's size, not the
  // number of minerals, so a row beyond the grid can still return its reserved colour.
  if (ligne < 1 || ligne >= static_cast<int>(t.couleurs.size())) return couleur_sans_mineral;
  return t.couleurs[static_cast<size_t>(ligne)];
}

TableMineraux table_mineraux_initiale() {
  constexpr int n = static_cast<int>(std::size(mineraux_integres));
  TableMineraux t;
  // Columns come first, then rows, as in ecrire; the extra row is the header.
  t.grille = GrilleTexte(nb_colonnes_mineraux, n + 1);
  const auto& e = entetes_mineraux();
  for (int c = 0; c < nb_colonnes_mineraux; ++c) t.grille.ecrire(c, 0, e[static_cast<size_t>(c)]);
  for (int i = 0; i < n; ++i) {
    const MineralIntegre& m = mineraux_integres[i];
    // Shifts past the header: quartz, record 8, goes to row 9.
    const int l = i + 1;
    // The silica lines find their rows by searching this name, so renaming quartz or "silice
    // amorphe" here can make a line disappear.
    t.grille.ecrire(km_nom, l, m.nom);
    t.grille.ecrire(km_pris, l, m.pris ? "x" : "");
    t.grille.ecrire(km_formule, l, m.formule);
    for (int k = 0; k < nb_temperatures_korjinski; ++k)
      t.grille.ecrire(km_lgk25 + k, l, m.log_k[static_cast<size_t>(k)]);
    // Sorting moves whole rows, so this cell keeps the starting number and sorting on "n" brings
    // back the initial order.
    t.grille.ecrire(km_n, l, std::to_string(l));
  }
  // Room for a full table: the colours of rows 35 to 100 are there when rows are added.
  t.couleurs = couleurs_mineraux_initiales(nb_mineraux_max + 1);
  return t;
}

}  // namespace ionaris
