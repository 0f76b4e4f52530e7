#pragma once
// R on an export: where R is ("rep_nom_R_script.txt" of the home, else R on the
// PATH), the start script that reads "presse_papier.txt" as the export panel
// wrote it and then runs the person's own script, and the start itself, always
// with an argument vector (never through a shell).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/commandes/exports.h"

namespace ionaris {

struct Environnement;
class Interaction;
class MessageCatalogue;

// Messages of the R buttons (numbers of the catalogue).
namespace texte_r {
inline constexpr int run_r = 1605;             // "run R"
inline constexpr int scripts_r = 1606;         // "scripts R "
inline constexpr int aide_r = 1607;            // "Aide -> R, ACP..."
inline constexpr int repertoire_r = 1608;      // "Répertoire de R et scripts"
inline constexpr int introuvable = 1609;       // R not found, then the places looked at
inline constexpr int ligne_dossier = 1610;     // first lines of rep_nom_R_script.txt
inline constexpr int ligne_programme = 1611;
inline constexpr int ligne_scripts = 1612;
inline constexpr int aide_debut = 1613;        // the help text, four lines
inline constexpr int nb_lignes_aide = 4;
inline constexpr int choix_script = 1617;      // title of the script choice
inline constexpr int sans_script = 1618;       // no script chosen
inline constexpr int lance = 1619;             // R started, its output goes to ...
inline constexpr int script_impossible = 1620; // the start script could not be written
}  // namespace texte_r

// "rep_nom_R_script.txt": three lines of explanation, then the folder of R, the
// program (empty: looked for on the PATH) and the folder of the scripts.
struct ReglagesR {
  std::string dossier_r;
  std::string programme;
  std::string dossier_scripts;
};
ReglagesR lire_reglages_r(const Environnement& env);
// The file as it is written when the person asks for it and it does not exist yet.
std::vector<std::string> modele_reglages_r(const MessageCatalogue& messages);

// The R program: the one the settings name (in their folder, or on the PATH),
// else "Rscript", else "R" on `path` (the PATH variable's text). `cherches`
// receives every place looked at, for the message when none holds it.
std::optional<std::filesystem::path> trouver_r(const ReglagesR& reglages, const std::string& path,
                                               std::vector<std::string>* cherches = nullptr);

// An R string literal of any text: quotes, backslashes and control characters
// escaped, so that no text (a folder's name, the marker) can change the script.
std::string chaine_r(const std::string& texte);

// What the start script needs: the export written, how it was written, and the
// person's script ("" for none: the script then shows what R read).
struct DemandeR {
  std::filesystem::path fichier_export;
  std::string marqueur = "NA";
  FormatR format = FormatR::b;
  std::string script;
};
inline constexpr const char* fichier_demarrage_r = "ionaris_R.R";
inline constexpr const char* fichier_journal_r = "ionaris_R.txt";
inline constexpr const char* fichier_graphiques_r = "ionaris_R.pdf";

// The text of the start script (UTF-8), written beside the export. `encodage`
// is the export's ("UTF-8" or "CP1252").
std::string script_demarrage_r(const DemandeR& d, const std::string& encodage);

// The command: Rscript takes the script, R gets it with --file.
std::vector<std::string> commande_r(const std::filesystem::path& programme, const std::filesystem::path& script);

// One start of R: the command, its working folder, the file its output goes to.
struct LancementR {
  std::vector<std::string> argv;
  std::filesystem::path dossier;
  std::filesystem::path journal;
};
// Starts without waiting; `fin` is called with the exit status when R ends.
// False when it could not start.
using LanceurR = std::function<bool(const LancementR&, std::function<void(int)> fin)>;

// "run R" after the export: finds R, writes the start script, starts R; when R
// ends its output opens in the text editor. False (the reason told) when R is
// missing, the script cannot be written or R does not start.
bool lancer_r(const Environnement& env, Interaction& ui, const MessageCatalogue& messages, const DemandeR& d,
              const std::string& path, const LanceurR& lanceur);

}  // namespace ionaris
