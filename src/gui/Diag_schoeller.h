#pragma once
// TForm4: the Schoeller-Berkaloff window. It binds its boxes to the stored settings,
// keeps the style grid of the 25 slots in the Document, draws through the
// diagram's traite_canvas, and shows the water under the mouse.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "diagrams/Diag_schoeller.h"
#include "gui/FenetreEaux.h"

namespace ionaris {

class TForm4 : public FenetreEaux {
  Q_OBJECT
 public:
  TForm4(ServicesDiagramme services, LiensEaux liens, QWidget* parent = nullptr);

  void schoeller_graphe(char mode) { graphe(mode); }
  bool lire_reglages(std::string* erreur = nullptr) override;
  ReglagesSchoeller& reglages() { return std::any_cast<ReglagesSchoeller&>(reglages_stockes()); }
  const ResultatSchoeller& dernier_resultat() const { return resultat_; }
  // The boxes, the title and the style grid shown again (after a .dia read).
  void recharger_document() override;
  // Activation: the slots counted over the table.
  void activer() override;
  // Opened from the main window: the title and the style grid taken again first.
  void a_l_ouverture() override {
    recharger_document();
    FenetreEaux::a_l_ouverture();
  }

  // The style grid: a right click on column 0 chooses the colour, on column 2
  // shows the dash styles; F9 copies the current cell downwards.
  void clic_droit_grille(int ligne, int colonne);
  void choisir_style(int code);
  bool recopier_vers_le_bas();
  // The water under the mouse: the information panel and its highlight.
  int montrer_eau(QPoint p);

  QLineEdit* Edit1 = nullptr;  // Max.
  QLineEdit* Edit2 = nullptr;  // Min.
  QLineEdit* Edit3 = nullptr;  // cellule vide (meq)
  QLineEdit* Edit4 = nullptr;  // valeurs lues: max
  QLineEdit* Edit5 = nullptr;  // valeurs lues: min
  QLineEdit* Edit6 = nullptr;  // title
  QLineEdit* Edit7 = nullptr;  // text size
  QLineEdit* Edit8 = nullptr;  // écart
  QCheckBox* CheckBox_vide = nullptr;
  QCheckBox* Titre_CheckBox1 = nullptr;
  QCheckBox* Titre2_CheckBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;  // tirets
  QCheckBox* CheckBox2 = nullptr;  // Gras
  QButtonGroup* RadioGroup2 = nullptr;  // afficher
  QButtonGroup* RadioGroup3 = nullptr;  // colour mode
  QPushButton* Button_fonte = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QListWidget* Style_tirets = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) override;
  void remplir_controles() override { liaisons_.remplir(reglages()); }

 private:
  void creer_reglages();
  QWidget* creer_grille();
  void remplir_grille();
  void cellule_changee(int ligne, int colonne);
  void surligner(int emplacement);

  DiagSchoeller dessin_;
  ResultatSchoeller resultat_;
  bool remplissage_ = false;
  Liaisons<ReglagesSchoeller> liaisons_;
};

}  // namespace ionaris
