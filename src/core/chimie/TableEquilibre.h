#pragma once
// The equilibrium constants: a grid of text, one reaction a row, asked for
// log K at a temperature by name ("K0", "K1", "K2", "Kc", "Kr", "Kd", "Kg",
// "Ka", "Ki13", "Ki14", ...). Filled at creation from the program's own save
// "wateq4f_comma.dat", else from the database "wateq4f.dat", else from the
// built-in rows.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

class Interaction;
class MessageCatalogue;
struct Environnement;

// Column positions of the equilibrium grid.
namespace col_eq {
enum : int {
  numero = 0,     // "n°"
  mineral = 1,    // "minéral_ions"
  equilibre = 2,  // "équilibre"
  cste = 3,       // "cste"
  log_k_t = 4,    // "Log(K(T))"
  log_k_25 = 5,   // "Log(K(25))"
  k_t = 6,        // "K(T)"
  dh = 7,         // "dH[kcal/Mol]"
  a = 8,
  b = 9,
  c = 10,
  d = 11,
  e = 12,
};
constexpr int nb_colonnes = 13;
}  // namespace col_eq

inline constexpr double temperature_reference_k = 298.15;
inline constexpr double limite_log_k = 4000;

// log K of one row as a function of T, its cells read once. The form is chosen
// by which cells are filled: van't Hoff (A empty, dH filled), constant (dH empty,
// Log(K(25)) filled), else the analytic expression in A to E.
// The K(T) cell: ten decimals at most, the exponent form below 1e-5.
std::string texte_k(double k, char sep);

struct ExpressionLogK {
  enum class Forme { vant_hoff, constante, analytique };
  Forme forme = Forme::analytique;
  double log_k25 = 0, dh = 0, a = 0, b = 0, c = 0, d = 0, e = 0;

  static ExpressionLogK depuis_ligne(const GrilleTexte& grille, int ligne, char sep);
  // T in kelvin. Not finite when T is not positive (the callers guard it).
  double log_k(double t_kelvin) const;
};

// log K of the analytic expression alone: a + b·T + c/T + d·log10 T (+ e/T² when
// e ≠ 0); 0 when a = 0.
double log_k_analytique(double a, double b, double c, double d, double e, double t_kelvin);

class TableEquilibre {
 public:
  // Header and the three carbonate rows, their Log(K(25)) computed.
  explicit TableEquilibre(char sep = '.');

  GrilleTexte grille;  // row 0 the header, rows 1.. the reactions
  char sep = '.';
  // Row count when the PHASES block began (solution species above, phases
  // from there on); 0 when the table has none.
  int debut_phases = 0;
  // The file the table was read from ("wateq4f_comma.dat" or the database's
  // name), empty for the built-in rows; the window says "de" + this name.
  std::string fichier_source;
  // Number of rows minus one, or the notice of a log K limited to ±4000.
  std::string libelle_compte;

  int nb_lignes() const { return grille.nb_lignes(); }

  // The built-in rows 4 to 10 (calcite ... anhydrite, then the two silicic-acid
  // rows "Ki13" and "Ki14"), appended after the last row.
  void ajouter_lignes_integrees();

  // log10 K of a row at T kelvin; 0 for a row outside 1..last.
  double calcul_log_K(int ligne, double t_kelvin) const;
  // Row whose "cste" equals the name exactly (first match), -1 when none.
  int ligne_constante(std::string_view nom) const;
  // log K of a named constant at T kelvin; 0 when there is none.
  double log_k(std::string_view nom, double t_kelvin) const;
  // The "Log(K(25))" cell of a named constant, or "non trouvée ".
  std::string texte_log_k25(std::string_view nom) const;

  // Rewrites "Log(K(T))" and "K(T)" of every row at t °C (298.15 K when
  // t + 273.15 is not positive). |log K| above 4000 is limited to ±4000 and
  // reported in libelle_compte (messages 514, row, 515). Returns the limited rows.
  std::vector<int> calcul_tous_les_KT(double t_celsius, const MessageCatalogue* catalogue = nullptr);

  // Readers of "wateq4f.dat" (PHREEQC data blocks): the rows read are appended.
  void traite_wateq4f_tab(const std::vector<std::string>& lignes);
  void traite_wateq4f_espace(const std::vector<std::string>& lignes);
  // One tab anywhere in the file chooses the tab rules, else the space rules.
  void lire_wateq4f(const std::vector<std::string>& lignes);
  // "wateq4f_comma.dat": the whole table, header included, one comma text a row.
  void lire_wateq4f_comma(const std::vector<std::string>& lignes);

  // Every row, header included, one comma text a line.
  std::vector<std::string> lignes_virgules() const;
  // Written through a temporary file renamed into place.
  bool enregistrer(const std::filesystem::path& chemin, std::string* erreur = nullptr) const;
};

// The search of the constants window: the first row below the current one
// (`suivant`) or above it whose "minéral_ions" or "équilibre" cell contains the
// text, both upper-cased; -1 when there is none (the selection then stays).
int chercher_reaction(const TableEquilibre& table, std::string_view texte, int ligne_courante,
                      bool suivant);

// "presse-papier": the header row, then the rows premiere..derniere, each
// restricted to the columns col_debut..col_fin, every cell followed by a tab,
// one line per row.
std::string texte_presse_papier(const GrilleTexte& grille, int premiere, int derniere,
                                int col_debut, int col_fin);

inline constexpr const char* nom_wateq4f = "wateq4f.dat";
inline constexpr const char* nom_wateq4f_comma = "wateq4f_comma.dat";

// The program's own save: in the home.
std::filesystem::path chemin_wateq4f_comma(const Environnement& env);
// Where "wateq4f.dat" is looked for, in order: the home, the shipped data, the
// current directory, the usual PHREEQC install folders.
std::vector<std::filesystem::path> chemins_wateq4f(const Environnement& env,
                                                   bool chercher_ailleurs = true);
std::optional<std::filesystem::path> trouver_wateq4f(const Environnement& env,
                                                     bool chercher_ailleurs = true);

struct SourceEquilibre {
  // When set, this database is read (and the save in the home is not).
  std::optional<std::filesystem::path> base;
  double temperature = 25;  // °C, for the first computation
  // False keeps the search to the home and the shipped data (no current
  // directory, no system folders): for runs that must not depend on the machine.
  bool chercher_ailleurs = true;
};

// The table as the constants window builds it at creation: the save, else the
// database, else the built-in rows; then every row computed at the temperature.
// An unreadable file is reported through `ui` when one is given and the next
// source is used.
TableEquilibre creer_table_equilibre(const Environnement& env, const SourceEquilibre& source,
                                     const MessageCatalogue* catalogue = nullptr,
                                     Interaction* ui = nullptr);

// "Enregistrer": asks (heading 524, texts 525, 526, 527) and on Yes writes the
// table to "wateq4f_comma.dat" in the home. True when written.
bool enregistrer_table_equilibre(const TableEquilibre& table, const Environnement& env,
                                 Interaction& ui, const MessageCatalogue& catalogue);

}  // namespace ionaris
