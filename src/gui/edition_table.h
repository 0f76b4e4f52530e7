#pragma once
// The editing of the main window's table: the edit modes and value fields, the
// insert, delete, sort, search and navigation buttons, the right click and
// double click on the grid, the keys Delete, F9 and Insert, the conductivity
// copy, the group table with its commands, and the Edit menu with undo and
// redo. The window binds; the core's table editing does the work.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/commandes/edition_table.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

namespace ionaris {

class TForm1;
struct Programme;
class ModeleGroupes;

class EditionTableau : public QObject {
  Q_OBJECT
 public:
  EditionTableau(TForm1& fenetre, Programme& prg, Interaction& ui);
  ~EditionTableau() override;

  // The panel beside the table, the undo entries at the top of the Edit
  // menu, and the hooks into the session.
  QWidget* panneau() const { return panneau_; }
  void creer_menu(QMenu* edition);
  void brancher();
  void appliquer_langue();

  Historique& historique() { return historique_; }
  ContexteEdition& contexte() { return *ctx_; }
  bool mode_global() const;
  void fixer_mode_global(bool oui);
  int groupe_courant() const;
  void fixer_groupe_courant(int g);
  QTableView* vue_groupes() const { return vue_groupes_; }

  void annuler();
  void refaire();
  // Grid row and column of the current cell (row 1 onwards).
  int ligne_courante() const;
  int colonne_courante() const;
  void aller_a(int lig, int col);

  // After a read, a new table: the steps no longer fit it.
  void table_relue();

  // A step was made: the grid and the group table show it, the rows are recalculated.
  void apres_modification(bool lignes_deplacees, const std::vector<int>& lignes);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* creer_panneau();
  QWidget* creer_saisie(QWidget* parent);
  QWidget* creer_boutons(QWidget* parent);
  QWidget* creer_conductivite(QWidget* parent);
  QWidget* creer_groupes(QWidget* parent);
  QWidget* creer_grouper(QWidget* parent);
  void brancher_grille();
  void touche_grille(int touche);
  void clic_droit(const QPoint& p);
  void double_clic(int col, int lig);
  void double_clic_entete(int col);
  // Cell mode keeps n and Nom at the left, the global mode freezes nothing.
  void figer_selon_mode();
  void saisie_globale();
  void rechercher(bool suivant);
  void naviguer(int premiere_visible);
  void recalculer(const std::vector<int>& lignes);
  void montrer_courante();
  void actualiser_menu();
  void apres_retouche(const Retouche& r);
  void appliquer_langue_groupes();
  void ajuster_largeur();
  void commande(const std::function<void()>& f);
  QPushButton* bouton(QWidget* parent, const char* nom, int texte, const std::function<void()>& action);

  TForm1& fenetre_;
  Programme& prg_;
  Interaction& ui_;
  Historique historique_;
  std::unique_ptr<ContexteEdition> ctx_;
  QWidget* panneau_ = nullptr;
  QRadioButton* mode_cellule_ = nullptr;
  QRadioButton* mode_global_ = nullptr;
  QLineEdit* valeur_actuelle_ = nullptr;
  QLineEdit* nouvelle_valeur_ = nullptr;
  QLineEdit* saisie_ = nullptr;
  QLineEdit* recherche_ = nullptr;
  QWidget* conductivite_ = nullptr;
  QComboBox* copie_ = nullptr;
  QComboBox* condition_ = nullptr;
  QTableView* vue_groupes_ = nullptr;
  ModeleGroupes* modele_groupes_ = nullptr;
  QLabel* groupe_ = nullptr;
  QWidget* grouper_ = nullptr;
  QComboBox* selon_ = nullptr;
  QCheckBox* sans_casse_ = nullptr;
  QComboBox* comparaison_ = nullptr;
  QComboBox* cible_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* annuler_ = nullptr;
  QAction* refaire_ = nullptr;
  std::vector<std::pair<QObject*, int>> textes_;
  std::vector<std::pair<QLabel*, int>> etiquettes_;
};

}  // namespace ionaris
