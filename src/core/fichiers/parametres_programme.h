#pragma once
// The options and calculation parameters that the program reads from the
// parameter file at start and writes back when it ends normally.

#include <functional>
#include <string>

namespace ionaris {

class ParameterFile;
struct Environnement;

struct ParametresProgramme {
  std::string langage = "Ionaris_lng.fr.txt";
  bool options_minimum = false;
  // "Excel", "OpenLibreOffice" or "Texte" (any other stored value reads as "Texte").
  std::string tableur = "Excel";
  // The five calculation fields keep their text, as the edit fields show it.
  std::string coef_085_TDS_EC = "0.85";
  std::string limite_correction_TDS = "20";
  std::string balance_limite_correction = "5";
  std::string floutage_gaussien = "20";
  std::string floutage_balance = "5";
  double CO = 8.1;
  std::string d3H = "1/12/1960";
  double T_demi_vie = 12.32;  // key "T1/2"
  int n_col_lointaine = 50;
  bool feuille1_only = false;
  bool quit_direct = false;
  bool aide_flottante = false;
  bool ne_pas_vider_groupe = false;
  bool calcul_facteur_concentration = false;
  bool TDS_sans_SiO2 = false;
  bool paires_ions = false;  // key "paires_ions"
  // The Stiff window's scale, read when that window is created.
  std::string f_mul = "1";
  std::string f_div = "1";
};

// The options that quitting writes and the start reads: the program's
// parameters, and the folder of the export panel.
struct OptionsSession : ParametresProgramme {
  std::string repertoire_presse_papier;
};

// Reads every start key in the program's order (each missing key is added with
// its default). Numbers go through lire_nombre with the separator of `env`.
ParametresProgramme lire_parametres_programme(ParameterFile& fichier, const Environnement& env);
// The same keys from any source of values (key, default) -> value.
using LectureParametre = std::function<std::string(const std::string& cle, const std::string& defaut)>;
ParametresProgramme lire_parametres_programme(const LectureParametre& lire, const Environnement& env);
// The same keys from the home's parameter file, adding nothing to it (a batch
// run leaves the file as it is): the defaults when it is missing.
ParametresProgramme lire_parametres_sans_ajout(const Environnement& env);
// The Stiff window's "f_mul" and "f_div".
void lire_echelle_stiff(ParameterFile& fichier, ParametresProgramme& p);
// Writes the keys kept at quit, in the program's order.
void ecrire_parametres_fin(ParameterFile& fichier, const ParametresProgramme& p);

}  // namespace ionaris
