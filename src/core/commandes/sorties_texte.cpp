/*
 * Chooses the folder for results and exports, writes them and announces them. dossier_resultats
 * gives the folder that the two publishing functions take; each writes the file first and fills
 * the clipboard only once a write has succeeded, so the clipboard is left alone on failure. An
 * export has a second try in the program's folder, a result has none. Both return the path
 * actually written, or nothing.
 */
#include "core/commandes/sorties_texte.h"

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/commandes/exports.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {

const char* const fichier_export = "presse_papier.txt";

bool est_dossier(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// Compares the folders themselves, not their spelling, so a relative path or a link matches too.
// An error counts as different.
bool memes(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool ecrire(const fs::path& chemin, const std::vector<std::string>& lignes, std::string& erreur) {
  return ecrire_lignes(chemin, lignes, &erreur);
}

}  // namespace

fs::path dossier_resultats(const std::string& choisi, const std::string& document, const Environnement& env) {
  std::error_code ec;
  // An empty choice stays an empty path, which est_dossier refuses, instead of being made
  // absolute.
  const fs::path c = choisi.empty() ? fs::path() : fs::absolute(choisi, ec);
  if (est_dossier(c) && !memes(c, env.repertoire_programme)) return c;
  if (!document.empty()) {
    const fs::path d = fs::absolute(document, ec).parent_path();
    if (est_dossier(d)) return d;
  }
  return env.repertoire_programme;
}

std::string joindre_lignes(const std::vector<std::string>& lignes) {
  std::string t;
  // The last line gets its newline too; an empty list gives an empty text.
  for (const auto& l : lignes) t += l + "\n";
  return t;
}

std::optional<fs::path> publier_resultat(const fs::path& dossier, const std::string& fichier, const std::string& texte,
                                         Interaction& ui, const MessageCatalogue& messages) {
  const fs::path chemin = dossier / fichier;
  std::string erreur;
  if (!ecrire(chemin, decouper_lignes(texte), erreur)) {
    ui.information(messages.message(texte_sorties::impossible) + chemin.string() + ">\nerr=" + erreur);
    return std::nullopt;
  }
  ui.presse_papier_texte(texte);
  ui.information(messages.message(texte_sorties::resultat) + "\n" + chemin.string());
  ui.blocnote(chemin.string());
  return chemin;
}

std::optional<fs::path> publier_export(const fs::path& dossier, const std::vector<std::string>& lignes,
                                       Interaction& ui, const Environnement& env, const MessageCatalogue& messages,
                                       bool montrer) {
  fs::path chemin = dossier / fichier_export;
  std::string erreur;
  if (!ecrire(chemin, lignes, erreur)) {
    const fs::path secours = env.repertoire_programme / fichier_export;
    ui.information(messages.message(texte_sorties::impossible) + chemin.string() + ">\nerr=" + erreur + "\n" +
                   messages.message(texte_sorties::tentative) + secours.string());
    // From here `chemin` is the fallback, so the editor and the caller get the file that was
    // really written.
    chemin = secours;
    if (!ecrire(chemin, lignes, erreur)) {
      ui.information(messages.message(texte_sorties::impossible) + chemin.string() + ">\nerr=" + erreur);
      return std::nullopt;
    }
  }
  ui.presse_papier_texte(joindre_lignes(lignes));
  if (montrer) ui.blocnote(chemin.string());
  ui.bip();
  return chemin;
}

void signaler_export(const ResultatExportTable& r, Interaction& ui, const MessageCatalogue& messages) {
  if (r.marques_corrigees) ui.information(messages.message(texte_sorties::marques_format_a));
  if (r.doublons > 0)
    ui.information(messages.message(texte_sorties::doublons) + " " + std::to_string(r.doublons) +
                   messages.message(texte_sorties::doublons_fin));
}

std::string libelle_fichier_export(const fs::path& dossier) {
  std::string d = dossier.string();
  if (nombre_caracteres(d) > 50) {
    // Characters, not bytes: the ends are cut at character boundaries.
    auto debut = [&](int n) {
      // Turns a count of characters into a byte offset in UTF-8. Bytes of the form 10xxxxxx
      // continue a character and are stepped over: "é" is C3 A9, and A9 & C0 gives 80, so both
      // bytes count as one.
      size_t i = 0;
      for (int k = 0; k < n && i < d.size(); ++k)
        do ++i; while (i < d.size() && (static_cast<unsigned char>(d[i]) & 0xC0) == 0x80);
      return i;
    };
    // With 60 characters the tail starts at character 19 and keeps 41, so the folder shows as 3 +
    // 3 + 41 = 47; one of exactly 50 is left whole.
    const size_t fin = debut(nombre_caracteres(d) - 41);
    d = d.substr(0, debut(3)) + "..." + d.substr(fin);
  }
  return d + "/" + fichier_export;
}

}  // namespace ionaris
