// Every window in the person's language: the whole program is started on a
// small table, the language chosen, every window opened the way the person
// opens it, and every caption, button, list entry, hint, header and menu entry
// it shows is looked up in the catalogue of that language. Windows nobody
// opens here (one added later, say) are walked too, as they were made.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "gui/Diag_XY.h"
#include "gui/Diag_piper.h"
#include "gui/Diag_schoeller.h"
#include "gui/Diag_stadler.h"
#include "gui/Diag_stiff.h"
#include "gui/GrilleStyles.h"
#include "gui/Stat.h"
#include "gui/VueTable.h"
#include "gui/_choix_feuille_xls.h"
#include "gui/formule.h"
#include "gui/groupe.h"
#include "gui/pH.h"
#include "gui/presse_papier.h"
#include "gui/u_message_dlg.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::Lancement;

// "&Fichier" -> "Fichier", "a && b" -> "a & b", blanks at both ends removed.
QString net(QString t) {
  t.replace("&&", "\x01");
  t.remove('&');
  t.replace("\x01", "&");
  return t.trimmed();
}

// Whole texts that read the same in every language: names and keys.
bool universel(const QString& t) {
  static const std::set<QString> noms = {"I o n a r i s ( v 8.6 )", "P i p e r", "ARIAL", "ESC", "[PageDown]",
                                         "[PageUp]", "log X", "log Y", "TDS x", "Debye-Hückel simple"};
  return noms.count(t) > 0;
}

// A word that reads the same in every language: a chemical formula or an
// acronym ("HCO3", "Na+K", "Al(OH)4-", "18O", "TDS"), a unit ("meq/L",
// "µS/cm"), a name, or a file pattern ("*.emf").
bool mot_universel(const QString& mot) {
  // Units, and the letters that stand for a quantity ("X/n", "y = a.x + b").
  static const std::set<QString> unites = {"mg", "meq", "mmol", "mol", "Mol", "L", "µS", "mS", "cm", "kcal", "nm",
                                           "s",  "ppm", "°C",   "x",   "y",   "n", "a",  "b"};
  static const std::set<QString> noms = {"Piper", "Phreeq", "Debye-Hückel", "Davies", "Güntelberg", "WATEQ",
                                         "pH",    "pCO2",   "log",          "van't",  "Hoff"};
  static const QRegularExpression formule("^\\d*([A-Z][a-z]?\\d*)+$");
  if (noms.count(mot) || mot.startsWith("*.")) return true;
  for (const QString& morceau : mot.split(QRegularExpression("[-+/().,;:=<>%\\[\\]²]+"), Qt::SkipEmptyParts)) {
    bool lettre = false;
    for (QChar c : morceau) lettre = lettre || c.isLetter();
    if (lettre && !unites.count(morceau) && !noms.count(morceau) && !formule.match(morceau).hasMatch()) return false;
  }
  return true;
}

// The words of a text that belong to a language: numbers, symbols, universal
// words and the table's column names (`noms`) left out.
QStringList mots(const QString& t, const std::set<QString>& noms) {
  QStringList r;
  for (const QString& m : t.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    if (!mot_universel(m) && !noms.count(m)) r << m;
  return r;
}

struct Texte {
  QString ou;  // the window, the widget (class and name) and the kind of text
  QString texte;
};

// The person's own data shown in the windows (the table, its column names in
// the choice lists, the file and its sheets, counts and results): not captions.
bool donnee(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (qobject_cast<const VueTable*>(p)) return true;
    // The Stabler window's alkalinity swatch shows the text typed for it.
    for (const char* nom : {"Label_fichier", "Label_feuille", "Label_nb_analyses", "Edit_lieu", "Edit_Tc",
                            "Memo_chargement", "Pastille_Alcalinité"})
      if (p->objectName() == nom) return true;
  }
  return false;
}

