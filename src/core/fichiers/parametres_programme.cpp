/*
 * Turns the text entries of the parameter file into ParametresProgramme and back. Both ways of
 * reading, through ParameterFile or from lines held in memory, end in the overload that takes a
 * LectureParametre, so keys and defaults stand in one place. The Stiff scale is read apart but
 * written with the rest: lire_echelle_stiff must have filled the structure before
 * ecrire_parametres_fin, or the initial "1" values are stored.
 */
#include "core/fichiers/parametres_programme.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/Environnement.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/ParameterFile.h"

namespace ionaris {

// The comparison is exact, so "excel" gives "Texte". It serves for reading and writing alike, so
// an unknown name is never written back.
static std::string tableur_lu(const std::string& v) {
  return v == "Excel" || v == "OpenLibreOffice" ? v : "Texte";
}

// Halves round away from zero, 49.5 to 50. NaN and infinities give 0, and the limits are applied
// before the cast because casting an out-of-range double to int is undefined.
static int arrondi_entier(double x) {
  if (!std::isfinite(x)) return 0;
  double r = std::round(x);
  if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

ParametresProgramme lire_parametres_programme(ParameterFile& f, const Environnement& env) {
  return lire_parametres_programme(
      [&f](const std::string& cle, const std::string& defaut) { return f.lire_parametre(cle, defaut); }, env);
}

ParametresProgramme lire_parametres_sans_ajout(const Environnement& env) {
  std::vector<std::string> lignes;
  const std::filesystem::path chemin = env.chemin(ParameterFile::nom_fichier);
  std::error_code ec;
  // Without the file `lignes` stays empty and each key takes its default.
  if (std::filesystem::is_regular_file(chemin, ec))
    if (auto l = lire_lignes(chemin)) lignes = std::move(*l);
  return lire_parametres_programme(
      [&lignes](const std::string& cle, const std::string& defaut) {
        // The first line that matches the key wins; later duplicates are ignored.
        for (const auto& l : lignes) {
          const std::string preparee = ligne_parametre(l);
          if (est_entree(preparee, cle)) return valeur_entree(preparee);
        }
        return defaut;
      },
      env);
}

ParametresProgramme lire_parametres_programme(const LectureParametre& lire, const Environnement& env) {
  ParametresProgramme p;
  auto booleen_de = [&lire](const char* cle) { return booleen(lire(cle, "false")); };
  auto nombre_de = [&lire, &env](const char* cle, const char* defaut) {
    return lire_nombre(lire(cle, defaut), env.sep);
  };
  // For most text keys the default is the field's own initial value, still in place when the
  // argument is evaluated. Number defaults are repeated as text below and have to agree with the
  // header by hand.
  p.langage = lire("langage", p.langage);
  p.options_minimum = booleen_de("options_minimum");
  p.tableur = tableur_lu(lire("tableur", "Excel"));
  p.coef_085_TDS_EC = lire("coef_085_TDS_EC", p.coef_085_TDS_EC);
  p.limite_correction_TDS = lire("limite_correction_TDS", p.limite_correction_TDS);
  p.balance_limite_correction =
      lire("balance_limite_correction", p.balance_limite_correction);
  p.floutage_gaussien = lire("floutage_gaussien", p.floutage_gaussien);
  p.floutage_balance = lire("floutage_balance", p.floutage_balance);
  p.CO = nombre_de("CO", "8.1");
  p.d3H = lire("d3H", p.d3H);
  p.T_demi_vie = nombre_de("T1/2", "12.32");
  p.n_col_lointaine = arrondi_entier(nombre_de("n_col_lointaine", "50"));
  p.feuille1_only = booleen_de("Feuille1-Only");
  p.quit_direct = booleen_de("quit_direct");
  p.aide_flottante = booleen_de("aide_flottante");
  p.ne_pas_vider_groupe = booleen_de("ne_pas_vider_groupe");
  p.calcul_facteur_concentration = booleen_de("calcul_facteur_concentration");
  p.TDS_sans_SiO2 = booleen_de("TDS_sans_SiO2");
  p.paires_ions = booleen_de("paires_ions");
  return p;
}

// lire_parametres_programme does not read these two keys; until this runs, they hold their initial
// "1".
void lire_echelle_stiff(ParameterFile& f, ParametresProgramme& p) {
  p.f_mul = f.lire_parametre("f_mul", "1");
  p.f_div = f.lire_parametre("f_div", "1");
}

// CO, d3H, T1/2 and n_col_lointaine are read at start but not written here, so changing them in
// `p` does not save them.
void ecrire_parametres_fin(ParameterFile& f, const ParametresProgramme& p) {
  f.ecrire_parametre("langage", p.langage);
  f.ecrire_parametre("options_minimum", texte_booleen(p.options_minimum));
  f.ecrire_parametre("aide_flottante", texte_booleen(p.aide_flottante));
  f.ecrire_parametre("ne_pas_vider_groupe", texte_booleen(p.ne_pas_vider_groupe));
  f.ecrire_parametre("tableur", tableur_lu(p.tableur));
  f.ecrire_parametre("Feuille1-Only", texte_booleen(p.feuille1_only));
  f.ecrire_parametre("quit_direct", texte_booleen(p.quit_direct));
  f.ecrire_parametre("calcul_facteur_concentration", texte_booleen(p.calcul_facteur_concentration));
  f.ecrire_parametre("TDS_sans_SiO2", texte_booleen(p.TDS_sans_SiO2));
  f.ecrire_parametre("paires_ions", texte_booleen(p.paires_ions));
  f.ecrire_parametre("f_mul", p.f_mul);
  f.ecrire_parametre("f_div", p.f_div);
  f.ecrire_parametre("coef_085_TDS_EC", p.coef_085_TDS_EC);
  f.ecrire_parametre("limite_correction_TDS", p.limite_correction_TDS);
  f.ecrire_parametre("floutage_gaussien", p.floutage_gaussien);
  f.ecrire_parametre("balance_limite_correction", p.balance_limite_correction);
  f.ecrire_parametre("floutage_balance", p.floutage_balance);
}

}  // namespace ionaris
