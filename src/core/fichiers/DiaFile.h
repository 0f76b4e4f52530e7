#pragma once
// The .dia file: the whole working state in one text file, in sections closed by
// "~" lines, grid rows as comma text. The same format serves for the recovery
// file "~ionaris.dia" of the home.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

struct Environnement;
class Interaction;
class MessageCatalogue;
struct Document;

enum class ResultatDia {
  lu,                   // read to the end
  tronque,              // a section ended early: what was read stays (message shown)
  interrompu,           // a line the reader cannot take stopped it: what was read stays
  ignore,               // "z_exe.dia": nothing read
  absent,               // no such file, or not readable
  entete_invalide,      // the first line is not the table header of a .dia
  import_indisponible,  // a text table, and no text import was given
  ecrit,
  echec_ecriture,
};

// A name the text import reads: its last extension is .txt or .csv, any case.
bool est_tableau_texte(std::string_view chemin);

// The message for a file that is not there, in the catalogue's language (in
// French without one).
std::string texte_fichier_absent(const std::string& chemin, const MessageCatalogue& messages);
std::string texte_fichier_absent(const std::string& chemin);

// True when the read put the file's analyses into the document.
bool lecture_reussie(ResultatDia r);

// What the file code needs from outside, given by the caller.
struct CrochetsDia {
  // Reads a text table (".txt", ".csv") into the document: the text import.
  std::function<ResultatDia(Document&, const std::string& chemin, bool complet)> import_texte;
  // The analysis calculation over every row, after a full read and an append read.
  std::function<void(Document&)> calculer;
  // Applies the group table read from a file (the group grid's exit of the main window).
  std::function<void(Document&)> appliquer_groupes;
};

class DiaFile {
 public:
  static constexpr const char* nom_secours = "~ionaris.dia";
  static constexpr const char* entete_piper_A = "& piper étiquettes xy_i_A";
  static constexpr const char* entete_piper_L = "& piper étiquettes xy_i_L";
  static constexpr const char* entete_piper_C = "& piper étiquettes xy_i_C";
  static constexpr const char* entete_xy = "& XY étiquettes xy_i";
  // After the label sections; readers of the older files stop before it.
  static constexpr const char* entete_korjinski = "& Korjinski";

  DiaFile(const Environnement& env, Interaction& ui, const MessageCatalogue& messages,
          CrochetsDia crochets = {});

  // Writes sections 1 to 11 through a temporary file renamed into place.
  ResultatDia ecrire_dia(const Document& doc, const std::filesystem::path& chemin);
  // Full read (complet) or data-only read; ".txt"/".csv" names go to the text import.
  ResultatDia lire_dia(Document& doc, std::string chemin, bool complet);
  // Appends the file's analyses under the current ones, matching columns by name.
  ResultatDia ajouter_dia(Document& doc, std::string chemin);
  // The recovery file: "entrée" (start), "sauvegarde" (a window opens), "sortie" (quit).
  ResultatDia fichier_secours(Document& doc, std::string_view mode);
  std::filesystem::path chemin_secours() const;

  CrochetsDia& crochets() { return crochets_; }

 private:
  // The decoded text of the file; nothing (and the message shown) when it cannot be read.
  std::optional<std::string> ouvrir(const std::string& chemin);
  ResultatDia vers_import_texte(Document& doc, const std::string& chemin, bool complet);

  const Environnement& env_;
  Interaction& ui_;
  const MessageCatalogue& messages_;
  CrochetsDia crochets_;
};

// The text of the file (UTF-8, lines ended by CR LF), before encoding.
std::string texte_dia(const Document& doc);
// The same text in pieces of whole lines, built side by side on several threads.
std::vector<std::string> morceaux_dia(const Document& doc);
// A fingerprint of what the file would hold: two documents that save the same
// text have the same one (how a window's changes to the document are noticed).
std::size_t empreinte_dia(const Document& doc);

}  // namespace ionaris
