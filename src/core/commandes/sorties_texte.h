#pragma once
// Where the statistics and the exports land, and how they end: the file, the
// clipboard, the message and the text editor.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ionaris {

struct Environnement;
struct ResultatExportTable;
class Interaction;
class MessageCatalogue;

// Messages of the ends of the statistics and exports (numbers of the catalogue).
namespace texte_sorties {
inline constexpr int resultat = 1502;       // " Résultat dans le Presse papier et dans le fichier", then the path
inline constexpr int impossible = 1503;     // "impossible d'ouvrir <"
inline constexpr int tentative = 1504;      // "tentative avec "
inline constexpr int marques_format_a = 1505;
inline constexpr int doublons = 1506;       // then the count and 1507
inline constexpr int doublons_fin = 1507;
}  // namespace texte_sorties

// The folder results go to: the one the person chose when it is a folder other
// than the home; else the folder of the current document; else the home (never
// beside the executable).
std::filesystem::path dossier_resultats(const std::string& choisi, const std::string& document,
                                        const Environnement& env);

// "Calcul ->" and "Extraire ->" end alike: the text into `fichier` of `dossier`,
// onto the clipboard, the message, the editor. The path written, or nothing
// (the reason was told).
std::optional<std::filesystem::path> publier_resultat(const std::filesystem::path& dossier, const std::string& fichier,
                                                      const std::string& texte, Interaction& ui,
                                                      const MessageCatalogue& messages);

// The export: "presse_papier.txt" in `dossier`, or in the home when that fails
// (both failures are told); then the clipboard, the editor (unless `montrer`
// is false: R is about to read it) and a beep.
std::optional<std::filesystem::path> publier_export(const std::filesystem::path& dossier,
                                                    const std::vector<std::string>& lignes, Interaction& ui,
                                                    const Environnement& env, const MessageCatalogue& messages,
                                                    bool montrer = true);

// What the export tells before it is written: the marks layout a set, the
// repeated index values of the R file.
void signaler_export(const ResultatExportTable& r, Interaction& ui, const MessageCatalogue& messages);

// The panel's label of the export file: the folder (its first 3 and last 41
// characters around "..." when longer than 50) and "/presse_papier.txt".
std::string libelle_fichier_export(const std::filesystem::path& dossier);

// Lines joined by "\n".
std::string joindre_lignes(const std::vector<std::string>& lignes);

}  // namespace ionaris
