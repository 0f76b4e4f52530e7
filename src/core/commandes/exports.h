#pragma once
// The export panel: part or all of the analysis table as tab-separated lines,
// for a spreadsheet or for R (missing-value marker, unique row index), and the
// column lists (.dls) that save a choice of columns.

#include <string>
#include <vector>

namespace ionaris {

class AnalysisTable;
class GrilleTexte;
class IonTable;

// The "what" choice, in the order of the panel.
enum class QuoiExporter {
  selection = 0,       // "Cellules sélectionnées   (avec la souris)"
  selection_n_nom,     // "Cellules sélectionnées + <n°><Nom>"
  colonnes_usuelles,   // "Colonnes <pH>..<Ca>..<SiO2><dureté><Is..>    "
  tableau_entier,      // "Tableau entier"
  colonnes_cochees,    // "Selon le choix suivant...(cases cochées)   (préférence pour R)"
  modele_avec_entetes, // the "Balance.xls" template, with the header line
  modele_sans_entetes,
};

// The value choice: which field of a cell, or a unit made from the first one.
enum class ChoixValeur { mg_l = 0, meq_l, coef_activite, activite, fc, mg_et_meq, mmol_l };
constexpr int nb_choix_valeur = 7;

// R layouts: a (unique index first, without its header), b, c (group legends).
enum class FormatR { a = 0, b, c };

// "index UNIQUE" of layout a.
enum class IndexUnique { nom = 0, nom_date, nom_libelle, nom_n, n_nom, n, libelle };

// The mouse selection of the table (columns and rows, inclusive).
struct SelectionTable {
  int gauche = 0, haut = 1, droite = 0, bas = 1;
};

struct ReglagesExport {
  QuoiExporter quoi = QuoiExporter::selection;
  ChoixValeur valeur = ChoixValeur::mg_l;
  bool sans_intitule = false;
  std::string marqueur = "NA";  // " Valeur pour les cellules vides :"
  FormatR format = FormatR::b;
  IndexUnique index = IndexUnique::nom;
  std::string liaison = "_";    // "caractère de liaison"
  bool legendes_groupes = false;  // "Légende des Groupes à la place des n° (-> Ridges)"
  // One mark per table column (missing entries are unmarked).
  std::vector<bool> coches;
  SelectionTable selection;
};

struct ResultatExportTable {
  std::vector<std::string> lignes;
  int doublons = 0;              // repeated index values (layout a)
  bool marques_corrigees = false; // layout a put the marks of n, Nom, Libellé, Date right
};

// The lines of "presse_papier.txt". `pour_r`: "Fichier pour R", else "Fichier
// pour les tableurs". Layout a sets the marks of "n", "Nom", "Libellé" and
// "Date" as it needs them (the change is told in the result and made in `r`).
ResultatExportTable exporter_table(const AnalysisTable& table, const GrilleTexte& groupes, const IonTable& ions,
                                   ReglagesExport& r, bool pour_r, char sep);

// The marks of the third "what" entry: "n", "Nom", "Libellé", "Ca" to "SiO2",
// "TDS" to "Débit", the four saturation indices and "pCO2 éq.[atm]".
std::vector<bool> coches_usuelles(const AnalysisTable& table);

// Layout c shows group legends; a and b group numbers.
inline bool legendes_pour_format(FormatR f) { return f == FormatR::c; }

// --- column lists (.dls) ---
struct ListeColonnes {
  int choix_valeur = 0;
  std::vector<std::string> noms;
  std::vector<bool> coches;
};
// The five lines of the file.
std::vector<std::string> ecrire_liste_colonnes(const ListeColonnes& liste);
// Reads the lines back; false when they do not hold a list.
bool lire_liste_colonnes(const std::vector<std::string>& lignes, ListeColonnes& liste);
// The marks a list gives the current table: a saved marked name that is one of
// its columns marks it; `nb` receives how many marks were set.
std::vector<bool> appliquer_liste_colonnes(const ListeColonnes& liste, const AnalysisTable& table, int* nb = nullptr);
// The table's names with marks, as a list to save.
ListeColonnes liste_depuis_table(const AnalysisTable& table, const std::vector<bool>& coches, int choix_valeur);
// True when the name ends a column list file (".dls" in any case).
bool est_nom_liste(const std::string& nom);

}  // namespace ionaris
