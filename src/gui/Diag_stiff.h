#pragma once
// TForm5: the Stiff window. Its boxes bound to the settings, its four colours kept
// in the Document, the page format, "Zoom tout", and the graph papers.

#include <QLabel>

#include "diagrams/Diag_stiff.h"
#include "gui/FenetreEaux.h"

namespace ionaris {

class TForm5 : public FenetreEaux {
  Q_OBJECT
 public:
  TForm5(ServicesDiagramme services, LiensEaux liens, QWidget* parent = nullptr);

  void stiff_graphe(char mode) { graphe(mode); }
  bool lire_reglages(std::string* erreur = nullptr) override;
  ReglagesStiff& reglages() { return std::any_cast<ReglagesStiff&>(reglages_stockes()); }
  const ResultatStiff& dernier_resultat() const { return resultat_; }
  // The boxes, the title and the four colours of the document shown again.
  void recharger_document() override;
  // Activation: the slots counted, the page format applied again.
  void activer() override;
  bool page_carree() const override { return false; }
  void format_a4_RadioGroup1Click();
  void Button_zoom_toutClick();
  // "Grilles": the paper panel shown or hidden; the window draws the paper while it shows.
  void basculer_grilles();

  QLineEdit* Edit1 = nullptr;   // names size
  QLineEdit* Edit2 = nullptr;   // Max (meq)
  QLineEdit* Edit3 = nullptr;   // Pas (meq)
  QLineEdit* Edit4 = nullptr;   // distance entre polygone
  QLineEdit* Edit5 = nullptr;   // valeurs lues
  QLineEdit* Edit6 = nullptr;   // title
  QLineEdit* Edit7 = nullptr;   // title size
  QLineEdit* Edit8 = nullptr;   // Interligne
  QLineEdit* Edit9 = nullptr;   // épaisseur
  QLineEdit* Edit10 = nullptr;  // Taille (Na+..
  QLineEdit* Edit11 = nullptr;  // épaisseur du trait
  QLineEdit* Edit12 = nullptr;  // interligne des noms
  QLineEdit* Edit13 = nullptr;  // eaux maximum pour la 1ère colonne
  QLineEdit* Edit14 = nullptr;  // multiple (pour 1 mm)
  QLineEdit* Edit15 = nullptr;  // diviseur (selon l'imprimante)
  QPushButton* coul_panels[4] = {};
  QPushButton* Panel_color_1 = nullptr;
  QPushButton* Panel_color_gras = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;  // colour mode
  QButtonGroup* RadioGroup2 = nullptr;  // afficher
  QButtonGroup* RadioGroup3 = nullptr;  // title alignment
  QButtonGroup* RadioGroup4 = nullptr;  // paper
  QButtonGroup* Format = nullptr;
  QCheckBox* Titre_CheckBox1 = nullptr;
  QCheckBox* CheckBox2 = nullptr;  // Gras
  QCheckBox* Titre2_CheckBox1 = nullptr;
  QCheckBox* CheckBox10 = nullptr;  // Transparent
  QCheckBox* CheckBox_af_que_polygone = nullptr;
  QCheckBox* une_seule_zone_CheckBox = nullptr;
  QPushButton* Button_fonte = nullptr;
  QPushButton* Button_zoom_tout = nullptr;
  QPushButton* Button_grilles = nullptr;
  QWidget* Panel_grilles = nullptr;

 protected:
  void dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) override;
  void remplir_controles() override { liaisons_.remplir(reglages()); }

 private:
  void creer_reglages();
  QWidget* creer_grilles();
  QWidget* creer_couleurs();
  void lier();

  DiagStiff dessin_;
  ResultatStiff resultat_;
  Palette palette_;
  Liaisons<ReglagesStiff> liaisons_;
};

}  // namespace ionaris
