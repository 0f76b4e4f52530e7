#pragma once
// What the panels over the analysis table (statistics, export) share: the
// program's data, the session, and a few things only the main window knows.

#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/commandes/exports.h"

class QComboBox;

namespace ionaris {

class MessageCatalogue;
class AnalysisTable;
struct Programme;
class Session;
class Interaction;

struct ContextePanneaux {
  Programme& prg;
  Session& session;
  Interaction& ui;
  std::function<std::string()> libelle_fichier;  // the text of the file label
  std::function<SelectionTable()> selection;      // the mouse selection of the table
};

// A one-row grid of marks under the table's column names: a click toggles the
// mark "  x" of a column that may be marked.
class GrilleCoches : public QTableWidget {
  Q_OBJECT
 public:
  explicit GrilleCoches(QWidget* parent = nullptr);
  // Names copied from the table; the marks of columns that keep their name stay.
  void fixer_noms(const std::vector<std::string>& noms);
  std::function<bool(int colonne)> cochable = [](int) { return true; };
  std::vector<bool> coches() const;
  void fixer_coches(const std::vector<bool>& c);
  void tout_decocher();
  int nb_coches() const;
 signals:
  void coche_changee();

 private:
  void basculer(int colonne);
};

// The column names of the table, in order.
std::vector<std::string> noms_colonnes(const AnalysisTable& table);
// Captions of buttons and labels from message numbers.
void appliquer_textes(const std::vector<std::pair<QWidget*, int>>& textes, const MessageCatalogue& messages);
// A panel shown over the middle of its parent, as wide as it needs (within the parent).
void montrer_au_centre(QWidget& panneau);

// Captions of a combo box from message numbers, keeping the chosen entry.
void remplir_choix(QComboBox* choix, const MessageCatalogue& messages, const std::vector<int>& numeros);

}  // namespace ionaris
