#pragma once
// TForm1: the main window. It shows the analysis table, the command panel and
// the file label, and binds its buttons and menus to the session's commands.

#include <QMainWindow>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/Interaction.h"
#include "core/commandes/session.h"
#include "core/fichiers/DiaFile.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTextEdit;
class QTimer;
class QVBoxLayout;
class QCheckBox;
class QFileSystemWatcher;

namespace ionaris {

struct Programme;
class FenetreDiagramme;
class ModeleTable;
class VueTable;
class InteractionFenetre;
class PanneauPhreeqc;
class TraductionQt;
class EditionTableau;
class LienTableur;
struct ContexteTableur;
class PanneauExtraction;
class PanneauCalculs;
class Affichage;
class AideFlottante;
class PanneauCations;
class PanneauExport;
struct SelectionTable;

// A button that tells a right click apart ("Recalculer" without H+).
class BoutonDeuxClics : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
 signals:
  void clic_droit();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// A label that can be clicked (the file label reloads its file).
class EtiquetteCliquable : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clic();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  TForm1(Programme& programme, Interaction& ui, QWidget* parent = nullptr);
  ~TForm1() override;

  // Start, after the window shows: the command-line file or the recovery question.
  void Traite_parametre() { session_->Traite_parametre(); }
  // Re-applies every caption, hint and menu entry from the catalogue.
  void appliquer_langue();
  // The quit command; true when the program ends.
  bool sortie();
  // The stop request (Escape, or the ESC button of the progress panel).
  void f_stop_svp();
  void af_nb_analyse();

  Session& session() { return *session_; }
  LienTableur& lien_tableur() { return *lien_; }
  // The sheet choice window, shown by the spreadsheet link.
  std::function<void()> montrer_choix_feuille;
  DiaFile& dia() { return *dia_; }
  // The interaction long work uses: questions go to the one given, the progress
  // panel and the stop flag are this window's.
  Interaction& interaction();
  ModeleTable& modele() { return *modele_; }
  VueTable& vue_table() { return *vue_; }
  // The table editing: its panel, the grid's gestures, the Edit menu.
  EditionTableau& edition() { return *edition_; }
  AideFlottante& aide_flottante() { return *aide_flottante_; }
  PanneauCations& panneau_cations() { return *cations_; }
  QLabel* etiquette_fichier() const;
  QLabel* etiquette_compte() const { return compte_; }
  QWidget* panneau_progression() const { return progression_; }
  QPushButton* bouton_esc() const { return esc_; }
  QMenu* menu_fichier() const { return menu_fichier_; }
  QMenu* menu_rouvrir() const { return menu_rouvrir_; }
  QMenu* menu_langue() const { return menu_langue_; }
  const std::array<QAction*, 5>& actions_langue() const { return actions_langue_; }
  QAction* action_numeros() const { return action_numeros_; }
  QAction* action_editer_langue() const { return action_editer_; }
  QPushButton* bouton(const char* nom) const;

  // Set by main(): what ends the run, the constants window, the windows whose
  // captions follow the file name.
  std::function<void()> terminer;
  std::function<void()> montrer_constantes;
  std::function<void(const std::string&)> temperature_vers_constantes;
  // The table of a PHREEQC run, also shown in the constants window.
  std::function<void(const std::string&)> indices_vers_constantes;
  std::function<void(const std::string&)> titres_fenetres;
  std::function<void()> autres_fenetres_langue;
  // A diagram window's button in the command panel, in the place of the
  // diagram buttons or right after the button named `apres`; its caption
  // follows the language.
  void ajouter_bouton_diagramme(const std::string& nom, int texte, std::function<void()> ouvrir,
                                const std::string& apres = {});
  // The one way a diagram window opens: square page, reloaded from the document, drawn.
  // `preparer`, when given, makes the window ready in place of its a_l_ouverture.
  void ouvrir_diagramme(FenetreDiagramme& fenetre,
                        const std::function<void(FenetreDiagramme&)>& preparer = {});
  // "Statistique" (the correlation window).
  std::function<void()> ouvrir_statistique;
  // Opening a diagram or tool window: the page made square when asked, the
  // recovery file written, this window disabled, the other shown and drawn.
  void ouvrir_fenetre(QWidget& fenetre, bool page_carree, const std::function<void()>& dessiner);
  // Back from that window: it hides, this one is enabled again, and what the
  // window changed in the document (labels, groups, saved settings) marks the
  // table as modified.
  void retour_de_fenetre(QWidget& fenetre);
  // "Table beside the diagram": this window is enabled again while the diagram
  // stays in view beside it, following the table's current row and changes.
  void table_a_cote_de(QWidget& fenetre);
  // The table was changed here: the diagram windows in view draw it again.
  std::function<void()> table_editee;
  void constater_modifications();
  // A file handed over by a second start ("" only brings the window to the
  // front): read through the questions of the open command as soon as nothing
  // else is going on (no diagram window, dialog or long work).
  void recevoir_fichier(const std::string& chemin);
  bool fichier_en_attente() const { return !fichier_attente_.empty(); }
  void fixer_titre_lieu(const std::string& t);
  void selectionner_ligne(int ligne);
  // The constants window's temperature box copies its value here.
  void fixer_temperature(const std::string& t);

  // The table's left column, current column and row: kept when the window is
  // left, given back when it is active again (with at least two analyses).
  void memoriser_position();
  void restaurer_position();

  // The analysis calculation over every row.
  void calculer(bool avec_h);

  // The PHREEQC panel; the right click on one analysis sends it alone.
  PanneauPhreeqc& panneau_phreeqc() { return *phreeqc_; }
  void envoyer_analyse_phreeqc(int ligne);

