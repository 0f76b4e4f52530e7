#pragma once
// An analyser's result file (".PRN") of metal concentrations: a header line
// naming the elements, then one line per sample, its name first. Only Ca, Mg,
// Na, K, Fe, Mn and Sr are taken, into a fresh table.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

class AnalysisTable;

struct FichierCations {
  static constexpr int nb_elements = 7;
  // The table's columns of the elements, in the order of `valeurs`.
  static const std::array<const char*, nb_elements>& colonnes();
  struct Echantillon {
    std::string nom;
    std::array<std::string, nb_elements> valeurs;  // as the file writes them, empty when absent
  };
  std::vector<Echantillon> echantillons;
  int elements_trouves = 0;
};

// The element a header field names ("Ca", "CA 317.933", "Fe(mg/L)", "Sr407"),
// its index in colonnes(), nothing for any other field ("Cl", "Cd", "Name").
std::optional<int> element_d_entete(std::string_view champ);

// The file's text read: the first line naming one of the elements is the
// header; fields are split at tabs, else at semicolons, else at runs of
// blanks. Nothing when no header is found.
std::optional<FichierCations> lire_cations(std::string_view texte);

// The samples into the table, emptied first: "n", "Nom", the element columns
// (Fe into "Fer"), and "XY", "Stat", "Korjinski" set to "oui" as a read does.
void cations_vers_table(const FichierCations& f, AnalysisTable& t, char sep);

}  // namespace ionaris
