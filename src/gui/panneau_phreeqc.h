#pragma once
// The PHREEQC panel of the main window: the two output choices and "Traiter ",
// shown over the table; and the commands that lead to it (the "Phreeq" button
// and menu entry, the right click on one analysis, the list files).

#include <QFrame>

#include "core/commandes/phreeqc.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace ionaris {

class TForm1;
struct Programme;

class PanneauPhreeqc : public QFrame {
  Q_OBJECT
 public:
  PanneauPhreeqc(Programme& programme, TForm1& fenetre);

  // "Phreeq" and "envoi vers Phreeq": the console program (this panel) or the front end.
  void envoi_vers_phreeq();
  // "Traiter ": every analysis marked in the "Phreeq" column.
  void traiter();
  // The right click on one analysis: that analysis alone, whatever its cell.
  ResultatPhreeqc envoyer_analyse_phreeqc(int ligne);
  // Centred over the window; at the top in the minimum display.
  void montrer(bool affichage_minimum);

  // The Edition entries: the list files in the text editor, the front end's file.
  void editer_liste(const char* fichier);
  void repertoire_winphreeqc();

  void appliquer_langue();
  SortiePhreeqc choix() const;

 private:
  ResultatPhreeqc lancer(char mode, int premiere, int derniere);
  void afficher_programme();

  Programme& prg_;
  TForm1& fenetre_;
  QLabel* titre_ = nullptr;
  QRadioButton* presse_papier_ = nullptr;
  QRadioButton* fichiers_ = nullptr;
  QLabel* programme_ = nullptr;
  QLabel* base_ = nullptr;
  QPushButton* traiter_ = nullptr;
  QPushButton* fermer_ = nullptr;
};

}  // namespace ionaris