// Every text the person can read in `fenetre` and the widgets it holds.
std::vector<Texte> textes_visibles(QWidget* fenetre) {
  std::vector<Texte> r;
  const QString lieu = QString(fenetre->metaObject()->className()) + " > ";
  auto ajouter = [&](const QObject* o, const char* genre, const QString& t) {
    if (!net(t).isEmpty())
      r.push_back({lieu + o->metaObject()->className() + " " + o->objectName() + " " + genre, net(t)});
  };
  QList<QWidget*> widgets = fenetre->findChildren<QWidget*>();
  widgets.prepend(fenetre);
  for (QWidget* w : widgets) {
    if (donnee(w)) continue;
    if (w->isWindow()) ajouter(w, "caption", w->windowTitle());
    ajouter(w, "hint", w->toolTip());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) ajouter(w, "text", b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) ajouter(w, "text", l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) ajouter(w, "title", g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) ajouter(w, "placeholder", e->placeholderText());
    if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
      for (int i = 0; i < c->count(); ++i) ajouter(w, "entry", c->itemText(i));
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) ajouter(w, "tab", t->tabText(i));
    if (auto* m = qobject_cast<QMenu*>(w)) ajouter(w, "menu", m->title());
    if (auto* v = qobject_cast<QTableView*>(w); v && v->model() && !v->horizontalHeader()->isHidden())
      for (int c = 0; c < v->model()->columnCount(); ++c)
        ajouter(w, "header", v->model()->headerData(c, Qt::Horizontal).toString());
    // The style grids show their column names as their first row.
    if (auto* g = qobject_cast<GrilleStyles*>(w); g && g->rowCount() > 0)
      for (int c = 0; c < g->columnCount(); ++c)
        if (g->item(0, c)) ajouter(w, "header", g->item(0, c)->text());
    if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && p->isReadOnly())
      for (const QString& ligne : p->toPlainText().split('\n')) ajouter(w, "text", ligne);
    if (auto* p = qobject_cast<QTextEdit*>(w); p && p->isReadOnly())
      for (const QString& ligne : p->toPlainText().split('\n')) ajouter(w, "text", ligne);
    for (QAction* a : w->actions()) {
      if (a->isSeparator()) continue;
      ajouter(a, "action", a->text());
      // Without a hint of its own an entry shows its text, less the "...".
      const QString defaut = net(a->text()).remove("...").remove(QChar(0x2026)).trimmed();
      if (a->toolTip() != defaut) ajouter(a, "hint", a->toolTip());
    }
  }
  return r;
}

// Every text of the catalogue, line by line, by its words; the values a
// message takes ("%1") left out, as the values themselves are.
std::set<QString> textes_du_catalogue(const MessageCatalogue& c, const std::set<QString>& noms = {}) {
  static const QRegularExpression valeur("%[1-9]"), fin_de_ligne("[\r\n]");
  std::set<QString> r;
  for (int n = 1; n < c.taille(); ++n)
    for (const QString& ligne : QString::fromStdString(remplir(c.message(n), {})).remove(valeur).split(fin_de_ligne))
      r.insert(mots(net(ligne), noms).join(' '));
  return r;
}

// True when the words are messages of the catalogue one after the other (a
// text composed of several messages and numbers: "12 analyses shown of 40").
bool compose_du_catalogue(const QStringList& m, const std::set<QString>& catalogue) {
  std::vector<bool> atteint(static_cast<size_t>(m.size()) + 1, false);
  atteint[0] = true;
  for (qsizetype i = 0; i < m.size(); ++i) {
    if (!atteint[static_cast<size_t>(i)]) continue;
    QString suite;
    for (qsizetype j = i; j < m.size(); ++j) {
      suite += (j > i ? " " : "") + m[j];
      if (catalogue.count(suite)) atteint[static_cast<size_t>(j) + 1] = true;
    }
  }
  return atteint.back();
}

// What the program knows the person's data by: the column names and cells of
// the table (shown in the choice lists and the group dialog) and the file's
// path and name (shown in captions).
struct Donnees {
  std::set<QString> colonnes;
  std::set<QString> noms;  // the columns and the cells
  std::vector<QString> chemins;  // longest first

  QString sans_chemins(QString t) const {
    for (const QString& c : chemins) t.replace(c, "");
    return t.trimmed();
  }
};

