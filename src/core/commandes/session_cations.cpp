// Reading an analyser's cation file (".PRN") from its panel.
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/texte_fichier.h"
#include "core/commandes/session.h"
#include "core/fichiers/import_cations.h"
#include "core/table/Document.h"

namespace ionaris {

namespace fs = std::filesystem;

bool Session::lire_cations(const std::string& chemin) {
  const std::string nom = fs::path(chemin).filename().string();
  if (!enregistrer_avant_remplacement(m(103) + nom + ">")) return false;
  const auto texte = lire_texte(chemin);
  const auto fichier = texte ? ionaris::lire_cations(*texte) : std::nullopt;
  if (!fichier) {
    ui_.information(m(1603) + "  <" + chemin + ">");
    return false;
  }
  arret = false;
  cations_vers_table(*fichier, doc_.table, env_.sep);
  recalculer(avec_h);
  finalise_lecture(chemin);
  // No .dia holds this table yet.
  modifie(true);
  return true;
}

}  // namespace ionaris
