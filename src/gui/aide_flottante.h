#pragma once
// The floating help of the main window: the control (or the table column)
// under the mouse gives up to a few lines, written to three fixed help labels
// and, when floating help is on, to a small box near the pointer.

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QWidget;

namespace ionaris {

class AnalysisTable;
class MessageCatalogue;

// The messages of a control, by its object name (empty: none).
std::vector<int> messages_controle(std::string_view nom);

// What the help says of table column `col`: `groupe` and `legende` are the
// current group's, `c0` the initial tritium of the parameters.
struct ContexteAideColonne {
  const AnalysisTable& table;
  const MessageCatalogue& messages;
  int groupe = 1;
  std::string legende;
  double c0 = 8.1;
  // The "Log(K(25))" of a named constant of the constants window (empty: not shown).
  std::function<std::string(std::string_view)> log_k25;
};
std::vector<std::string> aide_colonne(const ContexteAideColonne& ctx, int col);

// The five activity models, each with its formula for log γ.
std::vector<std::string> formules_activite();

class AideFlottante : public QObject {
  Q_OBJECT
 public:
  // Watches the descendants of `fenetre`; `active` says whether the box is
  // shown; `lignes_speciales` answers for the widgets whose help depends on
  // the point (the table, the group table), nothing when it does not apply.
  AideFlottante(QWidget& fenetre, const MessageCatalogue& messages, std::function<bool()> active);
  ~AideFlottante() override;

  QWidget* panneau() const { return panneau_; }
  std::function<bool(QWidget* w, QPoint p, std::vector<std::string>& lignes)> lignes_speciales;
  // Writes the lines to the labels and shows (or hides) the box at `global`.
  void montrer(const std::vector<std::string>& lignes, QPoint global);
  // Empties the labels and hides the box (a new language: no line of the old one stays).
  void effacer();
  QWidget* bulle() const;
  const std::array<QLabel*, 3>& etiquettes() const { return etiquettes_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  std::vector<std::string> lignes_du_controle(QWidget* w) const;
  QWidget& fenetre_;
  const MessageCatalogue& messages_;
  std::function<bool()> active_;
  QWidget* panneau_;
  std::array<QLabel*, 3> etiquettes_{};
  QLabel* bulle_;
};

}  // namespace ionaris
