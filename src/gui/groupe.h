#pragma once
// TForm7: the group dialog. The Piper, XY and Riverside/Wilcox windows open it to
// give a clicked point, or every point of a drawn zone, a group from the style grid,
// or to show or hide its label.

#include <QDialog>
#include <QLabel>
#include <functional>
#include <string>

#include "diagrams/groupe_choix.h"

class QGroupBox;
class QPushButton;

namespace ionaris {

class AnalysisTable;
class GrilleStyles;
class Interaction;
class MessageCatalogue;

class TForm7 : public QDialog {
  Q_OBJECT
 public:
  TForm7(AnalysisTable& table, Interaction& ui, const MessageCatalogue& messages, QWidget* parent = nullptr);

  // Set by the calling window before it shows the dialog.
  ChoixGroupe choix;
  DansZone dans_zone = [](int) { return false; };
  // Closing redraws the calling window ("Valider").
  std::function<void()> redessiner_appelant;

  // The dialog's own read-only copy of the calling window's style grid, and the
  // palette it is painted with.
  void fixer_grille(const GrilleTexte& styles, const Palette& palette);
  // What showing does: the captions in the current language, the labels, the
  // grid copy, the selected row.
  void activer();
  void appliquer_langue();
  void ouvrir();  // activer, then modal

  void valider_groupe();
  void valider_sigle(bool afficher);
  int ligne_choisie() const;
  void choisir_ligne(int lig);

  QLabel* etiquette_n = nullptr;
  QLabel* etiquette_nom = nullptr;
  QLabel* etiquette_groupe = nullptr;
  QLabel* Label_Form = nullptr;
  QLabel* repere_crt = nullptr;
  QLabel* repere_Label = nullptr;
  GrilleStyles* grille = nullptr;
  QPushButton *ok = nullptr, *annuler = nullptr, *afficher = nullptr, *effacer = nullptr, *annuler_sigle = nullptr;
  QGroupBox* sigle = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void done(int r) override;

 private:
  AnalysisTable& table_;
  Interaction& ui_;
  const MessageCatalogue& messages_;
  GrilleTexte styles_;
  Palette palette_ = palette_defaut();
};

}  // namespace ionaris
