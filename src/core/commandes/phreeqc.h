#pragma once
// The PHREEQC link: the chosen analyses are written as a PHREEQC input file, the
// console program is run on it (one process per processor, on consecutive
// slices), and a summary and a table of saturation indices are taken from its
// output; or the input is opened in PHREEQC's graphical front end. Nothing is
// written back into the table.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ionaris {

struct Environnement;
class AnalysisTable;
class Interaction;
class MessageCatalogue;

// The PHREEQC panel's two output choices, and the batch front's files alone
// (no dialog, no editor, no clipboard).
enum class SortiePhreeqc { presse_papier, trois_fichiers, fichiers_seuls };

// The parameter-file key naming the console program, when the person chose one.
inline constexpr const char* cle_programme_phreeqc = "programme_phreeqc";
inline constexpr const char* fichier_indices_phreeqc = "phreeqc_indices.txt";
inline constexpr const char* fichier_elements_phreeqc = "phreeqc_elements.txt";

struct ContextePhreeqc {
  ContextePhreeqc(const Environnement& e, const AnalysisTable& t, const MessageCatalogue& m,
                  Interaction& u)
      : env(e), table(t), messages(m), ui(u) {}
  const Environnement& env;
  const AnalysisTable& table;
  const MessageCatalogue& messages;
  Interaction& ui;
  std::string temperature = "25";  // the main window's calculation temperature
  SortiePhreeqc sortie = SortiePhreeqc::trois_fichiers;
  std::string programme;                      // the setting; empty: home, then PATH
  std::optional<std::filesystem::path> base;  // given: neither asked nor looked for
  std::filesystem::path repertoire;           // the run's files; empty: the home
  int tranches = 0;   // equal slices; 0: cut by the processors (decouper_tranches)
  int processus = 0;  // processes at once; 0: one per processor
  int tranche_minimum = 50;                   // analyses per slice at least, when cut by the processors
  bool toutes_les_lignes = false;             // every analysis of the rows, "Phreeq" or not
  // The table's lines, for the constants window's text area.
  std::function<void(const std::string&)> indices_vers_constantes;
};

enum class EtatPhreeqc {
  fait,
  rien_choisi,
  programme_absent,
  base_absente,
  temperature_invalide,
  lancement_impossible,
  arrete,
  front_end,  // mode "O": the input was handed to the front end
};

struct ResultatPhreeqc {
  EtatPhreeqc etat = EtatPhreeqc::fait;
  int analyses = 0;
  std::string indices;          // the text of "indices.txt"
  bool erreur_phreeqc = false;  // a process ended with a non-zero status
};

// Mode 'N': the console program; mode 'O': the graphical front end.
ResultatPhreeqc traite_phreeqc(ContextePhreeqc& c, char mode, int premiere, int derniere);
// The right click on one analysis: that analysis alone, whatever its "Phreeq" cell.
ResultatPhreeqc envoyer_analyse_phreeqc(ContextePhreeqc& c, int ligne);

// The sizes of the consecutive slices a run of n analyses is cut into.
// `demande` > 0: that many slices of near-equal size. Otherwise cut for
// `processeurs` processes run a few at a time, the next slice started as soon
// as one ends: rounds of one slice per processor, each round taking half of
// what is left, then a last round sharing out the rest, so that the slices
// still running at the end are short ones and every process ends near the same
// time whatever the waters cost and whatever else the machine runs. No slice
// has fewer than `minimum` analyses (starting a process costs about as much as
// fifteen solutions), and a run of fewer than twice that is not sliced.
std::vector<int> decouper_tranches(int n, int demande, int processeurs, int minimum);

}  // namespace ionaris
