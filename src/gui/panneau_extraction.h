#pragma once
// The "Extraire" panel of the main window: minimum and maximum, or mean and
// standard deviation, of the marked columns over every analysis or per group
// ("Calcul ->"), and one column laid out with one column per group ("Extraire ->").

#include <QFrame>

#include "gui/panneaux_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ionaris {

struct ReglagesStatistiques;
struct ResultatTexte;

class PanneauExtraction : public QFrame {
  Q_OBJECT
 public:
  PanneauExtraction(ContextePanneaux contexte, QWidget* parent);

  // Shown centred on its parent with the table's current columns, or hidden.
  void ouvrir();
  void appliquer_langue();

  void calculer();  // "Calcul ->"
  void extraire();  // "Extraire ->"

  GrilleCoches* coches = nullptr;
  QRadioButton* mini_maxi = nullptr;
  QRadioButton* moyenne = nullptr;
  QRadioButton* ensemble = nullptr;
  QRadioButton* par_groupe = nullptr;
  QCheckBox* precision = nullptr;
  QLineEdit* largeur = nullptr;
  QLineEdit* decimales = nullptr;
  QComboBox* colonne = nullptr;
  QComboBox* valeur = nullptr;
  QLabel* avancement = nullptr;
  QPushButton* bouton_calcul = nullptr;
  QPushButton* bouton_extraire = nullptr;
  QPushButton* bouton_decocher = nullptr;
  QPushButton* bouton_retour = nullptr;

 private:
  ReglagesStatistiques reglages() const;
  void publier(const ResultatTexte& r, const char* fichier);
  ContextePanneaux ctx_;
  std::vector<std::pair<QWidget*, int>> textes_;
};

}  // namespace ionaris
