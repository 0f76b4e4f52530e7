#pragma once
// Summary statistics of the analysis table for a spreadsheet: the minimum and
// maximum, or the mean and standard deviation, of chosen columns over every
// analysis or group by group ("Calcul ->"), and one column laid out with one
// output column per group ("Extraire ->"). The texts are built here; writing
// them, the clipboard and the editor are in sorties_texte.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

class AnalysisTable;
class GrilleTexte;

// The panel's settings.
struct ReglagesStatistiques {
  bool mini_maxi = false;   // "Mini - maxi"; else "Moyenne - écart type"
  bool par_groupe = true;   // "Par Groupe séparé LÉGENDÉS"; else every analysis together
  bool precision = true;    // "précision ->"
  std::string largeur = "5";
  std::string decimales = "2";
};

// One column over a set of analyses. Only cells whose first field is a number
// count; `n` says how many did.
struct StatistiqueColonne {
  int n = 0;
  double minimum = 0, maximum = 0, moyenne = 0, ecart_type = 0;
};

// The value a cell gives the statistics: its first field, blanks removed, read
// as a number with "." or "," as decimal mark (a leading "<" allowed); nothing
// for an empty field or one that is not a number ("n.d.", "n.a.", text).
std::optional<double> valeur_statistique(std::string_view cellule);

// Two passes as the panel does them (population standard deviation).
StatistiqueColonne statistique_colonne(const AnalysisTable& table, int colonne, const std::vector<int>& lignes);

// What a command gives back: the text (lines ended by "\n"), or the message number of the reason it
// stopped with a detail (the row of a bad group cell).
struct ResultatTexte {
  std::string texte;
  int erreur = 0;
  std::string detail;
  bool reussi() const { return erreur == 0; }
};

// Texts of the stops, by number, so that the windows can translate them.
namespace texte_stats {
inline constexpr int largeur_invalide = 1500;
inline constexpr int groupe_invalide = 1501;
}  // namespace texte_stats

// The whole number a "Groupe" cell reads as: nothing for an empty cell, -1 for a
// cell that is not a whole number.
std::optional<int> groupe_de_cellule(std::string_view cellule);

// "Calcul ->": the text of "extrait.txt". `colonnes` are table positions of the
// marked columns (in table order); `libelle_fichier` is the main window's file
// label; `groupes` the group table (row 0 headers, rows 1 to 30: number, legend).
ResultatTexte calcul_statistiques(const AnalysisTable& table, const GrilleTexte& groupes,
                                  const std::vector<int>& colonnes, const ReglagesStatistiques& r,
                                  const std::string& libelle_fichier, char sep);

// "Extraire ->": the text of "extrait2.txt" for field `champ` (1 to 6) of column `colonne`.
ResultatTexte extraire_par_groupe(const AnalysisTable& table, const GrilleTexte& groupes, int colonne, int champ,
                                  const ReglagesStatistiques& r, char sep);

// The columns the "Extraire ->" choice lists: "n", "TDS", "Libellé", then every
// column from "T°C" to the last (names as the table holds them).
std::vector<std::string> colonnes_a_extraire(const AnalysisTable& table);
// The columns that may be marked for "Calcul ->": from "TDS" on.
bool colonne_cochable(const AnalysisTable& table, int colonne);

}  // namespace ionaris