// The lines of `t` that are neither in `catalogue` nor the same in every
// language.
std::set<std::string> hors_catalogue(const Texte& t, const std::set<QString>& catalogue, const Donnees& donnees) {
  static const QRegularExpression fin_de_ligne("[\r\n]");
  std::set<std::string> r;
  for (const QString& ligne : t.texte.split(fin_de_ligne)) {
    const QString reste = donnees.sans_chemins(net(ligne));
    if (universel(reste) || donnees.noms.count(reste)) continue;
    if (!compose_du_catalogue(mots(reste, donnees.colonnes), catalogue))
      r.insert(t.ou.toStdString() + " \"" + reste.toStdString() + "\"");
  }
  return r;
}

// The texts of `fenetre` that are neither in `catalogue` nor the same in every
// language, line by line.
std::set<std::string> hors_catalogue(QWidget* fenetre, const std::set<QString>& catalogue,
                                     const Donnees& donnees = {}) {
  std::set<std::string> r;
  for (const Texte& t : textes_visibles(fenetre)) r.merge(hors_catalogue(t, catalogue, donnees));
  return r;
}

void echap(QWidget* w) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// One window, opened as the person opens it.
struct Ouverture {
  const char* quoi;
  std::function<QWidget*(Lancement&)> ouvrir;
};

QWidget* par_bouton(Lancement& l, const char* bouton, QWidget* fenetre) {
  l.w().bouton(bouton)->click();
  return fenetre;
}

const Ouverture ouvertures[] = {
    {"main window", [](Lancement& l) -> QWidget* { return &l.w(); }},
    {"Piper", [](Lancement& l) { return par_bouton(l, "Button_piper", &*l.f->piper); }},
    {"Schoeller", [](Lancement& l) { return par_bouton(l, "Button_schoeller", &*l.f->schoeller); }},
    {"Stiff", [](Lancement& l) { return par_bouton(l, "Button_stiff", &*l.f->stiff); }},
    {"Stabler", [](Lancement& l) { return par_bouton(l, "Button_stabler", &*l.f->stabler); }},
    {"XY", [](Lancement& l) { return par_bouton(l, "Button_xy", &*l.f->xy); }},
    {"Durov", [](Lancement& l) { return par_bouton(l, "Button_durov", &*l.f->xy); }},
    {"Chadha", [](Lancement& l) { return par_bouton(l, "Button_chadha", &*l.f->xy); }},
    {"statistics", [](Lancement& l) { return par_bouton(l, "Button_statistique", &*l.f->statistique); }},
    {"titration", [](Lancement& l) { return par_bouton(l, "Button_simulation_ph", &*l.f->titrage); }},
    {"constants",
     [](Lancement& l) -> QWidget* {
       l.f->constantes->show();
       return &*l.f->constantes;
     }},
    {"group dialog",
     [](Lancement& l) -> QWidget* {
       l.f->groupe->choix.fiche = "Piper";
       l.f->groupe->choix.ligne_courante = 1;
       l.f->groupe->activer();
       l.f->groupe->show();
       return &*l.f->groupe;
     }},
    {"export dialog",
     [](Lancement& l) -> QWidget* {
       l.f->exporter->activer(l.f->piper->nom_fiche(), 'F');
       l.f->exporter->show();
       return &*l.f->exporter;
     }},
    {"sheet choice",
     [](Lancement& l) -> QWidget* {
       l.f->choix_feuille->afficher_choix();
       l.f->choix_feuille->show();
       return &*l.f->choix_feuille;
     }},
    {"question dialog",
     [](Lancement& l) -> QWidget* {
       l.f->message->show();
       return &*l.f->message;
     }},
};

