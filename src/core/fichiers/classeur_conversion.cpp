/*
 * Runs soffice in a temporary folder to turn a workbook into .xlsx, loads the result into memory
 * and passes its bytes to ouvrir_xlsx_octets. The folder holds both the office profile and the
 * output, and its owner deletes it on each way out of the function, so the result must be fully
 * read before returning.
 */
#include "core/fichiers/classeur_conversion.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "core/Environnement.h"
#include "core/base/nettoyage.h"
#include "core/fichiers/processus.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

constexpr const char* prefixe_conversion = "ionaris-conversion-";

// A folder that goes away with the conversion, or with the program when a
// signal ends it; one that a killed run left goes at the next conversion.
struct DossierConversion {
  std::filesystem::path chemin;
  std::unique_ptr<NettoyageSurSignal> garde;
  explicit DossierConversion(const std::filesystem::path& parent) {
    // Leftovers go first, before this run's own folder exists under the same prefix. mkdtemp then
    // replaces the six X in the buffer itself; if it fails, `chemin` stays empty, which is how the
    // caller learns of it.
    supprimer_restes(parent, prefixe_conversion);
    std::string modele = (parent / (prefixe_conversion + marque_processus() + "XXXXXX")).string();
    if (!::mkdtemp(modele.data())) return;
    chemin = modele;
    garde = std::make_unique<NettoyageSurSignal>(chemin);
  }
  ~DossierConversion() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!chemin.empty()) std::filesystem::remove_all(chemin, ec);
  }
};

}  // namespace

std::unique_ptr<Classeur> ouvrir_par_conversion(const std::filesystem::path& chemin,
                                                const Environnement* env,
                                                const LimitesClasseur& limites, std::string& erreur) {
  const std::string nom = env ? env->programme("soffice", "soffice") : std::string("soffice");
  const std::filesystem::path programme = trouver_programme(nom);
  if (programme.empty()) {
    erreur = avis::soffice_absent.francais;
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::path parent = env && !env->repertoire_temporaire.empty()
                                     ? env->repertoire_temporaire
                                     : std::filesystem::temp_directory_path(ec);
  DossierConversion dossier(parent);
  if (dossier.chemin.empty()) {
    erreur = "dossier temporaire impossible à créer dans " + parent.string();
    return nullptr;
  }
  const std::filesystem::path sortie = dossier.chemin / "sortie";
  std::filesystem::create_directories(sortie, ec);
  // A profile of its own lets the conversion run while the user has LibreOffice open, since an
  // instance locks the profile it uses.
  const std::string profil = "-env:UserInstallation=file://" + (dossier.chemin / "profil").string();
  std::string raison;
  const auto statut = executer_programme({programme.string(), "--headless", "--norestore", profil,
                                          "--convert-to", "xlsx", "--outdir", sortie.string(),
                                          std::filesystem::absolute(chemin, ec).string()},
                                         std::chrono::seconds(180), &raison);
  // soffice names its output after the input's stem: releve.xls becomes sortie/releve.xlsx. A zero
  // exit status is not enough below, the file must also exist.
  const std::filesystem::path resultat = sortie / (chemin.stem().string() + ".xlsx");
  if (!statut || *statut != 0 || !std::filesystem::exists(resultat, ec)) {
    erreur = "la conversion par LibreOffice a échoué" + (raison.empty() ? std::string() : " : " + raison);
    return nullptr;
  }
  std::ifstream f(resultat, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  // The original path is passed along, not that of the temporary copy, which disappears on return.
  return ouvrir_xlsx_octets(o.str(), chemin, erreur, limites);
}

}  // namespace ionaris
