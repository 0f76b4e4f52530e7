#pragma once
// TForm2: the XY window. Its side panel is bound to the XY settings of the
// diagram registry and to the grids the .dia file keeps; it draws the registry's
// entry from the stored settings, keeps what the drawing gave back, and routes
// the mouse: the five modes, the nearest point with its information box, the
// group dialog, the free segment and text positions.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>

#include "diagrams/Diag_XY.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_reglages.h"
#include "gui/pinceau_zone.h"

class QGridLayout;
class QGroupBox;

namespace ionaris {

class GrilleStyles;
class ModeleGrille;
class TForm7;

struct LiensXY {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  char sep = '.';
  TForm7* groupe = nullptr;
  std::function<void(int ligne)> selectionner_ligne;  // right click: the table's current row
  std::function<double()> coefficient_tds;            // the calculation's TDS/conductivity factor
  std::function<void()> fermee;                       // hidden: the main window enabled again
  std::function<void()> retour_statistiques;          // opened from the correlation window
};

enum class ModeSourisXY { dessin, legende, etiquettes, remise, lot };

class TForm2 : public FenetreDiagramme {
  Q_OBJECT
 public:
  TForm2(ServicesDiagramme services, LiensXY liens, QWidget* parent = nullptr);
  ~TForm2() override;

  void XY_graphe(char mode);
  // "Valider" and F4: the boxes read, the saved settings written to the document,
  // row 6 brought up to date, the drawing.
  bool valider() override;
  // The boxes into the stored settings; false (and the message) when one does not read.
  bool lire_reglages(std::string* erreur = nullptr) { return lire_controles(erreur); }
  // The window's settings: those the program's registry keeps for "XY".
  ReglagesXY& reglages() { return std::any_cast<ReglagesXY&>(reglages_stockes()); }
  // The XY commands (zoom, regression, classes) over the document and the settings.
  DiagXY commandes();
  // Symbols drawn by the last screen drawing.
  int points_dessines() const { return dessines_; }
  void dessin_fait(char mode, const ResultatDessin& r) override;

  // The column lists filled for the current table; X = "Ca", Y = "HCO3".
  void init_comboBox12_liste1();
  // After a .dia read: the saved choices, titles and grids shown again.
  void recharger_document() override;
  void choisir_x(const std::string& nom);
  void choisir_y(const std::string& nom);
  void zoom_tout();
  void y_sur_n();
  void x_sur_n();
  void y_sur_x();
  // The main window's presets.
  void preset_durov();
  void preset_chadha();
  void premiere_ouverture();
  // Opened by its main-window button: the first columns, then the drawing.
  void a_l_ouverture() override;
  void activer() override;
  // "Tableau", Escape and closing: back to the main window, the page and the mouse reset.
  void fermer_fenetre();
  void appliquer_langue() override;

  // --- mouse ---
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) override;
  void souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  ModeSourisXY mode_souris() const { return mode_souris_; }
  void fixer_mode_souris(ModeSourisXY m);
  void clic_droit(QPoint p);
  void aide(int ligne1, int ligne2, int ligne3);
  // The batch zone: one dot painted at a mouse position (the shared brush by
  // default; tests may count the calls). Which analyses are in the zone is decided
  // from their logical points, not from the picture.
  std::function<void(FenetreDiagramme&, QPoint)> colorer_zone_groupe;
  bool zone_commencee() const { return zone_commencee_; }
  Couleur couleur_reperage{255, 0, 255};
  PinceauZone& pinceau() { return pinceau_; }

  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;