// Walks every window of a program started in language `langue` (0 fr, 1 en,
// 2 de, 3 es); gives the texts found outside its catalogue.
std::set<std::string> marche(int langue) {
  Lancement l;
  const fs::path dia = l.home / "a.dia";
  test::ecrire_dia(dia, 4, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  l.w().actions_langue()[static_cast<size_t>(langue)]->trigger();
  Donnees donnees;
  const AnalysisTable& table = l.prg->doc.table;
  for (int c = 0; c < table.nb_colonnes(); ++c) {
    donnees.colonnes.insert(QString::fromStdString(table.entete(c)));
    for (int lig = 0; lig <= table.nb_analyses; ++lig) donnees.noms.insert(QString::fromStdString(table.cellule(c, lig)));
  }
  const std::set<QString> catalogue = textes_du_catalogue(l.prg->catalogue, donnees.colonnes);
  donnees.chemins = {QString::fromStdString(dia.string()), QString::fromStdString(l.home.chemin().string()) + "/",
                     "a.dia"};
  std::set<std::string> r;
  for (const Ouverture& o : ouvertures) {
    QWidget* w = o.ouvrir(l);
    EXPECT_TRUE(w->isVisible()) << o.quoi << " did not open";
    r.merge(hors_catalogue(w, catalogue, donnees));
    if (w != &l.w()) {
      echap(w);
      w->hide();
    }
  }
  for (QWidget* w : QApplication::topLevelWidgets()) r.merge(hors_catalogue(w, catalogue, donnees));
  return r;
}

std::string liste(const std::set<std::string>& textes) {
  std::string r;
  for (const std::string& t : textes) r += "\n  " + t;
  return r;
}

TEST(Langues, ChaqueFenetreDansLaLangueChoisie) {
  const char* fichiers[] = {MessageCatalogue::francais, MessageCatalogue::anglais, MessageCatalogue::allemand,
                            MessageCatalogue::espagnol};
  for (int langue = 0; langue < 4; ++langue) {
    const std::set<std::string> r = marche(langue);
    EXPECT_TRUE(r.empty()) << fichiers[langue] << ": texts not in the catalogue:" << liste(r);
  }
}

// The message boxes and questions follow the language too: a few failures a
// person meets (a file that is not there, a file that is not a table, a save
// over a read-only file) are met in each language, and every line they show
// is a message of that language, with the file's path and the values left out.
std::set<std::string> messages_hors_catalogue(int langue) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  l.w().actions_langue()[static_cast<size_t>(langue)]->trigger();
  const fs::path bon = l.home / "a.dia", absent = l.home / "absent.dia", autre = l.home / "autre.dia",
                 protege = l.home / "protégé.dia";
  test::ecrire_dia(bon, 3, l.home.chemin());
  test::ecrire_octets(autre, "x,y\n1,2\n");
  test::ecrire_dia(protege, 1, l.home.chemin());
  fs::permissions(protege, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  l.ui.questions.clear();
  l.ui.informations.clear();
  for (const fs::path& f : {absent, autre, bon}) {
    l.ui.fichiers = {{f.string()}};
    l.ui.reponses = {'N'};  // the table is not saved first
    l.w().bouton("Button_lire")->click();
  }
  l.ui.fichiers = {{protege.string()}};
  l.ui.reponses = {'O', 'O'};  // replace it
  l.w().bouton("Button_enregistrer")->click();
  EXPECT_TRUE(l.ui.informations.size() >= 3) << "the failures were not met";
  Donnees donnees;
  for (const fs::path& f : {bon, absent, autre, protege}) donnees.chemins.push_back(QString::fromStdString(f.string()));
  donnees.chemins.push_back(QString::fromStdString(l.home.chemin().string()));
  donnees.chemins.push_back("...(2)");  // the end of the first line a .dia file must have
  const std::set<QString> catalogue = textes_du_catalogue(l.prg->catalogue);
  std::set<std::string> r;
  for (const test::Question& q : l.ui.questions) {
    if (q.genre == "fichier") {
      // The file dialog's filter: names (with their patterns), then patterns.
      static const QRegularExpression motifs("\\(\\*[^)]*\\)");
      QStringList filtre = QString::fromStdString(q.texte).split('|');
      for (qsizetype i = 0; i < filtre.size(); i += 2)
        r.merge(hors_catalogue(Texte{"file dialog filter", filtre[i].remove(motifs)}, catalogue, donnees));
      continue;
    }
    r.merge(hors_catalogue(Texte{QString::fromStdString(q.genre + " heading"), QString::fromStdString(q.entete)},
                           catalogue, donnees));
    r.merge(hors_catalogue(Texte{QString::fromStdString(q.genre), QString::fromStdString(q.texte)}, catalogue,
                           donnees));
  }
  return r;
}

TEST(Langues, LesMessagesSuiventLaLangue) {
  for (int langue : {1, 2, 3, 0}) {
    const std::set<std::string> r = messages_hors_catalogue(langue);
    EXPECT_TRUE(r.empty()) << "language " << langue << ": messages not in the catalogue:" << liste(r);
  }
}

// The walk sees what it is meant to see: a caption written into a window, a
// hint, a list entry and a table header that are not in the catalogue.
TEST(Langues, LaMarcheTrouveUnTexteHorsCatalogue) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  l.w().actions_langue()[1]->trigger();
  const std::set<QString> catalogue = textes_du_catalogue(l.prg->catalogue);
  QWidget fenetre;
  fenetre.setWindowTitle("Fenêtre nouvelle");
  auto* b = new QLabel("Quit", &fenetre);
  b->setToolTip("Aide en français");
  auto* c = new QComboBox(&fenetre);
  c->addItems({"Cancel", "Liste déroulante"});
  auto* t = new QTableWidget(1, 2, &fenetre);
  t->setHorizontalHeaderLabels({"Table", "En-tête"});
  const std::set<std::string> r = hors_catalogue(&fenetre, catalogue);
  std::set<std::string> textes;
  for (const std::string& x : r) textes.insert(x.substr(x.find('"')));
  EXPECT_EQ(textes, (std::set<std::string>{"\"Aide en français\"", "\"En-tête\"", "\"Fenêtre nouvelle\"",
                                           "\"Liste déroulante\""}))
      << liste(r);
}

