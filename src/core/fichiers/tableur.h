#pragma once
// The spreadsheet link: laboratory workbooks laid out by hand (a title block, a
// header row somewhere in the first 40 rows, one analysis per row, blank and
// sub-title rows, group legends under the table) read into the analysis table.
// The workbook file is read directly; the link keeps the cell texts, the row and
// column numbering and the order of reads of the office-suite automation.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fichiers/classeur.h"
#include "core/fichiers/entetes.h"
#include "core/fichiers/import_unite.h"

namespace ionaris {

struct Document;
struct Environnement;
struct OptionsSession;
class Interaction;
class IonTable;
class MessageCatalogue;

// The link mode of the Options menu, kept in the parameter key "tableur".
enum class ModeLien { excel, calc, texte };
ModeLien mode_lien(const std::string& valeur_tableur);    // "Excel", "OpenLibreOffice", other
const char* valeur_tableur(ModeLien mode);                 // the key's value

// What the menu and the command panel show for a mode.
struct EtatModeLien {
  bool coche_excel = false;
  bool coche_calc = false;
  bool coche_texte = false;
  // "Traiter des fichiers Excel ", "Fichier Excel normé ", "Voir Excel "
  bool boutons_visibles = true;
};
EtatModeLien etat_mode_lien(ModeLien mode);

// The workbook templates shipped beside the program (without ".xl0").
inline constexpr const char* modele_norme = "__Fichier exemple1";
inline constexpr const char* modele_derive = "correction de dérive linéaire entre 2 points";

// The fields of the sheet choice window, kept by the link so that the core reads
// them and the window only shows them.
struct ChoixFeuille {
  std::string fichier;               // caption, with its path as hint
  std::string note;
  std::vector<std::string> feuilles;
  int selection = -1;                // entry selected in the list
  std::string nom_feuille;           // the current sheet's name
  std::string filtre;                // "Filtrer les Noms ( -FV exclu FV)"
  std::string du;                    // "du n°"
  std::string au;                    // "au n°"
  UniteImport unite = UniteImport::mg_L;
};

// The error log "erreur_log.txt" in the home.
class JournalErreurs {
 public:
  static constexpr const char* nom_fichier = "erreur_log.txt";
  void creer(const std::filesystem::path& chemin, const std::string& entete);
  void ajouter(const std::string& ligne);
  // Written out; true when it holds entries.
  bool fermer();
  int nb_entrees() const { return entrees_; }
  // False when the file could not be written (a home that refuses it).
  bool ecrit() const { return ecrit_; }
  const std::filesystem::path& chemin() const { return chemin_; }
  const std::vector<std::string>& lignes() const { return lignes_; }

 private:
  std::filesystem::path chemin_;
  std::vector<std::string> lignes_;
  int entrees_ = 0;
  bool ecrit_ = false;
};

// What the main window shows or does for the link; every member may stay empty.
struct VueTableur {
  std::function<void(const std::string&)> compte;             // the count label
  std::function<void(const std::string&)> libelle_fichier;    // file label and caption
  std::function<void(const std::string&)> titres_fenetres;    // diagram captions: the last file
  std::function<void(bool, const std::string&)> chargement;   // the loading panel
  std::function<void(const std::string&, const std::string&)> voir_excel;  // caption, hint
  std::function<void(const std::string&)> fichier_recent;     // enters the recent-file list
  // Shows the sheet choice window (the main window disabled, the recovery file
  // written by the caller); its fields are in LienTableur::choix.
  std::function<void()> afficher_choix_feuille;
  std::function<void()> fenetre_principale_active;            // enable and focus it again
  std::function<void()> colonnes_xy;                          // refresh the XY column lists
  std::function<void()> xy_premier_affichage;                 // XY display choice: first entry
  std::function<void()> effacer_correlation;
  std::function<void()> table_changee;
};

// What the link works with; the references outlive it.
struct ContexteTableur {
  ContexteTableur(Document& d, const IonTable& i, const Environnement& e, const MessageCatalogue& m,
                  Interaction& u, OptionsSession& o)
      : doc(d), ions(i), env(e), messages(m), ui(u), options(o) {}

  Document& doc;
  const IonTable& ions;
  const Environnement& env;
  const MessageCatalogue& messages;
  Interaction& ui;
  OptionsSession& options;
  // Header spellings; loaded from the home (then the shipped data) when absent.
  std::optional<Correspondances> correspondances;
  std::vector<std::string> colonnes_supplementaires;
  // The analysis calculation, run after every read.
  std::function<void()> calculer;
  // The ordinary read command (text-files mode) and the .dia reload.
  std::function<void()> lire_fichier;
  std::function<void(const std::string&)> relire_dia;
  // Before a workbook replaces a modified table: the save question; false keeps the table.
  std::function<bool(const std::string& entete)> enregistrer_avant_remplacement;
  // The quit command ("Quitter" of the sheet choice window).
  std::function<void()> quitter;
  // Read and written: "rep_xls", "rep_dia".
  std::function<std::string(const std::string&, const std::string&)> lire_parametre;
  std::function<void(const std::string&, const std::string&)> ecrire_parametre;
};

struct PositionCellule {
  int ligne = -1;
  int colonne = 255;
  bool trouvee() const { return ligne > 0; }
};

class LienTableur {
 public:
  explicit LienTableur(ContexteTableur& ctx);
  ~LienTableur();
  // The catalogue the sheet choice window takes its captions from.
  const MessageCatalogue& messages() const { return ctx_.messages; }

