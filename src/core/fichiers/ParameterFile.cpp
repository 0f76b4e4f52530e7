/*
 * Reads and rewrites settings kept as text lines. Each call works on the file itself, with nothing
 * cached: it loads all the lines, puts each through ligne_parametre and est_entree to find the
 * key, and writes the whole list back if something changed. Reading can therefore also write, as a
 * missing key is added with its default. valeur_ligne applies the same line rules to another file
 * but never writes.
 */
#include "core/fichiers/ParameterFile.h"

#include <optional>
#include <system_error>
#include <vector>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/messages_programme.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"

namespace ionaris {

namespace fs = std::filesystem;

std::string ligne_parametre(std::string_view ligne) {
  std::string s(ligne);
  for (char& c : s)
    if (c == '\t' || c == ';') c = ' ';
  return rogner(s);
}

bool est_entree(std::string_view ligne_preparee, std::string_view cle) {
  // An empty key would match every line: it never names an entry.
  return !cle.empty() && ligne_preparee.substr(0, cle.size()) == cle;
}

std::string valeur_entree(std::string_view ligne_preparee) {
  // For "a == b = c" the first "=" is at 2, the value starts at 4 after the run, and the next "="
  // is at 7, which gives " b ", trimmed to "b". A line without "=", or with nothing after it,
  // gives an empty text.
  size_t debut = ligne_preparee.find('=');
  if (debut == std::string_view::npos) return {};
  debut = ligne_preparee.find_first_not_of('=', debut);
  if (debut == std::string_view::npos) return {};
  size_t fin = ligne_preparee.find('=', debut);
  return rogner(ligne_preparee.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
}

static std::string entree(const std::string& cle, const std::string& valeur) {
  return cle + " = " + valeur;
}

ParameterFile::ParameterFile(const Environnement& env) : chemin_(env.chemin(nom_fichier)) {}
ParameterFile::ParameterFile(fs::path chemin) : chemin_(std::move(chemin)) {}

std::string ParameterFile::lire_parametre(const std::string& cle, const std::string& defaut) {
  std::error_code ec;
  if (!fs::exists(chemin_, ec)) {
    // The outcome of the write is ignored: the caller gets the default even if the file could not
    // be created.
    ecrire_lignes(chemin_, {ligne_commentaire, entree(cle, defaut)});
    return defaut;
  }
  auto lignes = lire_lignes(chemin_);
  // A file that exists but cannot be read is left alone rather than replaced.
  if (!lignes) return defaut;
  for (const auto& ligne : *lignes) {
    std::string l = ligne_parametre(ligne);
    if (est_entree(l, cle)) return valeur_entree(l);
  }
  // The entry is added to the lines as they were read, so comments and spacing are kept.
  lignes->push_back(entree(cle, defaut));
  ecrire_lignes(chemin_, *lignes);
  return defaut;
}

bool ParameterFile::ecrire_parametre(const std::string& cle, const std::string& valeur) {
  std::error_code ec;
  if (!fs::exists(chemin_, ec))
    return ecrire_lignes(chemin_, {ligne_commentaire, entree(cle, valeur)});
  auto lignes = lire_lignes(chemin_);
  if (!lignes) return false;
  bool remplace = false;
  // The new content when the key is found: blank lines are dropped, and other lines are copied in
  // their original form, not the prepared one.
  std::vector<std::string> sortie;
  for (const auto& ligne : *lignes) {
    std::string l = ligne_parametre(ligne);
    if (est_entree(l, cle)) {
      // The name is taken from the line, not from `cle`, because a match only means that the line
      // begins with the key. Without "=" the whole line serves as the name.
      sortie.push_back(entree(rogner(l.substr(0, l.find('='))), valeur));
      remplace = true;
    } else if (!est_vide(ligne)) {
      sortie.push_back(ligne);
    }
  }
  if (!remplace) {
    lignes->push_back(entree(cle, valeur));
    return ecrire_lignes(chemin_, *lignes);
  }
  return ecrire_lignes(chemin_, sortie);
}

std::string valeur_ligne(const fs::path& chemin, const std::string& cle, const Environnement& env,
                         const MessageCatalogue& messages, Interaction& interaction) {
  std::error_code ec;
  // A missing file and an unreadable one both end up as an empty optional and get the same
  // message.
  auto lignes = fs::exists(chemin, ec) ? lire_lignes(chemin) : std::nullopt;
  if (!lignes) {
    interaction.information(messages.message(avis::parametre_introuvable,
                                             {chemin.string(), env.repertoire_temporaire.string(), cle}));
    return {};
  }
  for (const auto& ligne : *lignes) {
    std::string l = ligne_parametre(ligne);
    if (est_entree(l, cle)) return valeur_entree(l);
  }
  // A key that is not found gives an empty text without a message, unlike a missing file.
  return {};
}

bool booleen(std::string_view texte) { return texte == "true"; }
std::string texte_booleen(bool drapeau) { return drapeau ? "true" : "false"; }

}  // namespace ionaris
