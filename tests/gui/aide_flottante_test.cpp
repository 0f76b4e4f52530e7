// The floating help of the main window: the lines of a control, of a table
// column and of the group table, in the fixed labels and in the box.
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/chimie/TableEquilibre.h"
#include "gui/ModeleTable.h"
#include "gui/VueTable.h"
#include "gui/aide_flottante.h"
#include "gui/edition_table.h"
#include "lancement.h"

namespace ionaris {
namespace {

using test::Lancement;

struct Fenetre : Lancement {
  // The data file is written before the start because the program gets its path as an argument.
  Fenetre() {
    test::ecrire_dia(home / "essai.dia", 4, home.chemin());
    demarrer({"ionaris", (home / "essai.dia").string()});
    w().resize(1400, 850);
  }
  AideFlottante& aide() { return w().aide_flottante(); }
  // Expected texts come from the catalogue of the running program, so they follow the current
  // language instead of being copied here.
  std::string m(int n) { return prg->catalogue.message(n); }
  std::vector<std::string> etiquettes() {
    std::vector<std::string> v;
    for (QLabel* l : aide().etiquettes()) v.push_back(l->text().toStdString());
    return v;
  }
  // The global position must match the local one, since the box is placed from the pointer's place
  // on the screen.
  void entrer(QWidget* w) {
    QEnterEvent e(QPointF(3, 3), QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(w, &e);
  }
  // No button is pressed: it is a hover. For a table the target must be its viewport, because cell
  // positions are relative to it.
  void bouger(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  void aide_active(bool oui) { w().session().options.aide_flottante = oui; }
};

TEST(AideFlottante, LesControlesDonnentLeursLignes) {
  Fenetre f;
  const std::pair<const char*, std::vector<int>> cas[] = {
      {"Button_piper", {264, 265}},
      {"Button_lire_donnees", {254, 255, 894}},
      {"Button_tri_nb_decroissant", {281, 282}},
      {"Radio_global", {246, 247}},
      {"Edit_coef_085_TDS_EC", {964, 965}},
      {"Label_groupe_courant", {830, 831}},
  };
  for (const auto& [nom, messages] : cas) {
    QWidget* w = f.w().findChild<QWidget*>(nom);
    ASSERT_NE(w, nullptr) << nom;
    f.entrer(w);
    std::vector<std::string> attendu;
    // Missing lines are expected as empty text. Button_lire_donnees fills three labels and the
    // next control two, so the third label must be cleared and not keep message 894.
    for (size_t i = 0; i < 3; ++i) attendu.push_back(i < messages.size() ? f.m(messages[i]) : "");
    EXPECT_EQ(f.etiquettes(), attendu) << nom;
  }
}

// A new language leaves no help line of the old one in the labels.
TEST(AideFlottante, LaLangueChangeeVideLesEtiquettes) {
  Fenetre f;
  QWidget* piper = f.w().findChild<QWidget*>("Button_piper");
  f.entrer(piper);
  const std::string francais = f.etiquettes()[0];
  // An empty first line would make the comparison of the two languages below meaningless.
  ASSERT_FALSE(francais.empty());
  f.w().session().choisir_langue(MessageCatalogue::anglais);
  EXPECT_EQ(f.etiquettes(), (std::vector<std::string>{"", "", ""}));
  f.entrer(piper);
  // f.m() now reads the new language. The next check makes sure that the text really changed and
  // that the catalogue did not stay as it was.
  EXPECT_EQ(f.etiquettes()[0], f.m(264));
  EXPECT_NE(f.etiquettes()[0], francais);
}

TEST(AideFlottante, LaBulleSuitLaCaseEtDisparaitSurLaFenetreNue) {
  Fenetre f;
  QWidget* piper = f.w().findChild<QWidget*>("Button_piper");
  f.aide_active(false);
  f.entrer(piper);
  EXPECT_FALSE(f.aide().bulle()->isVisible());
  EXPECT_EQ(f.etiquettes()[0], f.m(264)) << "the fixed labels follow the mouse with the box off";
  f.aide_active(true);
  f.entrer(piper);
  ASSERT_TRUE(f.aide().bulle()->isVisible());
  const QRect r = f.aide().bulle()->geometry();
  const QPoint pointeur = piper->mapToGlobal(QPoint(3, 3));
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge: with the
  // pointer at y = 300, bottom() is 279.
  EXPECT_EQ(r.bottom() + 1, pointeur.y() - 20) << "20 pixels above the pointer";
  EXPECT_LE(r.left(), pointeur.x());
  // The box must be wide enough for message 265 on a single line.
  EXPECT_GE(r.width(), QFontMetrics(f.aide().bulle()->font()).horizontalAdvance(QString::fromStdString(f.m(265))));
  // Entering the bare window hides the box, but the fixed labels keep their last help.
  f.entrer(f.w().centralWidget());
  EXPECT_FALSE(f.aide().bulle()->isVisible());
  EXPECT_EQ(f.etiquettes()[0], f.m(264));
}

TEST(AideFlottante, LesColonnesDuTableauEtLeTableauDesGroupes) {
  Fenetre f;
  // The group gets a name first, because the help of the group column and of the group table shows
  // it next to the number.
  f.prg->doc.groupes.ecrire(1, 1, "Karst");
  VueTable& v = f.w().vue_table();
  auto point_de = [&](const char* nom) {
    const int c = f.prg->doc.table.indice_colonne_silencieux(nom);
    // Scrolling comes before the position is read: a column out of view has a position outside the
    // viewport, and the scroll changes it.
    v.scrollTo(f.w().modele().index(0, c));
    return QPoint(v.columnViewportPosition(c) + 3, 5);
  };
  // Some lines join a message with live data: the group of the row under the mouse with its name,
  // and for IsCalcite the constant Kc taken from the program's equilibrium table.
  const std::pair<const char*, std::vector<std::string>> cas[] = {
      {"Ca", {f.m(187), f.m(188), f.m(740)}},
      {"Piper", {f.m(193), f.m(194), f.m(195)}},
      {"Stat", {f.m(201), f.m(200), f.m(184)}},
      {"Groupe", {f.m(189) + " = 1 (Karst)", f.m(190), f.m(184)}},
      {"H4SiO4", {f.m(808), f.m(188), f.m(740)}},
      {"IsCalcite", {"IsCalcite    log Kc(25 °C) = " + rogner(f.prg->equilibre.texte_log_k25("Kc")),
                     "    pHs=pH-log(ISca)  ", f.m(184)}},
  };
  for (const auto& [nom, attendu] : cas) {
    f.bouger(v.viewport(), point_de(nom));
    EXPECT_EQ(f.etiquettes(), attendu) << nom;
  }
  // Over the frozen columns, their own help.
  f.bouger(v.colonnes_figees()->viewport(), QPoint(v.colonnes_figees()->columnViewportPosition(1) + 3, 5));
  EXPECT_EQ(f.etiquettes(), (std::vector<std::string>{f.m(185), f.m(186), f.m(184)}));

  // The group table is a view of its own, so its column position and its viewport are both taken
  // from it.
  QTableView* g = f.w().edition().vue_groupes();
  f.bouger(g->viewport(), QPoint(g->columnViewportPosition(1) + 3, 5));
  EXPECT_EQ(f.etiquettes()[0], f.m(240));
  EXPECT_NE(f.etiquettes()[1].find("1     (Karst)"), std::string::npos) << f.etiquettes()[1];
}

TEST(AideFlottante, LeChoixDuModeleDActiviteMontreLesCinqFormules) {
  Fenetre f;
  f.aide_active(true);
  auto* choix = f.w().findChild<QComboBox*>("ComboBox_approximation");
  ASSERT_NE(choix, nullptr);
  // Qt sends activated when a user picks an entry, not when the index is set by code, so the test
  // emits it itself.
  emit choix->activated(3);
  const std::vector<std::string> formules = formules_activite();
  ASSERT_EQ(formules.size(), 5u);
  // There are three labels for five formulas, so the labels stop at the third and the box has to
  // carry them all.
  EXPECT_EQ(f.etiquettes(), (std::vector<std::string>{formules[0], formules[1], formules[2]}));
  ASSERT_TRUE(f.aide().bulle()->isVisible());
  const QString texte = static_cast<QLabel*>(f.aide().bulle())->text();
  // Five lines are separated by four line breaks.
  EXPECT_EQ(texte.count('\n'), 4) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QString::fromUtf8("Davies :  log γ = -A z² (√I / (1 + √I) - 0.3 I)")));
}

TEST(AideFlottante, AideDesColonnesSansTableau) {
  AnalysisTable t;
  MessageCatalogue c;
  // Outside the table: nothing ("Date", column 3, has its own line now).
  EXPECT_TRUE(aide_colonne({t, c, 1, "", 8.1, {}}, t.nb_colonnes()).empty());
  EXPECT_TRUE(aide_colonne({t, c, 1, "", 8.1, {}}, -1).empty());
  EXPECT_TRUE(messages_controle("Button_inconnu").empty());
}

// Every column of a fresh table, an extra one included, has help lines of its
// own in each language: no empty line, no missing or placeholder message, and
// more than the common third line.
TEST(AideFlottante, ChaqueColonneADesLignesDansChaqueLangue) {
  test::DossierTemporaire home;
  const Environnement env = test::env_test(home.chemin());
  Document doc;
  // The extra column has a name that the program cannot know, so its help cannot depend on a fixed
  // list of headings.
  doc.nouveau_tableau({"Mon ajout"});
  const AnalysisTable& t = doc.table;
  for (const char* langue : {MessageCatalogue::francais, MessageCatalogue::anglais, MessageCatalogue::allemand,
                             MessageCatalogue::espagnol}) {
    // A new catalogue for each language, so a text left from the previous one cannot fill a gap.
    MessageCatalogue c;
    test::InteractionScriptee ui;
    ASSERT_TRUE(c.charger_langue(env, ui, langue));
    const std::string commune = c.message(184);
    // The last argument supplies the constants. A fixed value is enough here, since this test
    // looks at whether lines exist and not at their numbers.
    const ContexteAideColonne ctx{t, c, 2, "Sources", 8.1, [](std::string_view) { return std::string("-1.23"); }};
    for (int col = 0; col < t.nb_colonnes(); ++col) {
      const std::string nom = t.entete(col);
      const std::vector<std::string> l = aide_colonne(ctx, col);
      // The test stops on an empty list, because front() on it would be undefined.
      ASSERT_FALSE(l.empty()) << langue << " " << nom;
      // The common line may close the help but must not open it: a column whose first line is
      // message 184 has no text of its own.
      EXPECT_NE(l.front(), commune) << langue << " " << nom;
      for (const std::string& ligne : l) {
        EXPECT_FALSE(rogner(ligne).empty()) << langue << " " << nom;
        EXPECT_EQ(ligne.find("ww("), std::string::npos) << langue << " " << nom << ": " << ligne;
        for (const char* attente : {"(libellé ", "(label ", "(Beschriftung ", "(etiqueta "})
          EXPECT_EQ(ligne.find(attente), std::string::npos) << langue << " " << nom << ": " << ligne;
      }
    }
  }
}

// The carbonate columns give their constants at 25 °C from the constants window.
TEST(AideFlottante, ColonnesCarbonateesEtLeursConstantes) {
  Document doc;
  doc.nouveau_tableau({});
  MessageCatalogue c;
  const ContexteAideColonne ctx{doc.table, c, 1, "", 8.1, [](std::string_view k) { return "<" + std::string(k) + ">"; }};
  struct Cas {
    const char* colonne;
    const char* constantes;
  } cas[] = {
      {"pCO2 éq.[atm]", "log K0(25 °C) = <K0>    log K1(25 °C) = <K1>"},
      {"CMTD", "log K0(25 °C) = <K0>    log K1(25 °C) = <K1>    log K2(25 °C) = <K2>"},
      {"CO3calc", "log K2(25 °C) = <K2>"},
      {"pHs dolomite", "log Kd(25 °C) = <Kd>"},
  };
  for (const auto& k : cas) {
    const auto l = aide_colonne(ctx, doc.table.indice_colonne_silencieux(k.colonne));
    // The size is checked first because the next line reads the second entry.
    ASSERT_EQ(l.size(), 3u) << k.colonne;
    // A search and not an equality: the line may hold other text around the constants.
    EXPECT_NE(l[1].find(k.constantes), std::string::npos) << k.colonne << ": " << l[1];
  }
}

}  // namespace
}  // namespace ionaris
