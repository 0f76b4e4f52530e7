#pragma once
// TForm3: the Piper window. It binds its controls to the Piper settings, draws
// through the diagram's traite_canvas, and routes the mouse: panning, the legend
// and label modes, the nearest point with its information panel and triangle, and
// the group dialog.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "diagrams/Diag_piper.h"
#include "diagrams/Diag_piper_souris.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_reglages.h"
#include "gui/pinceau_zone.h"

class QGroupBox;
class QVBoxLayout;
class QLabel;
class QTimer;

namespace ionaris {

class GrilleStyles;
class PanneauTernaire;
class TForm7;
struct Environnement;

// What the Piper window needs besides the common diagram services.
struct LiensPiper {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  const Environnement* env = nullptr;  // the home, for the ternary state files
  char sep = '.';
  TForm7* groupe = nullptr;       // the group dialog
  QWidget* principale = nullptr;  // the main window ("table beside diagram")
  // The main window's title field, read on activation and written from "Titre 2".
  std::function<std::string()> titre_principal;
  std::function<void(const std::string&)> fixer_titre_principal;
  // The table selects a row (right click on a point).
  std::function<void(int ligne)> selectionner_ligne;
};

enum class ModeSouris { dessin, legende, etiquettes, lot };

class TForm3 : public FenetreDiagramme {
  Q_OBJECT
 public:
  TForm3(ServicesDiagramme services, LiensPiper liens, QWidget* parent = nullptr);
  ~TForm3() override;

  // "Valider" and F4: the boxes read, then the drawing in mode 'E'. False (and the
  // conversion message) when a size or angle box does not hold an integer.
  bool valider() override;
  void piper_graphe(char mode) { graphe(mode); }

  // The stored settings the window shows and draws.
  ReglagesPiper& reglages() { return std::any_cast<ReglagesPiper&>(reglages_stockes()); }
  // The saved texts and the style grid shown again (after a .dia read).
  void recharger_document() override;

  // Activation: "Titre 2" from the main window, batch mode off.
  void activer() override;

  // The mouse, in image coordinates.
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) override;
  void souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  ModeSouris mode_souris() const { return mode_souris_; }
  void fixer_mode_souris(ModeSouris m);
  void trianguler(int ligne);
  void clic_droit(QPoint p);
  // The analysis the table shows as current: its triangle drawn (the previous one removed).
  void surligner_analyse(int ligne);
  // The table beside was edited: drawn again a moment later, the current
  // analysis marked.
  void table_editee();
  static constexpr int delai_redessin_ms = 200;
  // `Button7`, once the windows are placed: the table takes input beside the diagram.
  std::function<void()> rendre_la_table;
  void effacer_etiquettes_confirme();
  // "Ternaire": the description file read into the panel (its legends into the
  // style grid); the panel's buttons; the zone commands (0 detect, 1 colour,
  // 2 assign) and the zone editor's mouse (true when the click was its).
  bool lire_ternaire_fichier(const std::string& chemin);
  void ouvrir_ternaire();
  void sauver_ternaire();
  void nouveau_ternaire();
  void roche_carbonatee_testClick(int action);
  // The double click on a zone table column: ascending (Yes), descending (No).
  void trier_table_zones(int colonne);
  bool souris_zones(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  PanneauTernaire* Panel_ternaire = nullptr;

  // The zone painted with Ctrl or in "Affectation par lot" (empty once applied).
  PinceauZone& pinceau() { return pinceau_; }
  // The group dialog in batch mode over the painted zone.
  void ouvrir_groupe_lot(QPoint p);

  // Controls, by the names of the window.
  QComboBox* Choix = nullptr;
  QButtonGroup* RadioGroup3_cations = nullptr;
  QButtonGroup* RadioGroup4_anions = nullptr;
  QCheckBox* CheckBox_no3 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QCheckBox* Titre_CheckBox1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QCheckBox* Titre2_CheckBox1 = nullptr;
  QLineEdit* Titre2_Edit3 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QLineEdit* Edit11 = nullptr;
  QLineEdit* Edit12 = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit13 = nullptr;
  QCheckBox* CheckBox4 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QPushButton* coul_font_Panel3 = nullptr;
  QCheckBox* Legende_CheckBox1 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit8 = nullptr;  // hidden legend origin
  QLineEdit* Edit9 = nullptr;
  QCheckBox* cercles_CheckBox1 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QCheckBox* CheckBox_aire = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* coul_croix_Panel3 = nullptr;
  QCheckBox* Exemple_CheckBox1 = nullptr;
  QCheckBox* Exemple_CheckBox2 = nullptr;
  QPushButton* Button8 = nullptr;  // "Fonte"
  QPushButton* Valider = nullptr;
  QPushButton* Button7 = nullptr;  // table beside the diagram
  QPushButton* Options_groupes = nullptr;
  QPushButton* Tableau = nullptr;
  QPushButton* SpeedButton1 = nullptr;     // "Déplacement du dessin"
  QPushButton* SpeedButton2 = nullptr;     // legend
  QPushButton* SpeedButton3 = nullptr;     // "Déplacement des étiquettes"
  QPushButton* SpeedButton4 = nullptr;     // every label back on its point
  QPushButton* SpeedButton_lot = nullptr;  // "Affectation par lot"
  GrilleStyles* StringGrid2 = nullptr;
  QPlainTextEdit* Memo_aide = nullptr;
  QLabel* Label_x = nullptr;  // hidden logical position
  QLabel* Label_y = nullptr;
  QWidget* Panel_reglages = nullptr;

  // Colour choices (the colour dialog by default; tests replace it).
  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;
  Palette& palette() { return palette_; }

 protected:
  // The captions in the current language, each time the window shows.
  void showEvent(QShowEvent* e) override;
  void remplir_controles() override;
  bool lire_controles(std::string* erreur) override;

 private:
  QWidget* creer_reglages();
  QWidget* creer_titres();
  QWidget* creer_etiquettes();
  QWidget* creer_cercles();
  QWidget* creer_boutons();
  void lier_controles();
  void creer_ternaire(QVBoxLayout* colonne);
  void entrer_ternaire(bool oui);
  void aide_souris();
  void textes_vers_document();
  void choix_sommets_change();
  void mode_change();
  void redessiner_si_valide();
  void montrer_info(QPoint p, const std::string& texte);
  void tableau_a_cote();
  void basculer_options();
  // The table's current row followed, once per selection model.
  void suivre_table();
  // The analysis current in the table, 0 without one.
  int ligne_de_la_table() const;

  // Wide enough for every control of the settings panel, captions included.
  static constexpr int largeur_reglages = 340;

  LiensPiper liens_;
  Liaisons<ReglagesPiper> liaisons_;
  Legendes legendes_;
  Palette palette_;
  ModeSouris mode_souris_ = ModeSouris::dessin;
  bool glisse_ = false;
  bool deplace_ = false;
  PointProche prise_;
  QPoint depart_;
  int triangle_ = 0;  // the row whose triangle is on the screen image
  bool large_ = false;
  QObject* selection_suivie_ = nullptr;
  QTimer* redessin_ = nullptr;
  PinceauZone pinceau_;
  // Painting: Ctrl + a button, or the left button in batch mode.
  bool peint(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) const;
};

}  // namespace ionaris
