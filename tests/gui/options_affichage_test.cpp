// The display modes, the calculation boxes, the Affichage menu and the
// parameter file of the main window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QWheelEvent>
#include <QTableWidget>
#include <QThread>
#include <QMenu>
#include <gtest/gtest.h>
#include <set>

#include "core/base/texte_fichier.h"
#include "core/chimie/calculs.h"
#include "core/chimie/ions_dissous.h"
#include "core/commandes/session.h"
#include "core/fichiers/ParameterFile.h"
#include "gui/Diag_piper.h"
#include "gui/affichage.h"
#include "gui/panneau_calculs.h"
#include "lancement.h"

namespace ionaris {
namespace {

using test::Lancement;
using Cles = std::vector<std::pair<std::string, std::string>>;

// Started on the example table with the given keys in the parameter file.
struct Depart : Lancement {
  // The keys go into the parameter file before demarrer, so that the program finds them when it
  // starts. The fixed window size gives the layout checks the same room on each run.
  explicit Depart(const Cles& cles) {
    ParameterFile f(prg->env);
    for (const auto& [c, v] : cles) f.ecrire_parametre(c, v);
    test::ecrire_dia(home / "essai.dia", 6, home.chemin());
    demarrer({"ionaris", (home / "essai.dia").string()});
    w().resize(1400, 850);
  }
  // Asks whether the control would show if the main window did, so it also works in tests that
  // never call show(). An unknown name records a failure and returns false, so a misspelt name
  // can't pass as a hidden control.
  bool visible(const char* nom) {
    QWidget* c = w().findChild<QWidget*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c && c->isVisibleTo(&w());
  }
  // A picture for whoever asks (IONARIS_CAPTURE_DIR), in the language of IONARIS_CAPTURE_LANGUE.
  void capture(const std::string& nom) {
    const QByteArray d = qgetenv("IONARIS_CAPTURE_DIR");
    // Without the variable the function does nothing, and the tests run the same with no picture
    // written.
    if (d.isEmpty()) return;
    // A value of "fr" loads "Ionaris_lng.fr.txt". The language is not put back afterwards, so
    // later caption checks in the same test should compare with the catalogue rather than with
    // fixed words.
    if (const QByteArray l = qgetenv("IONARIS_CAPTURE_LANGUE"); !l.isEmpty())
      w().session().choisir_langue("Ionaris_lng." + l.toStdString() + ".txt");
    EXPECT_TRUE(w().grab().save(QString::fromLocal8Bit(d) + "/" + QString::fromStdString(nom) + ".png"));
  }
};

// The controls of the maximum display only, and some that both show.
const char* const seulement_maximum[] = {"Button_lire_donnees", "Button_recalculer", "Button_colonnes",
                                         "Button_extraire",     "CheckBox_facteurs", "CheckBox_HCO3",
                                         "CheckBox_Al",         "CheckBox_BCa",      "ComboBox_approximation",
                                         "Edit_Tc",             "Label_Tc",          "Label_degres",
                                         // the edit panel: modes, fields, and its buttons
                                         "Edit_lieu", "Radio_cellule", "Radio_global", "Edit_valeur_actuelle",
                                         "Edit_nouvelle_valeur", "Edit_saisie_globale", "Edit_recherche",
                                         "Button_inserer", "Button_supprimer_bas", "Button_tri_ab",
                                         "Button_tri_ab_decroissant", "Button_tri_nb", "Button_tri_nb_decroissant",
                                         "Button_suivant", "Button_precedent", "Button_debut", "Button_gauche",
                                         "Button_droite", "Button_fin", "Button_cations", "Button_anions",
                                         "Button_conductivite", "Button_interpolation"};
const char* const toujours[] = {"Button_lire", "Button_piper", "Button_quitter", "Button_presse_papier",
                                "Button_affichage_simplifie", "CheckBox_aide_flottante", "Panel_aide",
                                "Button_grouper", "Button_noms_legende"};

TEST(Affichage, ModesAuDemarrage) {
  struct Cas {
    const char* minimum;
    bool attendu_minimum;
    // Number of the catalogue message expected on the toggle button in that mode.
    int legende;
  } cas[] = {{"true", true, 1080}, {"false", false, 1079}};
  for (const auto& c : cas) {
    // The stored "ne_pas_vider_groupe" gives way to the display.
    Depart d(Cles{{"options_minimum", c.minimum}, {"ne_pas_vider_groupe", c.attendu_minimum ? "false" : "true"}});
    Affichage& a = *d.w().affichage();
    EXPECT_EQ(a.minimum(), c.attendu_minimum);
    // The key was stored as the opposite of the expected value, so a start that simply kept it
    // would fail in both rows: the first stores "false", opens in the minimum display and must
    // read true.
    EXPECT_EQ(d.w().session().options.ne_pas_vider_groupe, c.attendu_minimum);
    for (const char* nom : seulement_maximum) EXPECT_EQ(d.visible(nom), !c.attendu_minimum) << nom;
    for (const char* nom : toujours) EXPECT_TRUE(d.visible(nom)) << nom;
    EXPECT_EQ(a.bascule->text().toStdString(), d.prg->catalogue.message(c.legende));
    // The two menu entries must agree with the mode from the start, with exactly one of them
    // ticked.
    EXPECT_EQ(a.action_minimum->isChecked(), c.attendu_minimum);
    EXPECT_EQ(a.action_maximum->isChecked(), !c.attendu_minimum);
    d.capture(c.attendu_minimum ? "minimum" : "maximum");
  }
}

// Where the modes put things: the help panel under the table, the "aide
// flottante" box just under it, and the table taking the room of what the
// minimum display hides.
TEST(Affichage, PlacesDansLesDeuxAffichages) {
  int hauteur_maximum = 0;
  // The maximum display has to come first: its table height is what the second pass is compared
  // with.
  for (const char* minimum : {"false", "true"}) {
    Depart d(Cles{{"options_minimum", minimum}});
    d.w().show();
    // The geometry is only meaningful once the window is shown and the pending layout events have
    // been handled.
    QCoreApplication::processEvents();
    // The widgets may have different parents, so their rectangles are brought to the window's
    // coordinates before being compared. A name that is not found gives a null rectangle.
    auto cadre = [&](const char* nom) {
      QWidget* c = d.w().findChild<QWidget*>(nom);
      return c ? QRect(c->mapTo(&d.w(), QPoint(0, 0)), c->size()) : QRect();
    };
    const QRect table = cadre("Pile_tableau"), aide = cadre("Panel_aide"), boite = cadre("CheckBox_aide_flottante");
    ASSERT_FALSE(table.isNull());
    // QRect::bottom() is top + height - 1, so two touching widgets differ by 1: a table at 0 with
    // height 100 has its bottom at 99, and a panel directly below starts at 100. The bounds 1 to 8
    // therefore mean no overlap and at most 7 free pixels.
    EXPECT_GE(aide.top() - table.bottom(), 1) << minimum;
    EXPECT_LE(aide.top() - table.bottom(), 8) << minimum;
    EXPECT_GE(boite.top() - aide.bottom(), 1) << minimum;
    EXPECT_LE(boite.top() - aide.bottom(), 8) << minimum;
    EXPECT_EQ(boite.left(), aide.left()) << minimum;
    if (std::string(minimum) == "false")
      hauteur_maximum = table.height();
    else
      EXPECT_GT(table.height(), hauteur_maximum);
  }
}

TEST(Affichage, BasculeEtMenu) {
  Depart d(Cles{{"options_minimum", "false"}});
  Affichage& a = *d.w().affichage();
  PanneauCalculs& p = *d.w().panneau_calculs();
  // Ticked first so that the change of display has something to clear.
  p.boites[PanneauCalculs::bca]->setChecked(true);
  // Unlike the menu entry used further down, the button changes ne_pas_vider_groupe together with
  // the display.
  a.bascule->click();  // to the simplified display
  EXPECT_TRUE(a.minimum());
  EXPECT_TRUE(d.w().session().options.ne_pas_vider_groupe);
  EXPECT_TRUE(d.w().session().options.options_minimum);
  EXPECT_FALSE(p.boites[PanneauCalculs::bca]->isChecked());  // the boxes are unticked
  EXPECT_FALSE(d.visible("Button_recalculer"));
  a.action_maximum->trigger();  // the menu entry leaves ne_pas_vider_groupe alone
  EXPECT_FALSE(a.minimum());
  EXPECT_TRUE(d.w().session().options.ne_pas_vider_groupe);
  EXPECT_TRUE(d.visible("Button_recalculer"));
  // Two clicks go to the minimum display and back. The menu had left ne_pas_vider_groupe true, so
  // finding it false at the end shows that the button resets it on the way to the maximum.
  a.bascule->click();
  a.bascule->click();
  EXPECT_FALSE(a.minimum());
  EXPECT_FALSE(d.w().session().options.ne_pas_vider_groupe);
  // Written at quit and read at the next start.
  d.w().session().ecrire_options();
  // The fallback "?" can't equal "false", so a key that was never written fails the check.
  EXPECT_EQ(d.w().session().parametres().lire_parametre("options_minimum", "?"), "false");
}

TEST(Affichage, QuatreBoitesExclusives) {
  Depart d(Cles{});
  PanneauCalculs& p = *d.w().panneau_calculs();
  using B = PanneauCalculs::Boite;
  p.boites[B::facteurs]->setChecked(true);
  EXPECT_TRUE(p.panneaux[B::facteurs]->isVisibleTo(&d.w()));
  EXPECT_EQ(p.boites[B::facteurs]->text().toStdString(), d.prg->catalogue.message(735));
  // The grid of correction factors follows the table's own column count, so the two must stay in
  // step.
  EXPECT_EQ(p.grille_facteurs->columnCount(), d.prg->doc.table.facteurs_correction.nb_colonnes());
  d.capture("facteurs");
  struct Cas {
    B cochee;
  } cas[] = {{B::hco3}, {B::al}, {B::bca}, {B::facteurs}};
  // Facteurs is already ticked, so each row has to untick the box of the row before, and the last
  // row comes back to the starting box. The tests on b rely on the Boite values indexing both
  // boites and panneaux.
  for (const auto& c : cas) {
    p.boites[c.cochee]->setChecked(true);
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(p.boites[static_cast<size_t>(b)]->isChecked(), b == c.cochee) << b;
      EXPECT_EQ(p.panneaux[static_cast<size_t>(b)]->isVisibleTo(&d.w()), b == c.cochee) << b;
    }
  }
  p.boites[B::hco3]->setChecked(true);
  // The caption of the facteurs box depends on its state: message 735 while ticked, 775 once
  // another box has taken its place.
  EXPECT_EQ(p.boites[B::facteurs]->text().toStdString(), d.prg->catalogue.message(775));
  // The TDS formula label follows "TDS sans SiO2".
  d.w().session().options.TDS_sans_SiO2 = true;
  // The hco3 box was ticked last, so bca is unticked here and this is a real change; setChecked
  // with the value already held would emit no signal.
  p.boites[B::bca]->setChecked(true);
  EXPECT_TRUE(p.tds_sans_sio2->isVisibleTo(&d.w()));
  EXPECT_FALSE(p.tds_avec_sio2->isVisibleTo(&d.w()));
}

TEST(Affichage, ChoixQuiRecalculent) {
  Depart d(Cles{});
  PanneauCalculs& p = *d.w().panneau_calculs();
  int calculs = 0;
  // A copy of the real function, so that the counter can wrap it and the calculation still takes
  // place. Calling p.recalculer from inside the replacement would recurse without end.
  auto original = p.recalculer;
  p.recalculer = [&](bool h) {
    ++calculs;
    original(h);
  };
  // Each row gives a list, the entry chosen and the number of calculations it must cause: entry 4
  // of the HCO3 list needs two, while the Al list needs none.
  struct Cas {
    QComboBox* choix;
    int entree;
    int calculs;
  } cas[] = {{p.choix_hco3, 0, 1}, {p.choix_hco3, 4, 2}, {p.approximation, 4, 1}, {p.choix_al, 1, 0}};
  for (const auto& c : cas) {
    calculs = 0;
    c.choix->setCurrentIndex(c.entree);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to play that part.
    emit c.choix->activated(c.entree);
    EXPECT_EQ(calculs, c.calculs) << c.entree;
  }
  ReglagesCalcul r;
  p.boites[PanneauCalculs::al]->setChecked(true);
  // Copies the state of the panel into the settings. The values expected below come from the last
  // choices of the loop: HCO3 entry 4, approximation entry 4 and Al entry 1, plus the Al box
  // ticked just above.
  p.completer(r);
  EXPECT_EQ(r.choix_hco3, ChoixHCO3::balance_nulle);
  EXPECT_EQ(r.approximation, Approximation::davies);
  EXPECT_TRUE(r.calcul_al);
  EXPECT_EQ(r.choix_al, ChoixAl::quatre_h);
}

TEST(Affichage, MenuAffichage) {
  Depart d(Cles{});
  Affichage& a = *d.w().affichage();
  QWidget* commandes = d.w().findChild<QWidget*>("Zone_commandes");
  d.w().show();
  QCoreApplication::processEvents();
  QWidget* table = d.w().findChild<QWidget*>("Pile_tableau");
  // Taken after the layout has settled, since the test later expects exactly this size back.
  const QSize avant = table->size();
  // The same entry works as a toggle: this first trigger hides the surroundings of the table, and
  // the second one below restores them.
  a.grand_tableau->trigger();
  QCoreApplication::processEvents();
  // Nothing but the table: it takes the whole client area.
  for (const char* nom : {"Zone_commandes", "Panel_entete", "Zone_edition", "Panel_aide", "CheckBox_aide_flottante",
                          "CheckBox_facteurs"})
    EXPECT_FALSE(d.visible(nom)) << nom;
  EXPECT_GT(table->width(), avant.width());
  EXPECT_GT(table->height(), avant.height());
  // The 10 pixels leave room for margins around the table.
  EXPECT_GE(table->width(), d.w().centralWidget()->width() - 10);
  a.grand_tableau->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(commandes->isVisibleTo(&d.w()));
  for (const char* nom : {"Panel_entete", "Zone_edition", "Panel_aide", "CheckBox_aide_flottante", "CheckBox_facteurs"})
    EXPECT_TRUE(d.visible(nom)) << nom;
  EXPECT_FALSE(d.visible("Panel_progression"));  // what was hidden before stays hidden
  EXPECT_EQ(table->size(), avant);
  EXPECT_EQ(a.grand_tableau->shortcut(), QKeySequence(Qt::Key_F1));
  // The key is its own: an entry sharing it would make it do nothing.
  for (QAction* autre : d.w().findChildren<QAction*>())
    if (autre != a.grand_tableau) {
      EXPECT_FALSE(autre->shortcuts().contains(QKeySequence(Qt::Key_F1))) << autre->text().toStdString();
    }
  bool barres = false;
  // Replaces the callback, so only the state passed on by the menu entry is tested here, not its
  // effect on the table.
  a.barres_defilement = [&](bool oui) { barres = oui; };
  a.barres->trigger();
  EXPECT_TRUE(barres);
  a.zoom->trigger();
  EXPECT_TRUE(a.zoom_molette());
  a.plein_ecran->trigger();
  // windowState() is a set of flags, so the full screen bit is tested alone, whatever others are
  // set.
  EXPECT_TRUE(d.w().windowState() & Qt::WindowFullScreen);
  a.plein_ecran->trigger();
  EXPECT_FALSE(d.w().windowState() & Qt::WindowFullScreen);
}

// The entries of the Options and Affichage menus carry their own French captions.
TEST(Affichage, LegendesDesMenus) {
  Depart d(Cles{});
  std::set<std::string> legendes;
  // findChildren searches the whole object tree, so entries of nested menus are found as well.
  // Titles of menus are added next because some expected captions may belong to a submenu rather
  // than to an entry.
  for (QAction* a : d.w().findChildren<QAction*>()) legendes.insert(a->text().toStdString());
  for (QMenu* m : d.w().findChildren<QMenu*>()) legendes.insert(m->title().toStdString());
  const char* const attendues[] = {"minimum", "maximum", "Aide flottante",
                                   "Chercher \"Nom\" automatiquement dans la feuille  n°1",
                                   "laisser vide la colonne Groupe si l'un des ions suivants est vide (HCO3,Cl,SO4,Ca,Mg,Na,K)",
                                   "Excel", "OpenOffice/LibreOffice", "Fichiers texte ( séparateur : tabulation )",
                                   "Répertoire d'OpenOffice/LibreOffice", "Terminer les processus EXCEL",
                                   "Quitter sans confirmation", "calcul du facteur de concentration", "TDS sans SiO2",
                                   "Grand écran", "Plein écran", "Zoom par molette", "Grand / petit Tableau",
                                   "Barres de défilement", "Edition de certains paramètres (TDS/EC, tritium....)",
                                   "Répertoire de R et scripts"};
  // The comparison is exact, including case, accents and the double space before "n°1"; a caption
  // retouched in the program must be changed here too.
  for (const char* l : attendues) EXPECT_TRUE(legendes.count(l)) << l;
  // The box under the table starts with a small letter, while the menu entry has "Aide flottante".
  EXPECT_EQ(d.w().case_aide_flottante()->text().toStdString(), "aide flottante");
}

// "Zoom par molette" reaches the diagram windows: ticked, the wheel over the
// picture zooms the page; unticked, it leaves the page as it is.
TEST(Affichage, ZoomParMoletteDansLesFenetresDeDiagramme) {
  Depart d(Cles{});
  FenetreDiagramme& piper = *d.f->piper;
  // The wheel event is sent to the viewport, the widget that lies under the pointer in a scroll
  // area, rather than to the window.
  QWidget* image = piper.findChild<QScrollArea*>()->viewport();
  auto tourner = [&] {
    // An angle delta of 120 is one notch of an ordinary wheel. The sign is negative, and the last
    // check shows that this direction enlarges the page.
    QWheelEvent roue(QPointF(20, 20), image->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(image, &roue);
  };
  const int largeur = d.prg->page.PageWidth;
  tourner();
  // Checked before the option is ticked, so the growth seen later can only follow from the option
  // and not from the wheel alone.
  EXPECT_EQ(d.prg->page.PageWidth, largeur);
  d.w().affichage()->zoom->trigger();
  tourner();
  EXPECT_GT(d.prg->page.PageWidth, largeur);
}

TEST(Affichage, AideFlottanteCaseEtMenu) {
  // Stored as true so that the box starts ticked; unticking it is then a real change, which emits
  // the signal that updates the option.
  Depart d(Cles{{"aide_flottante", "true"}});
  QCheckBox* c = d.w().case_aide_flottante();
  EXPECT_TRUE(c->isChecked());
  c->setChecked(false);
  EXPECT_FALSE(d.w().session().options.aide_flottante);
}

// The parameter file edited while the program runs: the edits are read back
// and written again at quit, not overwritten by what the window held.
TEST(Affichage, FichierDeParametresEditeEtRelu) {
  Depart d(Cles{});
  // Set to false so that the later change to true can only come from the edited file.
  d.w().session().options.quit_direct = false;
  d.w().editer_parametres();
  const auto chemin = d.w().session().parametres().chemin();
  ASSERT_FALSE(d.ui.ouverts.empty());
  // The test's ui records the paths it is asked to open, which lets the test do the editing
  // itself.
  EXPECT_EQ(d.ui.ouverts.back(), chemin.string());
  auto lignes = lire_lignes(chemin).value();
  // rfind with position 0 is a test for a prefix: the whole line of the key is replaced, whatever
  // value it held. If no line matched, the wait below would run out and the check after it would
  // fail.
  for (auto& l : lignes)
    if (l.rfind("quit_direct", 0) == 0) l = "quit_direct = true";
  QThread::msleep(20);
  ASSERT_TRUE(ecrire_lignes(chemin, lignes));
  // Waits at most 200 x 10 ms, about 2 seconds, and stops as soon as the option changes. The
  // events must be processed by hand, because no event loop runs in the test to deliver them.
  for (int i = 0; i < 200 && !d.w().session().options.quit_direct; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_TRUE(d.w().session().options.quit_direct);
  // Writes the options as the session now holds them. Had the edit not been read back, this would
  // put "false" over it, and the last check would show it.
  d.w().session().ecrire_options();
  EXPECT_EQ(d.w().session().parametres().lire_parametre("quit_direct", "?"), "true");
}

}  // namespace
}  // namespace ionaris
