/*
 * Builds and searches a grid in which a column is known by its header text in row 0. A reset lays
 * down the base columns, then complement_initialisation appends the named ones and the caller's
 * own, records three positions and sizes the correction factors. That order matters, because the
 * second step appends without looking at what is already there. Later lookups go by name, either
 * silently, with -1 for a missing column, or through indice_colonne, which creates the column or
 * asks the person.
 */
#include "core/table/AnalysisTable.h"

#include "core/Interaction.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"

namespace ionaris {

// The tabs belong to one header, so these four words take a single column and a lookup needs the
// whole string.
const char* const nom_colonne_ryznar = "Ryznar\tR-tendance\tLangelier\tL-tendance";

// The order is relied on by position: init_stringGrid1_n_analyse sets widths by index and reads
// the first 13 entries, so the list must not become shorter than that.
const std::vector<std::string>& colonnes_de_base() {
  static const std::vector<std::string> noms = {
      "n",  "Nom",  "Libellé", "Date",  "Groupe", "Piper", "Schoeller",
      "Stiff", "XY", "Korjinski", "Phreeq", "Stat", "TDS"};
  return noms;
}

// "Ca" to "SiO2" must stay together and in this order, since complement_initialisation gives a
// correction factor to each column between them. "H4SiO4" comes after "SiO2" and gets none.
const std::vector<std::string>& colonnes_nommees() {
  static const std::vector<std::string> noms = {
      // measurements
      "T°C", "pH", "c25°C", "c25Lab",
      // computed checks
      "cCALC", "cC±%", "BCa_ca", "BCa_bic", "BCa_tds", "Bal=0% si HCO3=", "Bal=0% si Ca=",
      "Balance", "refaire", "Cations[meq]", "Anions[meq]",
      // the ion block, mg/L
      "Ca", "Mg", "Na", "K", "Fer", "Fe(II)", "Fe(III)", "Mn", "Sr", "Li+", "Al", "NH4", "H3O+",
      "HCO3", "CO3", "Cl", "SO4", "PO4", "NO3", "NO2", "HS-", "S2-", "OH-", "H2SiO4", "H3SiO4",
      "F", "Br", "CO2", "SiO2", "H4SiO4",
      // further measurements
      "TOC", "18O", "13C", "a_C14", "2H", "3H", "age3H", "eH", "densité", "O2", "Débit", "TAC",
      // computed indices
      "dureté[°THf]", "IEB", nom_colonne_ryznar, "Na+K/Na+K+Ca", "Cl/Cl+HCO3", "Mg/Ca", "Sr/Ca",
      "Ca/Mg", "Na/K", "Ca+Mg", "Na+K", "Cl/Na", "Br/Cl", "Act.Rés.Ca", "Act.Rés.Ca+Mg",
      "Ca+Mg-Na-K", "HCO3+CO3-Cl-SO4", "Durov_X_SO4_HCO3", "Durov_Y_NaK_Ca", "IsCalcite",
      "pHs calcite", "IsAragonite", "pHs aragonite", "IsDolomite", "pHs dolomite", "IsGypse",
      "IsAnhydrite", "pCO2 éq.[atm]", "H2CO3 éq.[mmol/L]", "CO3calc", "CMTD", "_TAC", "_H2CO3",
      "_HCO3", "_CO3", "_pCO2", "C14calc", "C13calc", "C13Ouvert", "C13Fermé", "C13gazOuvert",
      "C13gazFermé", "FI"};
  return noms;
}

std::vector<std::string> lire_colonnes_supplementaires(const std::filesystem::path& fichier) {
  std::vector<std::string> noms;
  auto lignes = lire_lignes(fichier);
  if (!lignes) return noms;
  for (const auto& l : *lignes) {
    std::string nom = rogner(l);
    // The line is trimmed before this test, so an indented "'" also marks a line to skip.
    if (nom.empty() || nom[0] == '\'') continue;
    noms.push_back(std::move(nom));
  }
  return noms;
}

AnalysisTable::AnalysisTable() { init_stringGrid1_n_analyse(); }

void AnalysisTable::fixer_nb_colonnes(int n) {
  grille.fixer_nb_colonnes(n);
  // Existing widths are kept and only added columns get the default.
  largeurs.resize(static_cast<size_t>(grille.nb_colonnes()), largeur_par_defaut);
}

void AnalysisTable::init_stringGrid1_n_analyse() {
  const auto& base = colonnes_de_base();
  // Passing through an empty grid leaves no old cell to be carried over into the new size.
  grille.redimensionner(0, 0);
  grille.redimensionner(nb_colonnes_initial, 2);
  for (int c = 0; c < nb_colonnes_initial; ++c) grille.ecrire(c, 0, base[static_cast<size_t>(c)]);
  largeurs.assign(static_cast<size_t>(nb_colonnes_initial), largeur_par_defaut);
  // Indexes follow colonnes_de_base: 0 is "n", 1 and 2 are "Nom" and "Libellé", 3 is "Date", 4
  // "Groupe" and 6 "Schoeller". The others keep 42.
  largeurs[0] = 28;
  largeurs[1] = 120;
  largeurs[2] = 120;
  largeurs[3] = 70;
  largeurs[4] = 40;
  largeurs[6] = 50;
  hauteur_ligne0 = 18;
  nb_analyses = 0;
  // Old positions could point at the wrong column after a reset, so they stay at -1 until they are
  // looked up again.
  col_groupe = col_balance = col_ecart_conductivite = -1;
  facteurs_correction = GrilleTexte();
}

// Call it once after each reset, as a second call would append every name again.
void AnalysisTable::complement_initialisation(const std::vector<std::string>& supplementaires) {
  int c = nb_colonnes();
  const auto& noms = colonnes_nommees();
  fixer_nb_colonnes(c + static_cast<int>(noms.size() + supplementaires.size()));
  for (const auto& nom : noms) grille.ecrire(c++, 0, nom);
  for (const auto& nom : supplementaires) grille.ecrire(c++, 0, nom);

  col_groupe = indice_colonne_silencieux("Groupe");
  col_balance = indice_colonne_silencieux("Balance");
  col_ecart_conductivite = indice_colonne_silencieux("cC±%");

  // One correction factor per column of the ion block.
  int debut = indice_colonne_silencieux("Ca");
  int fin = indice_colonne_silencieux("SiO2");
  // With the standard names "Ca" is at index 28 and "SiO2" at 56, which gives 29 factors. If
  // either is missing or they are out of order, there are none.
  int n = (debut >= 0 && fin >= debut) ? fin - debut + 1 : 0;
  facteurs_correction.redimensionner(n, 2);
  for (int k = 0; k < n; ++k) {
    facteurs_correction.ecrire(k, 0, entete(debut + k));
    facteurs_correction.ecrire(k, 1, "1.0");
  }
}

// A blank name gives -1 without a question and creates nothing, even in tolerant mode.
int AnalysisTable::indice_colonne(std::string_view nom, Interaction& ui) {
  std::string cherche = rogner(nom);
  if (cherche.empty()) return -1;
  int c = indice_grid(grille, cherche);
  if (c >= 0) return c;

  if (recherche_tolerante) {
    // Blank headers are used up before the grid is widened.
    for (int k = 0; k < nb_colonnes(); ++k)
      if (est_vide(entete(k))) {
        grille.ecrire(k, 0, cherche);
        return k;
      }
    fixer_nb_colonnes(nb_colonnes() + 1);
    grille.ecrire(nb_colonnes() - 1, 0, cherche);
    return nb_colonnes() - 1;
  }

  std::string texte = "0- indice_grid  " + std::to_string(nb_colonnes()) + "/" +
                      std::to_string(nb_colonnes_initial) + "\n" + "La colonne <" +
                      std::string(nom) + "> n'existe pas \n" + " Continuer = Oui\n" +
                      " Quitter = Non\n\n" + "Solution :1\n" +
                      "  Passer par le bouton [ Lire un fichier de données ] après avoir quitté "
                      "le programme\n" +
                      "Solution :2\n" +
                      "lire le fichier *.dia avec Excel, le convertir (séparateur , ) virer les "
                      "lignes inutiles puis l'enregistrer en *.xls  ET... le recharger! ";
  if (!ui.confirmation(texte)) ui.quitter_sans_sauver();
  // Reached when the person chooses to go on, so callers must be ready for -1.
  return -1;
}

// Unlike the silent lookups at set-up, each missing column here is created or brings its own
// question.
void AnalysisTable::memoriser_positions(Interaction& ui) {
  col_groupe = indice_colonne("Groupe", ui);
  col_balance = indice_colonne("Balance", ui);
  col_ecart_conductivite = indice_colonne("cC±%", ui);
}

std::string liste_mots_reserves(const AnalysisTable& table, const std::string& entete) {
  std::string r = entete + "\r\n\r\n";
  // Positions are written from 1 while the code counts from 0, so "Nom" at index 1 is listed as 2.
  for (int c = 0; c < table.nb_colonnes(); ++c)
    r += std::to_string(c + 1) + "  \t" + table.entete(c) + "\r\n";
  return r;
}

}  // namespace ionaris
