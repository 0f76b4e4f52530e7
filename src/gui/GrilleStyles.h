#pragma once
// The editable view of a style grid (Piper, XY, Riverside/Wilcox): columns 0 and 1
// painted in the group's fill and border colours, right click there for the colour
// dialog, double click toggles the flag columns, F9 copies a cell downwards, the
// mouse shows help in the window's memo, and leaving the grid pushes it to the
// others.

#include <QTableWidget>
#include <functional>
#include <optional>

#include "core/table/GrilleTexte.h"
#include "diagrams/styles_groupe.h"

class QPlainTextEdit;

namespace ionaris {

class Interaction;
class MessageCatalogue;

class GrilleStyles : public QTableWidget {
  Q_OBJECT
 public:
  GrilleStyles(GrilleTexte& grille, Palette& palette, Interaction& ui, const MessageCatalogue& messages,
               QWidget* parent = nullptr);

  // The grid's cells shown again (after a .dia read or a synchronisation).
  void recharger();
  // The first row's column names in the person's language (the grid itself
  // keeps the names the file holds); each time the grid shows.
  void legender();
  // Read-only copy for the group dialog: no editing, whole rows selected.
  void lecture_seule(bool oui);
  QPlainTextEdit* memo = nullptr;  // where the help lines go
  // Asks for a colour; the colour dialog by default (tests replace it).
  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;
  // Leaving the grid: the window pushes it to the other grids.
  std::function<void()> sur_sortie;
  // A colour or a cell changed.
  std::function<void()> sur_modification;

  void clic_droit(int lig, int col);
  void double_clic(int lig, int col);
  bool touche_f9();
  void aide(int col);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void peindre_couleurs();
  void changer(int lig, int col, const std::string& texte);
  GrilleTexte& grille_;
  Palette& palette_;
  Interaction& ui_;
  const MessageCatalogue& messages_;
  bool lecture_seule_ = false;
  bool chargement_ = false;
};

}  // namespace ionaris
