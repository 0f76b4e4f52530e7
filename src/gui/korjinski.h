#pragma once
// TForm8: the Korjinski window. It binds its controls to the Korjinski settings
// (axes, fixed quantity, temperature, resolution, titles, the mineral table),
// draws through the diagram's traite_canvas, and routes the mouse: a right click
// writes the name of the stable mineral, left clicks measure a line.

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

#include "diagrams/korjinski.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_reglages.h"

namespace ionaris {

class ModeleGrille;
struct Environnement;

// What the Korjinski window needs besides the common diagram services.
struct LiensKorjinski {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  const Environnement* env = nullptr;  // the home, where mineral tables go without a document
  char sep = '.';
};

class TForm8 : public FenetreDiagramme {
  Q_OBJECT
 public:
  TForm8(ServicesDiagramme services, LiensKorjinski liens, QWidget* parent = nullptr);
  ~TForm8() override;

  ReglagesKorjinski& reglages() { return std::any_cast<ReglagesKorjinski&>(reglages_stockes()); }
  void Korjinski_graphe(char mode) { graphe(mode); }
  // The drawing, the minima and maxima read written into the axis grid, and the
  // unknown groups told once per drawing on the screen.
  void traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) override;
  void graphe(char mode) override;
  void appliquer_langue() override;

  // "Enregistrer" and "Charger" of the mineral table.
  void enregistrer_table();
  void charger_table();
  // The table's header clicked: sorted by that column.
  void trier(int colonne);
  // A double click on a "(x)" cell: taking part or not (leaving also clears "X", "Y").
  void basculer_pris(int ligne);
  // The mouse, in image coordinates.
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) override;
  void souris_relachee(QPoint, Qt::MouseButton, Qt::KeyboardModifiers) override {}
  const std::string& texte_mesure() const { return texte_mesure_; }

  // Controls, by the names of the window.
  QComboBox* ComboBox_x = nullptr;
  QComboBox* ComboBox_y = nullptr;
  QComboBox* ComboBox_z = nullptr;
  QLineEdit* Edit_titre_x = nullptr;
  QLineEdit* Edit_titre_y = nullptr;
  QTableView* StringGrid_axes = nullptr;
  QLineEdit* Edit_z = nullptr;
  QLineEdit* Edit_increment = nullptr;
  QPushButton* Button_plus = nullptr;
  QPushButton* Button_moins = nullptr;
  QButtonGroup* RadioGroup_temperature = nullptr;
  QLineEdit* Edit_resolution = nullptr;
  QLineEdit* Edit_titre = nullptr;
  QPushButton* Button_fonte = nullptr;
  QLineEdit* Edit_taille_noms = nullptr;
  QLineEdit* Edit_taille = nullptr;
  QPushButton* Panel_couleur = nullptr;
  QButtonGroup* RadioGroup_afficher = nullptr;
  QPushButton* Valider = nullptr;
  QPushButton* Tableau = nullptr;
  QPushButton* Quitter = nullptr;
  QPushButton* Enregistrer = nullptr;
  QPushButton* Charger = nullptr;
  QPushButton* Aide = nullptr;
  QPushButton* fleches[4] = {};  // left, right, up, down
  QTableView* StringGrid_mineraux = nullptr;
  QLabel* Label_fichier = nullptr;
  QLabel* Label_mesure = nullptr;
  QLabel* Label_souris = nullptr;
  QPlainTextEdit* Memo_aide = nullptr;

  // Colour and file choices (dialogs by default; tests replace them).
  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;
  std::function<std::string(const std::string& titre, const std::string& dossier)> fichier_a_ouvrir;
  std::function<std::string(const std::string& titre, const std::string& dossier)> fichier_a_ecrire;

 protected:
  void remplir_controles() override;
  bool lire_controles(std::string* erreur) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QWidget* creer_reglages();
  QWidget* creer_axes();
  QWidget* creer_textes();
  QWidget* creer_mineraux();
  QWidget* creer_boutons();
  void choisir_axe(QComboBox* liste, QLineEdit* titre);
  void redessiner();
  void deplacer(SensKorjinski s);
  std::string dossier_tables() const;

  LiensKorjinski liens_;
  Liaisons<ReglagesKorjinski> liaisons_;
  ModeleGrille* modele_axes_ = nullptr;
  ModeleGrille* modele_mineraux_ = nullptr;
  std::vector<std::pair<std::function<void(const QString&)>, int>> legendes_;
  std::optional<std::pair<double, double>> m1_;  // the first point of a measuring line
  std::string texte_mesure_;
};

}  // namespace ionaris
