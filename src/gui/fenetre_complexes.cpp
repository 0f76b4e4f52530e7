/*
 * Builds a dialog that lists the ion pair species in a read-through grid, prepared as text for one
 * temperature when the window is made, under a line that names their source and number.
 */
#include "gui/fenetre_complexes.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "core/chimie/paires_ions.h"
#include "gui/ModeleGrille.h"
#include "gui/liaisons_reglages.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

// The temperature comes in degrees Celsius and the grid is made in kelvins: 25 becomes 298.15.
FenetreComplexes::FenetreComplexes(const BaseComplexes& base, double t_celsius,
                                   const MessageCatalogue& c, char sep, QWidget* parent)
    : QDialog(parent), grille_(grille_complexes(base, t_celsius + 273.15, sep)) {
  setObjectName("Form_paires_ions");
  setWindowTitle(qs(c.message(texte::paires_titre)));
  // Column first, then row: these two headings go into row 0, in columns 0 and 1.
  grille_.ecrire(0, 0, c.message(texte::paires_espece));
  grille_.ecrire(1, 0, c.message(texte::paires_reaction));
  const std::string source = base.origine().empty() ? c.message(texte::paires_integrees) : base.origine();
  // The heading row is not a species, so a grid of 61 rows announces 60.
  origine_ = new QLabel(qs(c.message(texte::paires_source) + " " + source + "  —  " +
                           std::to_string(grille_.nb_lignes() - 1) + " " + c.message(texte::paires_en_usage)),
                        this);
  origine_->setObjectName("Label_origine");
  auto* table = new QTableView(this);
  table->setObjectName("Grid_complexes");
  table->setModel(new ModeleGrille(grille_, this));
  table->verticalHeader()->setDefaultSectionSize(18);
  table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  auto* l = new QVBoxLayout(this);
  l->addWidget(origine_);
  l->addWidget(table, 1);
  resize(820, 600);
}

}  // namespace ionaris