  // The statistics and export panels (Diag_eaux_panneaux.cpp).
  PanneauExtraction* panneau_extraction() const { return extraction_; }
  PanneauExport* panneau_export() const { return export_; }
  SelectionTable selection_table() const;

  // The calculation controls and the display (Diag_eaux_options.cpp).
  PanneauCalculs* panneau_calculs() const { return calculs_; }
  Affichage* affichage() const { return affichage_; }
  QCheckBox* case_aide_flottante() const { return aide_; }
  // "Edition de certains paramètres (TDS/EC, tritium....)": the parameter file
  // in the editor, read again whenever it changes.
  void editer_parametres();
  void relire_parametres();

 signals:
  void panneau_visible();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void creer_interface();
  QWidget* creer_panneau_commandes();
  QWidget* creer_entete();
  QWidget* creer_panneau_unite();
  void creer_panneau_progression();
  void creer_menus();
  void creer_menu_langue();
  void creer_menu_options();
  void creer_panneaux_table();
  void creer_panneau_calculs(QVBoxLayout* droite);
  void creer_options();
  void brancher_aide_flottante();
  void repertoire_office();
  void terminer_tableurs();
  void options_affichees();
  void langue_options();
  void langue_panneaux_table();
  void construire_recents();
  void cocher_langue();
  void brancher_session();
  void brancher_lectures();
  void brancher_tableur();
  // Step 13: the workbook buttons only where a spreadsheet link is chosen.
  void appliquer_mode_tableur();
  void montrer_chargement(bool oui, const std::string& chemin);
  void montrer_panneau_unite(const std::string& chemin);
  void traiter_unite();
  void appliquer_options_menus();
  void recalculer_largeur_chemin();

 public:
  // Progress panel, driven by InteractionFenetre.
  void progression_debut(const std::string& titre, int total);
  void progression(int fait, int total, const std::string& remarque);
  void progression_fin();
  // The file label shows the row a calculation is on, the progress panel its name.
  void echantillon_en_cours(int ligne, const std::string& nom);
  QLabel* etiquette_echantillon() const { return progression_echantillon_; }

 private:
  Programme& prg_;
  Interaction& ui_;
  std::unique_ptr<InteractionFenetre> interaction_;
  std::unique_ptr<DiaFile> dia_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ContexteTableur> ctx_tableur_;
  std::unique_ptr<LienTableur> lien_;
  ModeleTable* modele_ = nullptr;
  VueTable* vue_ = nullptr;
  EditionTableau* edition_ = nullptr;
  QStackedWidget* pile_ = nullptr;
  QTextEdit* chargement_ = nullptr;
  EtiquetteCliquable* fichier_ = nullptr;
  QLabel* compte_ = nullptr;
  QLineEdit* lieu_ = nullptr;
  QLineEdit* temperature_ = nullptr;
  QLabel* libelle_tc_ = nullptr;
  QLabel* libelle_degres_ = nullptr;
  QWidget* progression_ = nullptr;
  QLabel* progression_texte_ = nullptr;
  QLabel* progression_remarque_ = nullptr;
  QLabel* progression_echantillon_ = nullptr;
  std::optional<QString> fichier_avant_calcul_;
  qint64 echantillon_affiche_ = 0;
  QPushButton* esc_ = nullptr;
  int gauche_ = 0, colonne_ = 0, ligne_ = 0;
  std::optional<std::size_t> empreinte_;  // the document when a window opened
  void traiter_fichier_attente();
  std::string fichier_attente_;
  QTimer* attente_fichier_ = nullptr;
  std::unique_ptr<TraductionQt> traduction_qt_;
  qint64 progression_depart_ = 0;
  int progression_profondeur_ = 0;  // nested progress: a read's calculation
  qint64 progression_affichee_ = 0;
  bool curseur_attente_ = false;
  QWidget* unite_ = nullptr;
  PanneauPhreeqc* phreeqc_ = nullptr;
  QLabel* unite_titre_ = nullptr;
  QLabel* unite_fichier_ = nullptr;
  QComboBox* unite_choix_ = nullptr;
  QPushButton* unite_traiter_ = nullptr;
  std::string unite_chemin_;
  QVBoxLayout* commandes_ = nullptr;
  QVBoxLayout* boutons_diagrammes_ = nullptr;
  QMenu* menu_fichier_ = nullptr;
  QMenu* menu_rouvrir_ = nullptr;
  QMenu* menu_langue_ = nullptr;
  QMenu* menu_outils_ = nullptr;
  QMenu* menu_options_ = nullptr;
  QMenu* menu_edition_ = nullptr;
  PanneauExtraction* extraction_ = nullptr;
  PanneauExport* export_ = nullptr;
  PanneauCalculs* calculs_ = nullptr;
  Affichage* affichage_ = nullptr;
  AideFlottante* aide_flottante_ = nullptr;
  PanneauCations* cations_ = nullptr;
  QCheckBox* aide_ = nullptr;
  QFileSystemWatcher* surveillance_ = nullptr;
  QMenu* menu_tableur_ = nullptr;
  QMenu* menu_aide_ = nullptr;
  QMenu* menu_manuels_ = nullptr;
  std::array<QAction*, 5> actions_langue_{};
  QAction* action_numeros_ = nullptr;
  QAction* action_editer_ = nullptr;
  std::array<QAction*, 5> recents_fichier_{};
  std::array<QAction*, 5> recents_rouvrir_{};
  QAction* separateur_recents_ = nullptr;
  // Entries whose captions come from the catalogue: the action and its number.
  std::vector<std::pair<QAction*, int>> textes_actions_;
  std::vector<std::pair<QPushButton*, int>> textes_boutons_;
  std::vector<std::pair<QAction*, bool OptionsSession::*>> options_cochees_;
  std::array<QAction*, 3> actions_tableur_{};
};

}  // namespace ionaris
