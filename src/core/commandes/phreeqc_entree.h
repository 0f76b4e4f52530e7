#pragma once
// What is sent to PHREEQC: the analyses chosen, the value of each cell once
// cleaned for PHREEQC's reader, the sample names, and the input file "in.pqi"
// with one SOLUTION block per analysis.

#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

class AnalysisTable;

// Every analysis from `premiere` to `derniere` whose "Phreeq" cell is filled;
// when both are the same row, that analysis whatever its cell.
// `toutes`: every analysis of the rows, whatever its cell.
std::vector<int> selection_phreeqc(const AnalysisTable& table, int premiere, int derniere,
                                   bool toutes = false);

// "è é ê" -> "e", "à â" -> "a", "ç" -> "c", then only 0-9, A-Z and a-z kept.
std::string nom_nettoye(std::string_view texte);

// pe of a redox potential eH in mV at T °C.
double pe_depuis_eh(double eh_mV, double t_celsius);
// A number as PHREEQC reads it, with all the digits a double holds ("." as mark).
std::string texte_precis(double x);

// How a cell is cleaned before it is sent (the steps for every column but "T°C",
// "pH", "densité" and "eH", which have their own defaults).
struct ValeurEnvoyee {
  std::string texte;
  bool non_numerique = false;  // not a number after cleaning: sent as "n.a." is
};
// `defaut_vide`: what an empty value becomes ("0", "7" for pH).
ValeurEnvoyee valeur_envoyee(std::string_view cellule, char sep,
                             std::string_view defaut_vide = "0");
// True for a plain decimal number as PHREEQC reads one ("-1.5", "2e-3", ".5").
bool nombre_phreeqc(std::string_view texte);

// The analysis and column of a value that was not a number and went as "n.a.".
struct ValeurRemplacee {
  int ligne;
  std::string nom;  // cleaned sample name
  std::string colonne;
  std::string valeur;  // the cell's first field
};

// The SOLUTION numbers of a run, from the cleaned "n" of its analyses: each
// kept unless empty, not a number or already taken by an analysis before it;
// those get the smallest numbers none of the run uses.
std::vector<std::string> numeros_solutions(const std::vector<std::string>& n);

struct ReglagesEntree {
  char sep = '.';
  std::string temperature_calcul = "25";  // for an empty "T°C"
  std::vector<std::string> elements;      // extra columns sent as elements
};

struct EntreePhreeqc {
  std::string texte;                        // "in.pqi", LF line ends
  std::vector<size_t> debuts;               // where each analysis' block begins
  std::vector<std::string> ph_zero;         // messages for analyses with pH 0
  std::vector<ValeurRemplacee> remplacees;  // the non-numeric values sent as 0
  // Set when a "T°C" value is not a number: the run stops there.
  bool temperature_invalide = false;
  int ligne_temperature = 0;
  std::string temperature_lue;
};

// Writes the SOLUTION blocks of `lignes`, in their order. `message_ph_zero` is
// what follows the sample name in the pH-0 message.
EntreePhreeqc ecrire_entree_phreeqc(const AnalysisTable& table, const std::vector<int>& lignes,
                                    const ReglagesEntree& reglages,
                                    const std::string& message_ph_zero);

// A list file of the home ("phreeqc_indices.txt", "phreeqc_elements.txt"):
// its lines trimmed, blank lines and lines beginning with "'" left out.
std::vector<std::string> lire_liste_phreeqc(const std::vector<std::string>& lignes);

}  // namespace ionaris
