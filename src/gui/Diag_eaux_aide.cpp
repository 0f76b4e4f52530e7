// TForm1: the floating help, the table columns and the group table answering
// by the point under the mouse.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "core/base/cellules.h"
#include "core/chimie/TableEquilibre.h"
#include "gui/Diag_eaux.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/aide_flottante.h"
#include "gui/edition_table.h"
#include "gui/textes_edition_fenetre.h"

namespace ionaris {

// Must run once the table, the editing panel and the floating help exist. The combo box is found
// by name, and without it only the formulas are left out.
void TForm1::brancher_aide_flottante() {
  // Choosing an activity model shows the five formulas.
  if (auto* approximation = findChild<QComboBox*>("ComboBox_approximation"))
    connect(approximation, &QComboBox::activated, this, [this, approximation] {
      aide_flottante_->montrer(formules_activite(), approximation->mapToGlobal(QPoint(0, 0)));
    });
  QTableView* groupes = edition_->vue_groupes();
  // Mouse events reach a table's viewport, not the view itself, and without tracking moves are
  // reported only while a button is held.
  for (QWidget* w : {vue_->viewport(), vue_->colonnes_figees()->viewport(), groupes->viewport()})
    w->setMouseTracking(true);
  aide_flottante_->lignes_speciales = [this, groupes](QWidget* w, QPoint p, std::vector<std::string>& lignes) {
    const int g = edition_->groupe_courant();
    const std::string legende = prg_.doc.groupes.cellule(1, g);
    if (w == groupes->viewport()) {
      // Columns other than 0 and 1 leave the lines as received. For group 3 with the legend
      // "Puits", column 1 ends its second line with "3     (Puits)".
      const int col = groupes->columnAt(p.x());
      if (col == 0) lignes = {prg_.catalogue.message(239)};
      if (col == 1)
        lignes = {prg_.catalogue.message(240), prg_.catalogue.message(texte_fenetre::groupe_courant) +
                                                   std::to_string(g) + "     (" + legende + ")"};
      return true;
    }
    QTableView* v = w == vue_->viewport() ? vue_ : w == vue_->colonnes_figees()->viewport() ? vue_->colonnes_figees()
                                                                                            : nullptr;
    // False tells the caller that the widget is none of these three tables.
    if (!v) return false;
    // Built anew at each call, so the help follows the current group, its legend and the CO
    // option.
    ContexteAideColonne ctx{prg_.doc.table, prg_.catalogue, g, legende, session_->options.CO, {}};
    ctx.log_k25 = [this](std::string_view cste) { return rogner(prg_.equilibre.texte_log_k25(cste)); };
    lignes = aide_colonne(ctx, v->columnAt(p.x()));
    return true;
  };
}

}  // namespace ionaris