  // --- state ---
  int numero_feuille = 1;
  bool demarre = false;               // kept for the close's meaning; no process to quit
  bool choix_feuille_requis = false;
  std::string classeur_courant;       // the user's file
  std::string nom_fichier_courant;    // without folder
  int ligne_entete = -1;
  std::vector<int> carte_lignes;      // per analysis (from 1), its sheet row
  JournalErreurs journal;
  ChoixFeuille choix;
  VueTableur vue;
  double facteur_conductivite = 1;
  // Set when the person stops a read (or says No to a header confirmation).
  bool arret = false;
  // The error log is always a file of the home, opened for the person after the
  // last file of a read; the batch front, where nothing opens a file, also
  // shows its entries as messages.
  bool journal_affiche = false;

  // --- the workbook ---
  // False with `erreur` set; the link is then closed.
  bool ouvrir_classeur(const std::string& fichier, std::string& erreur);
  void fermer_tableur();
  bool ouvert() const { return classeur_ != nullptr; }
  std::string lire_cellule(int ligne, int colonne) const;  // "???" when it cannot be read
  void ecrire_cellule(int ligne, int colonne, const std::string& texte);
  Classeur* classeur() { return classeur_.get(); }

  // --- reads ---
  PositionCellule chercher_intitule(const std::string& nom) const;
  void liste_feuilles();
  void lire_feuille();
  void ajouter_feuille(int groupe);
  void traite_xls_no_afchoix_nbfic(std::string fichier, int k, int n, bool drapeau);

  // --- commands ---
  // "Traiter des fichiers Excel ": the open dialog and each chosen file.
  void ouvrir_fichiers();
  // The same with the files already chosen (the command line, tests).
  void traiter_fichiers(std::vector<std::string> fichiers);
  // The sheet choice window's buttons.
  void choix_cliquer(int entree);
  void choix_traiter();
  void choix_fermer();
  void choix_quitter();

  // --- workbooks for the person ---
  // Copies the template home/nom + ".xl0" to home/nom + ".xlsx" (the template is
  // an .xlsx workbook); the copy's path, the template's when the copy failed,
  // nothing when there is no template.
  std::optional<std::string> copier_modele(const std::string& nom);
  // The person's copy of a template, opened in the desktop's spreadsheet
  // program; in text-files mode only message 897.
  void ouvrir_modele(const std::string& nom);
  // "Fichier Excel normé ": the normalised empty workbook, opened for the person.
  void fichier_excel_norme();
  // "Voir Excel ": the current workbook in the desktop's spreadsheet program.
  void voir_excel();
  // "Répertoire d'OpenOffice/LibreOffice"
  void repertoire_office();
  // "Terminer les processus EXCEL": the running soffice processes, after a
  // confirmation; the number stopped.
  // `arreter` sends the stop request to one process (replaced in tests).
  int terminer_processus_tableur(const std::filesystem::path& racine_proc = "/proc",
                                 const std::function<bool(int)>& arreter = {});
  // "DIONEX remplacer n.a. et ./,  ": cleans sheet `feuille` of a workbook and
  // writes it as a new .xlsx beside it; that file's path when written.
  std::optional<std::string> dionex(const std::string& fichier, int feuille);

  // Column found beyond "n_col_lointaine" by the last read ("" when none).
  std::string colonne_lointaine;
  int numero_colonne_lointaine = 0;
  std::string titre_lieu;  // place title found by the last read

  // The message shown by a read that was refused (for the batch front).
  std::string derniere_erreur;

 private:
  friend struct LectureFeuille;
  // What every read of a sheet starts with: the stop flag and the last
  // read's reports cleared, the progress panel and the loading view shown.
  void debut_de_lecture();
  std::string m(int n) const;
  const Correspondances& correspondances();

  ContexteTableur& ctx_;
  std::unique_ptr<Classeur> classeur_;
};

// --- pieces shared with the tests --------------------------------------------------

// The name filter of the sheet choice window: empty keeps all, "-X" keeps the
// names not beginning with X, "X" the names beginning with X (upper-cased).
bool garder_nom(const std::string& nom_majuscules, const std::string& filtre);
// Letters score of a text, for the name-column guess.
long score_lettres(const std::string& texte);
// The table column names from "Ca" to "TAC", and which of them are computed.
bool colonne_calculee(const std::string& nom);

// The chromatograph sheet cleaning on the cells of a sheet: "n.a..." becomes
// "<", a number written with the other decimal mark gets SEP.
struct ResultatDionex {
  int remplacements = 0;
  int numerisations = 0;
  int derniere_ligne = 0;
};
ResultatDionex nettoyer_feuille_dionex(FeuilleCellules& feuille, char sep,
                                       Interaction* progression = nullptr);
// The name of the cleaned copy beside the workbook.
std::filesystem::path chemin_dionex(const std::filesystem::path& classeur);

}  // namespace ionaris
