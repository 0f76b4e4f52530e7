// The table as the eye meets it: columns as wide as their header and cells (up
// to a maximum, fitted again by a double click on a header edge), numbers
// right-aligned; the progress panel gone once nested work has ended.
#include "gui/VueTable.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include "gui/ModeleTable.h"
#include "lancement.h"

namespace ionaris {
namespace {

TEST(VueTable, LesColonnesPrennentLaLargeurDeLeurContenu) {
  test::application();
  QStandardItemModel m(3, 3);
  m.setHorizontalHeaderLabels({"n", "Saturations[meq/L]", "Remarque"});
  m.setItem(0, 0, new QStandardItem("1"));
  m.setItem(1, 1, new QStandardItem("14.698741256"));
  m.setItem(2, 2, new QStandardItem(QString(400, 'x')));
  VueTable v;
  v.setModel(&m);
  v.appliquer_largeurs({10, 10, 10});
  const QFontMetrics fm(v.font());
  const QFontMetrics fm_entete(v.horizontalHeader()->font());
  EXPECT_GE(v.columnWidth(1), fm_entete.horizontalAdvance("Saturations[meq/L]"));
  EXPECT_GE(v.columnWidth(1), fm.horizontalAdvance("14.698741256"));
  EXPECT_EQ(v.columnWidth(2), VueTable::largeur_maximale);
  // Narrowed by hand, then a double click on the edge fits it again.
  v.setColumnWidth(1, 20);
  emit v.horizontalHeader()->sectionHandleDoubleClicked(1);
  EXPECT_GE(v.columnWidth(1), fm_entete.horizontalAdvance("Saturations[meq/L]"));
  EXPECT_LE(v.columnWidth(2), VueTable::largeur_maximale);
}

TEST(VueTable, LesNombresSontAlignesADroite) {
  const std::pair<const char*, bool> cas[] = {
      {"14.698", true}, {"-0,35", true}, {"<0.05", true}, {"1.2E-05", true}, {"3.1 | 2.9", true},
      {"  7", true},    {"Source A", false}, {"", false}, {"n.a.", false}, {"12/05/2021", false}, {"-", false}};
  for (const auto& [texte, nombre] : cas) EXPECT_EQ(ressemble_a_un_nombre(texte), nombre) << texte;
  AnalysisTable t;
  t.fixer_nb_lignes(2);
  t.ecrire(0, 1, "12.5");
  t.ecrire(1, 1, "Puits");
  ModeleTable m(t);
  EXPECT_TRUE(m.data(m.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
  EXPECT_TRUE(m.data(m.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);
}

// A read runs the calculation inside it: the panel stays while the read goes
// on, and is gone at its end.
TEST(PanneauProgression, ImbriqueIlDisparaitALaFinDuTravail) {
  test::Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  QWidget* p = l.w().panneau_progression();
  l.w().progression_debut("lecture", 10);
  l.w().progression_debut("calcul", 10);
  l.w().progression_fin();
  EXPECT_TRUE(p->isVisible());
  l.w().progression_fin();
  EXPECT_FALSE(p->isVisible());
  l.w().progression_fin();  // one end too many changes nothing
  l.w().progression_debut("x", 1);
  EXPECT_TRUE(p->isVisible());
  l.w().progression_fin();
  EXPECT_FALSE(p->isVisible());
  // After a real read and its calculation, nothing is left on the screen.
  const auto dia = l.home / "a.dia";
  test::ecrire_dia(dia, 5, l.home.chemin());
  l.ui.fichiers = {{dia.string()}};
  l.w().bouton("Button_lire")->click();
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 5);
  EXPECT_FALSE(p->isVisible());
}

}  // namespace
}  // namespace ionaris
