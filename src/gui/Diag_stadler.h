#pragma once
// TForm11: the Stabler window, on the waters of the Stiff slots. Nothing of it is
// saved in the .dia file.

#include <QComboBox>

#include "diagrams/Diag_stadler.h"
#include "gui/FenetreEaux.h"

namespace ionaris {

class TForm11 : public FenetreEaux {
  Q_OBJECT
 public:
  TForm11(ServicesDiagramme services, LiensEaux liens, QWidget* parent = nullptr);

  void stadler_graphe(char mode) { graphe(mode); }
  bool lire_reglages(std::string* erreur = nullptr) override;
  ReglagesStabler& reglages() { return std::any_cast<ReglagesStabler&>(reglages_stockes()); }
  const ResultatStabler& dernier_resultat() const { return resultat_; }
  // The alkalinity column list from the table header ("HCO3" chosen when present).
  void remplir_colonnes();
  void activer() override;
  bool page_carree() const override { return false; }
  void format_a4_RadioGroup1Click();
  // A swatch: left click its fill, right click the colour of its label.
  void choisir_couleur_segment(int ion, bool texte);

  QLineEdit* Edit1 = nullptr;  // name size
  QLineEdit* Edit2 = nullptr;  // alkalinity text
  QLineEdit* Edit4 = nullptr;  // Hauteur d'un élément
  QLineEdit* Edit6 = nullptr;  // title
  QLineEdit* Edit7 = nullptr;  // title size
  QCheckBox* Titre_CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;  // Gras
  QCheckBox* Titre2_CheckBox1 = nullptr;  // "Stabler"
  QCheckBox* CheckBox_exterieur = nullptr;
  QButtonGroup* RadioGroup2 = nullptr;
  QButtonGroup* RadioGroup3 = nullptr;
  QButtonGroup* Format = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* coul_4_Panel = nullptr;
  QPushButton* pastilles[nb_ions_stabler] = {};
  QPushButton* Button_fonte = nullptr;

 protected:
  void dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) override;
  void remplir_controles() override { liaisons_.remplir(reglages()); }

 private:
  void creer_reglages();
  void lier();
  QWidget* creer_pastilles();
  void peindre(int ion);

  DiagStabler dessin_;
  ResultatStabler resultat_;
  Liaisons<ReglagesStabler> liaisons_;
};

}  // namespace ionaris
