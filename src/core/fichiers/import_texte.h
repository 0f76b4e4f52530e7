#pragma once
// Reading a laboratory table (tab-, semicolon- or comma-separated text) into the
// analysis table: header line found by its name column, headers recognised,
// concentrations converted to mg/L.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fichiers/entetes.h"
#include "core/fichiers/import_unite.h"

namespace ionaris {

struct Environnement;
class AnalysisTable;
class IonTable;
class Interaction;
class MessageCatalogue;

// What the import works with. The references outlive the call.
struct ContexteImport {
  ContexteImport(AnalysisTable& t, const IonTable& i, const Environnement& e,
                 const MessageCatalogue& m, Interaction& u)
      : table(t), ions(i), env(e), messages(m), ui(u) {}

  AnalysisTable& table;
  const IonTable& ions;
  const Environnement& env;
  const MessageCatalogue& messages;
  Interaction& ui;
  UniteImport unite = UniteImport::mg_L;
  // Header spellings; loaded from the home (then the shipped data) when absent.
  std::optional<Correspondances> correspondances;
  // The extra columns of the table, in order (read from the home when absent).
  std::optional<std::vector<std::string>> colonnes_supplementaires;
  // The analysis calculation, run after a successful read.
  std::function<void()> calculer;
};

struct ResultatImport {
  bool reussi = false;           // false when a message ended the read
  bool unite_a_choisir = false;  // no valid "#unit=" line and no unit given
  bool interrompu = false;       // the person stopped the read
  int nb_analyses = 0;
  std::string titre_lieu;       // "Lieu :" when the file names no place
  // The working copies the read used, already removed when the import returns.
  std::filesystem::path copie;
  std::filesystem::path normalise;
};

// Models of the names of the working copies ("~tmp_tab0-<pid>-<random>.txt"), in
// the home (else in the temporary folder), never beside the user's file.
inline constexpr const char* modele_copie_tableau = "~tmp_tab0";
inline constexpr const char* modele_tableau_normalise = "~tmp_tab";

// The columns read, in their order, before the extra columns of the table.
const std::vector<std::string>& colonnes_importees();

// Reads the file into the table with the unit of the context. The caller has
// emptied rows 1 and beyond, columns 1 and beyond. Every failure shows its
// message through the interaction and leaves the analyses read so far.
ResultatImport importer_texte(const std::filesystem::path& chemin, ContexteImport& ctx);

// The entry from the data-file read: empties the table's cells, takes the unit
// of a valid "#unit=" line, else `unite_choisie` (the unit panel's choice or a
// command-line option); without either nothing is read and the result says that
// the unit must be chosen.
ResultatImport lire_tableau_texte(const std::filesystem::path& chemin, ContexteImport& ctx,
                                  std::optional<UniteImport> unite_choisie);

// What the program says when a table has no unit line and none was chosen.
std::string message_unite_a_choisir(const std::filesystem::path& chemin);

}  // namespace ionaris
