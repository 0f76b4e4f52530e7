/*
 * Shared parts of .dia handling: choosing the kind of file by its name, opening it with messages
 * for the user, handing text tables to the import hook, and running the recovery file's life
 * cycle. fichier_secours relies on ecrire_dia and lire_dia for the content and decides itself when
 * the file is offered, kept or deleted.
 */
#include "core/fichiers/DiaFile.h"

#include <cctype>
#include <system_error>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/table/Document.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

bool lecture_reussie(ResultatDia r) {
  // Partial reads count as well, since the rows read before the stop remain in the document.
  return r == ResultatDia::lu || r == ResultatDia::tronque || r == ResultatDia::interrompu;
}

bool est_tableau_texte(std::string_view chemin) {
  // The last extension decides: "d.txt.d/a.dia" is a .dia file.
  std::string ext = fs::path(chemin).extension().string();
  // toupper is undefined for negative values, which a plain char can hold for accented letters;
  // hence the cast.
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".TXT" || ext == ".CSV";
}

DiaFile::DiaFile(const Environnement& env, Interaction& ui, const MessageCatalogue& messages,
                 CrochetsDia crochets)
    : env_(env), ui_(ui), messages_(messages), crochets_(std::move(crochets)) {}

fs::path DiaFile::chemin_secours() const { return env_.chemin(nom_secours); }

std::string texte_fichier_absent(const std::string& chemin, const MessageCatalogue& messages) {
  return messages.message(avis::fichier_absent, {chemin});
}

std::string texte_fichier_absent(const std::string& chemin) { return texte_fichier_absent(chemin, MessageCatalogue{}); }

std::optional<std::string> DiaFile::ouvrir(const std::string& chemin) {
  std::error_code ec;
  // Tested before reading so that a missing file gets its own message, apart from an unreadable
  // one.
  if (!fs::exists(chemin, ec)) {
    ui_.information(texte_fichier_absent(chemin, messages_));
    return std::nullopt;
  }
  std::string raison;
  std::optional<std::string> texte = lire_texte(chemin, nullptr, &raison);
  if (!texte)
    ui_.information(messages_.message(avis::fichier_illisible, {chemin}) + (raison.empty() ? "" : " : " + raison));
  return texte;
}

ResultatDia DiaFile::vers_import_texte(Document& doc, const std::string& chemin, bool complet) {
  // Checked before the cells are cleared, so the table is left intact when there is no import.
  if (!crochets_.import_texte) {
    ui_.information(messages_.message(avis::import_texte_absent, {chemin}));
    return ResultatDia::import_indisponible;
  }
  // The import fills the table from row 1 and column 1 on: it starts from empty cells.
  GrilleTexte& g = doc.table.grille;
  // Row 0 and column 0 keep their text, and rows keep their length; only the contents go.
  for (int r = 1; r < g.nb_lignes(); ++r) {
    auto& rangee = g.ligne(r);
    for (size_t c = 1; c < rangee.size(); ++c) rangee[c].clear();
  }
  return crochets_.import_texte(doc, chemin, complet);
}

// An unknown mode does nothing and returns `ignore`.
ResultatDia DiaFile::fichier_secours(Document& doc, std::string_view mode) {
  const fs::path chemin = chemin_secours();
  std::error_code ec;
  if (mode == "sauvegarde") {
    // An empty table is not written, so an earlier recovery file stays as it was.
    if (doc.table.nb_analyses <= 0) return ResultatDia::ignore;
    return ecrire_dia(doc, chemin);
  }
  if (mode == "entrée") {
    if (!fs::exists(chemin, ec)) return ResultatDia::absent;
    if (ui_.confirmation(messages_.message(864) + "  " + chemin.string() + "\n" +
                         messages_.message(865))) {
      ResultatDia r = lire_dia(doc, chemin.string(), true);
      // Not saved under any name of the person's: quitting offers to save it.
      if (lecture_reussie(r)) doc.modifie = true;
      return r;
    }
    // Declining deletes the file, so the same question does not return at the next start.
    fs::remove(chemin, ec);
    return ResultatDia::ignore;
  }
  if (mode == "sortie") {
    if (!fs::exists(chemin, ec)) return ResultatDia::ignore;
    bool supprime = fs::remove(chemin, ec) && !ec;
    // The message depends on whether the file is still there, not on what remove returned; that
    // result is only shown as "res=".
    if (fs::exists(chemin, ec))
      ui_.information(messages_.message(866) + " (" + chemin.string() +
                      ") res=" + (supprime ? "1" : "0"));
    return ResultatDia::ignore;
  }
  return ResultatDia::ignore;
}

}  // namespace ionaris
