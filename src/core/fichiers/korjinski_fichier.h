#pragma once
// The mineral table files "kor*.txt": one line per table row, header included, its
// cells joined by tabs, then a tab and the row's colour as "#%3d#%3d#%3d#".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chimie/korjinski.h"

namespace ionaris {

class MessageCatalogue;
struct Environnement;
struct Document;

// The lines of the file, header first.
std::vector<std::string> lignes_table_mineraux(const TableMineraux& t);
bool ecrire_table_mineraux(const std::filesystem::path& chemin, const TableMineraux& t,
                           std::string* erreur = nullptr);

struct LectureMineraux {
  std::optional<TableMineraux> table;  // empty: nothing loaded
  std::string message;                 // why, when nothing was loaded
};
// The first line must hold the header ("minéral" to "Y", tab-joined); the lines up
// to "~" or the end are the rows. Cells are trimmed; decimal commas become points
// in the number cells only (log K, X, Y, n), so formulas such as "NaAlSi2O6,H2O"
// stay as written. A table of more than 100 minerals is refused as a whole.
LectureMineraux lire_table_mineraux(std::string_view texte, const std::string& nom_fichier,
                                    const MessageCatalogue& messages);
LectureMineraux charger_table_mineraux(const std::filesystem::path& chemin,
                                       const MessageCatalogue& messages);

// "Fichier korjinski (kor*.txt)|kor*.txt|" + message 682 + " (*.*)|*.*".
std::string filtre_tables_mineraux(const MessageCatalogue& messages);
inline constexpr const char* nom_table_propose = "korjinski_";
// The name the user typed, ".txt" added when it has no point.
std::filesystem::path nom_table_mineraux(const std::filesystem::path& nom);
// Where the dialogs open: the folder of the document when it has a file, else the home.
std::filesystem::path dossier_tables_mineraux(const Environnement& env, const Document& doc);

// Message numbers of the mineral table.
inline constexpr int msg_trop_de_mineraux = 2251;

}  // namespace ionaris
