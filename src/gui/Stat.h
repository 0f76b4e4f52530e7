#pragma once
// TFormStat: the correlation window. The matrix of r (or R²) between the numeric
// columns of the analyses flagged for statistics, marks for a partial export,
// and the XY diagram of any pair.

#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/commandes/correlation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ionaris {

struct Programme;
class Interaction;

class TFormStat : public QWidget {
  Q_OBJECT
 public:
  TFormStat(Programme& prg, Interaction& ui, QWidget* parent = nullptr);

  void appliquer_langue();
  // What opening does: the names of the variables, the matrix left as it was
  // when the columns have not changed.
  void activer();
  void calculer();
  // "Presse papier": the whole matrix, or the marked columns, into
  // "presse_papier.txt", the clipboard and the text editor.
  void exporter();
  void diagonale_a_un();
  // A click in the matrix: a mark in the first data row, the pair's names.
  void cliquer(int ligne, int colonne);
  void defiler(int pas);

  ReglagesCorrelation reglages() const;
  const MatriceCorrelation& matrice() const { return matrice_; }
  std::string nom_x() const { return x_; }
  std::string nom_y() const { return y_; }

  // Set by the program: leaving for the table, quitting, the XY diagram of a
  // pair, and where the export file goes.
  std::function<void()> retour_tableau;
  std::function<void()> quitter;
  std::function<void(const std::string& x, const std::string& y)> ouvrir_xy;
  std::function<std::string()> dossier_export;

  QTableWidget* grille = nullptr;
  QLineEdit *coef_min = nullptr, *balance_max = nullptr, *groupe = nullptr;
  QComboBox* type = nullptr;
  QCheckBox* triangulaire = nullptr;
  QPushButton *calcul = nullptr, *presse_papier = nullptr, *diagonale = nullptr, *aide = nullptr,
              *binaire = nullptr, *retour = nullptr, *tableau = nullptr, *quitter_bouton = nullptr,
              *arriere = nullptr, *avant = nullptr;
  QLabel *etiquette_x = nullptr, *etiquette_y = nullptr, *resume = nullptr, *texte_aide = nullptr;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void afficher_matrice();
  void colorer();
  void partir();
  std::string m(int n) const;

  Programme& prg_;
  Interaction& ui_;
  MatriceCorrelation matrice_;
  std::string x_, y_;
  int ligne_courante_ = -1, colonne_courante_ = -1;
  std::vector<std::pair<QWidget*, int>> textes_;
  std::vector<QLabel*> libelles_;
};

}  // namespace ionaris