  // --- controls ---
  QPushButton *Valider = nullptr, *Tableau = nullptr, *Statistiques = nullptr, *Quitter = nullptr;
  QPushButton *Button_zoom_tout = nullptr, *Bouton_X = nullptr, *Bouton_Y = nullptr;
  QPushButton *Y_n = nullptr, *X_n = nullptr, *Y_X = nullptr;
  QComboBox *ComboBox_X = nullptr, *ComboBox_Y = nullptr;
  QComboBox *Unite_X = nullptr, *Unite_Y = nullptr;
  QLineEdit *Edit_X = nullptr, *Edit_Y = nullptr;
  QButtonGroup* RadioGroup_unites = nullptr;
  QLabel* Label_unite = nullptr;
  QTableView* Grille_echelles = nullptr;
  QCheckBox* Titre = nullptr;
  QLineEdit *Edit_titre = nullptr, *Edit_taille_titre = nullptr;
  QCheckBox* Gras = nullptr;
  QPushButton* Couleur_texte = nullptr;
  QButtonGroup* RadioGroup_afficher = nullptr;
  QLineEdit *Edit_taille_etiquette = nullptr, *Edit_angle = nullptr;
  QCheckBox* Forcer_couleur = nullptr;
  QPushButton* Couleur_etiquette = nullptr;
  QCheckBox* Legende = nullptr;
  QLineEdit *Edit_taille_legende = nullptr, *Edit_legende_x = nullptr, *Edit_legende_y = nullptr;
  QCheckBox *Couleur_groupe = nullptr, *Unites = nullptr, *Eviter = nullptr;
  QLineEdit* Edit_epaisseur = nullptr;
  QCheckBox *Abs_X = nullptr, *Abs_Y = nullptr, *Log_X = nullptr, *Log_Y = nullptr;
  QButtonGroup* RadioGroup_couleur = nullptr;
  QPushButton *Couleur_grille = nullptr, *Couleur_graduations = nullptr, *Couleur_axes = nullptr,
              *Couleur_valeurs = nullptr;
  QPushButton* Fonte = nullptr;
  QCheckBox* Histogramme = nullptr;
  QComboBox* Isotopes = nullptr;
  QCheckBox* Bissectrice = nullptr;
  QPushButton *Barre_options = nullptr, *Barre_droites = nullptr, *Barre_isotopes = nullptr,
              *Barre_regression = nullptr, *Barre_frequences = nullptr;
  QWidget *Panneau_options = nullptr, *Panneau_droites = nullptr, *Panneau_isotopes = nullptr,
          *Panneau_regression = nullptr, *Panneau_frequences = nullptr;
  // options
  QCheckBox* Lignes = nullptr;
  QLineEdit* Edit_epaisseur_lignes = nullptr;
  QCheckBox* Ronds = nullptr;
  GrilleStyles* Grille_styles = nullptr;
  // lines
  QTableView* Grille_droites = nullptr;
  QCheckBox *Positionner_textes = nullptr, *Positionner_ligne = nullptr, *Segment = nullptr;
  QLabel* Equation_segment = nullptr;
  // isotopes and relation
  QCheckBox* Ligne6 = nullptr;
  QLineEdit *Edit_A = nullptr, *Edit_B = nullptr, *Edit_ep6 = nullptr, *Edit_texte6 = nullptr,
            *Edit_angle6 = nullptr, *Edit_bande = nullptr;
  QPushButton *Couleur6 = nullptr, *Couleur_bande = nullptr;
  QCheckBox *Texte6 = nullptr, *Relation = nullptr;
  QLabel* Aide_locale = nullptr;
  // regression
  QLineEdit *Edit_groupe_reg = nullptr, *Edit_titre_reg = nullptr, *Edit_ligne_reg = nullptr;
  QCheckBox *Groupe_reg = nullptr, *Tous_reg = nullptr, *Afficher_reg = nullptr, *Titre_reg = nullptr;
  QPushButton* Valider_reg = nullptr;
  QLabel *Resultat_n = nullptr, *Resultat_modele = nullptr, *Resultat_r2 = nullptr,
         *Resultat_colonnes = nullptr;
  // frequencies
  QLineEdit *Edit_classes = nullptr, *Edit_cotes = nullptr, *Edit_taille_freq = nullptr,
            *Edit_groupe_freq = nullptr;
  QButtonGroup* RadioGroup_cumul = nullptr;
  QCheckBox *Groupe_freq = nullptr, *Tous_freq = nullptr;
  QPushButton *Calcul = nullptr, *Fond_freq = nullptr, *Bord_freq = nullptr;
  QLabel* Resultat_freq = nullptr;
  // modes, help and status
  QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
              *SpeedButton4 = nullptr, *SpeedButton_lot = nullptr;
  QPlainTextEdit* Memo_aide = nullptr;
  QLabel *Statut_points = nullptr, *Statut_x = nullptr, *Statut_y = nullptr;

 protected:
  void remplir_controles() override;
  bool lire_controles(std::string* erreur) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  QWidget* creer_panneau();
  QWidget* creer_colonnes();
  QWidget* creer_affichage();
  QWidget* creer_couleurs();
  QWidget* creer_modes();
  QWidget* creer_options();
  QWidget* creer_droites();
  QWidget* creer_isotopes();
  QWidget* creer_regression();
  QWidget* creer_frequences();
  // A colour swatch; a click asks for the colour of the settings' field.
  QPushButton* pastille(const char* nom, std::function<Couleur&()> champ, bool redessiner = true);
  // Every box, check box and radio group tied to its field of the settings.
  void lier_controles();
  // A bar on the side panel and the hidden panel it shows, in its colour, with a
  // close button: the panel's layout.
  QGridLayout* barre_panneau(QWidget*& conteneur, QPushButton*& barre, const char* nom, int texte,
                             QWidget*& panneau, QColor couleur, QPushButton*& fermer);
  void basculer(QPushButton* barre, QWidget* panneau, bool* drapeau);
  void montrer_panneau_isotopes(bool oui);
  void montrer_resultat();
  void montrer_info(QPoint p, const std::string& texte, bool lot);
  void unites_changees();
  void relation_changee();
  void ligne6_changee();
  void calculer_regression();
  void calcul_frequences();
  void redessiner_si_peu();
  // The settings, changed by a command, written to the document and shown.
  void montrer_reglages();
  void clic_segment(QPoint logique, bool debut);
  void clic_texte(QPoint logique);
  // A caption by message number, set now and again at each change of language.
  template <class W>
  W* legende(W* w, int n);
  std::vector<std::pair<std::function<void(const QString&)>, int>> legendes_;

  LiensXY liens_;
  Palette palette_;
  Liaisons<ReglagesXY> liaisons_;
  Liaisons<ReglagesLigne6> liaisons_ligne6_;
  Liaisons<ReglagesRegression> liaisons_regression_;
  Liaisons<ReglagesFrequences> liaisons_frequences_;
  int dessines_ = 0;
  std::vector<int> tracees_;  // rows drawn by the last screen drawing
  std::unique_ptr<ModeleGrille> modele_echelles_, modele_droites_;
  ModeSourisXY mode_souris_ = ModeSourisXY::dessin;
  bool glisse_ = false;
  bool zone_commencee_ = false;
  PinceauZone pinceau_;
  int prise_ = 0;  // the row whose label is being dragged
  QPoint depart_, dernier_;
  std::string indices_choisis_[2];  // the last X and Y columns chosen by the user
  bool touche_echelles_ = false;
};

template <class W>
W* TForm2::legende(W* w, int n) {
  auto poser = [w](const QString& t) {
    if constexpr (requires { w->setTitle(t); })
      w->setTitle(t);
    else
      w->setText(t);
  };
  legendes_.emplace_back(poser, n);
  poser(QString::fromStdString(texte(n)));
  return w;
}

}  // namespace ionaris
