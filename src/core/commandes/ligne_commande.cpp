/*
 * Finds out which file the program was started on and what kind of file it is. The functions are
 * made to feed one another: the options are taken out of the arguments, the rest is joined into
 * one raw line, the file's text is cut from that line, and its kind is told from the extension
 * found in it.
 */
#include "core/commandes/ligne_commande.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/base/cellules.h"

namespace ionaris {

static std::string majuscules(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string ligne_brute(const std::vector<std::string>& arguments) {
  std::string ligne;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i == 0) {
      // Dropping the directory makes the first word as long as the bare name that
      // fichier_ligne_commande skips.
      ligne = std::filesystem::path(arguments[0]).filename().string();
    } else {
      ligne += ' ';
      ligne += arguments[i];
    }
  }
  return ligne;
}

std::string fichier_ligne_commande(const std::string& ligne, const std::string& nom_executable,
                                   bool a_des_arguments) {
  if (!a_des_arguments) return {};
  // The extra one is the blank after the name. The name's length is trusted; the line is not
  // checked to begin with it.
  const std::size_t debut = nom_executable.size() + 1;
  if (debut >= ligne.size()) return {};
  // The platform handed over at most 250 characters of the raw line.
  std::size_t fin = std::min<std::size_t>(ligne.size(), 250);
  // A very long executable name can put debut past the limit; the length is then 0, where the
  // unsigned subtraction would wrap round.
  std::string texte = ligne.substr(debut, fin > debut ? fin - debut : 0);
  if (auto nul = texte.find('\0'); nul != std::string::npos) texte.resize(nul);
  // A closing quote stays in the text, and sans_guillemets can remove it.
  if (auto q = texte.find('"'); q != std::string::npos) texte = rogner(texte.substr(q + 1));
  if (texte.find("z_exe.dia") != std::string::npos) texte = "z_exe.dia";
  return texte;
}

std::string sans_guillemets(const std::string& nom) {
  std::string s = nom;
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

GenreFichierCommande genre_fichier_commande(const std::string& fichier) {
  if (fichier.empty()) return GenreFichierCommande::aucun;
  // This comes before the ".dia" test, which the same name would also pass.
  if (fichier == "z_exe.dia") return GenreFichierCommande::sans_lecture;
  if (fichier.find(".dia") != std::string::npos || fichier.find(".DIA") != std::string::npos)
    return GenreFichierCommande::dia;
  const std::string m = majuscules(fichier);
  if (m.find(".TXT") != std::string::npos || m.find(".CSV") != std::string::npos)
    return GenreFichierCommande::texte;
  if (m.find(".XLS") != std::string::npos || m.find(".ODS") != std::string::npos)
    return GenreFichierCommande::classeur;
  return GenreFichierCommande::inconnu;
}

OptionsDemarrage extraire_options(const std::vector<std::string>& arguments) {
  OptionsDemarrage o;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // A final "--home" with no value is kept in reste like an ordinary argument. When the option
    // is repeated, the last one wins.
    if (i > 0 && a == "--home" && i + 1 < arguments.size()) {
      o.home = arguments[++i];
    } else if (i > 0 && a.rfind("--home=", 0) == 0) {
      o.home = a.substr(7);
    } else {
      o.reste.push_back(a);
    }
  }
  return o;
}

}  // namespace ionaris