// The group table's number and colour columns hold their headers whole in
// every language ("Fond" is "Füllung" in German, "Groupe" "Gruppe").
TEST(Langues, LesEntetesDuTableauDesGroupesSontEntiers) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  auto* vue = l.w().findChild<QTableView*>("StringGrid2");
  ASSERT_TRUE(vue);
  for (int langue = 0; langue < 4; ++langue) {
    l.w().actions_langue()[static_cast<size_t>(langue)]->trigger();
    QHeaderView* h = vue->horizontalHeader();
    for (int c : {0, 2, 3}) {
      const QString t = vue->model()->headerData(c, Qt::Horizontal).toString();
      // the header's own margins included
      EXPECT_GE(h->sectionSize(c), std::max(h->fontMetrics().horizontalAdvance(t), h->sectionSizeHint(c)))
          << langue << " " << t.toStdString();
    }
  }
}

// The activity model's list shows its longest entry whole in every language
// (it once read "WATEQ Debye-Hück").
TEST(Langues, LaListeDesApproximationsEstEntiere) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  auto* c = l.w().findChild<QComboBox*>("ComboBox_approximation");
  ASSERT_TRUE(c);
  for (int langue = 0; langue < 4; ++langue) {
    l.w().actions_langue()[static_cast<size_t>(langue)]->trigger();
    QApplication::processEvents();
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.rect = c->rect();
    o.frame = true;
    const int champ = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
    for (int i = 0; i < c->count(); ++i)
      EXPECT_GE(champ, c->fontMetrics().horizontalAdvance(c->itemText(i))) << langue << " " << c->itemText(i).toStdString();
  }
}

// Qt's own dialogs (file dialogs, standard buttons) follow the language chosen.
TEST(Langues, LesDialoguesDeQtSuiventLaLangue) {
  test::Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  const std::pair<int, const char*> cas[] = {{2, "Abbrechen"}, {0, "Annuler"}, {3, "Cancelar"}, {1, "Cancel"}};
  for (const auto& [langue, annuler] : cas) {
    l.w().actions_langue()[static_cast<size_t>(langue)]->trigger();
    const QString t = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (langue != 1 && t == "Cancel") GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(t, annuler);
  }
}

}  // namespace
}  // namespace ionaris
