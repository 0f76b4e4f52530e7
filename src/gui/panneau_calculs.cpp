/*
 * Builds a row of four check boxes, each with its own panel below, and turns their state into the
 * settings of a run. Input leaves by three routes: the BCa fields write into the session options
 * as they are typed, the correction factors go into the table when Enter is pressed, and
 * completer() reads the other controls when a run is prepared. Runs start through the recalculer
 * callback, which is tested before use, so the panel also works while none is set. Boxes and
 * panels share the index of enum Boite.
 */
#include "gui/panneau_calculs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <tuple>

#include "core/chimie/calculs.h"
#include "core/chimie/ions_dissous.h"
#include "core/commandes/session.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"
#include "gui/panneaux_table.h"
#include "gui/textes_dialogues.h"

namespace ionaris {

namespace {

// The five parameters of the BCa model, in the order of their fields.
std::array<std::string*, 5> valeurs_bca(OptionsSession& o) {
  // These are pointers into o, not copies: writing through them changes the options, and they are
  // valid only as long as o lives. creer_bca() lists its labels and object names in this same
  // order.
  return {&o.limite_correction_TDS, &o.coef_085_TDS_EC, &o.floutage_gaussien, &o.balance_limite_correction,
          &o.floutage_balance};
}

// Message numbers for the caption of the factors box: the first while its panel is shown, the
// second while it is hidden.
constexpr int texte_facteurs_montres = 735;
constexpr int texte_facteurs_caches = 775;

// The grid of factors: Enter recalculates.
class GrilleFacteurs : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  std::function<void()> entree;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // The base class handles the key first, so entree runs after the grid's own reaction to it.
    QTableWidget::keyPressEvent(e);
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && entree) entree();
  }
};

}  // namespace

PanneauCalculs::PanneauCalculs(Programme& prg, Session& session, QWidget* parent)
    : QWidget(parent), prg_(prg), session_(session) {
  setObjectName("Panel_calculs");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* ligne = new QHBoxLayout;
  l->addLayout(ligne);
  const char* noms[] = {"CheckBox_facteurs", "CheckBox_HCO3", "CheckBox_Al", "CheckBox_BCa"};
  const int textes[] = {texte_facteurs_caches, 1579, 1580, 1581};
  for (int b = 0; b < 4; ++b) {
    auto* c = new QCheckBox(this);
    c->setObjectName(noms[b]);
    c->setStyleSheet("color: white; font-weight: bold;");
    c->setProperty("affichage_maximum", true);
    // Entries of textes_ hold one fixed message number each. The caption of the factors box
    // depends on its tick, so boite_changee() and appliquer_langue() set it instead.
    if (b != facteurs) textes_.emplace_back(c, textes[b]);
    boites[static_cast<size_t>(b)] = c;
    ligne->addWidget(c);
    // toggled also fires when code changes the tick, which the mutual exclusion and
    // decocher_tout() rely on.
    connect(c, &QCheckBox::toggled, this, [this, b](bool oui) { boite_changee(b, oui); });
  }
  auto* l_approx = new QLabel(this);
  l_approx->setStyleSheet("color: white;");
  l_approx->setProperty("affichage_maximum", true);
  textes_.emplace_back(l_approx, 1582);
  approximation = new QComboBox(this);
  approximation->setObjectName("ComboBox_approximation");
  approximation->setProperty("affichage_maximum", true);
  for (const auto& n : noms_approximations()) approximation->addItem(qs(n));
  // As wide as its longest entry: "WATEQ Debye-Hückel" is read whole.
  approximation->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // activated fires only for a choice made by the user, so setting the index from code starts no
  // run.
  connect(approximation, &QComboBox::activated, this, [this] {
    if (recalculer) recalculer(true);
  });
  ligne->addWidget(l_approx);
  ligne->addWidget(approximation);
  ligne->addStretch(1);

  panneaux[facteurs] = creer_facteurs();
  // Both lists start on entry 2, the one that appliquer_langue() labels with calc_ne_pas_modifier.
  panneaux[hco3] = creer_choix(choix_hco3, 1592, items_choix_hco3(), 2);
  panneaux[al] = creer_choix(choix_al, 1593, items_choix_al(), 2);
  panneaux[bca] = creer_bca();
  connect(choix_hco3, &QComboBox::activated, this, [this](int i) {
    if (!recalculer) return;
    recalculer(true);
    // "HCO3 tel que Bal=0%" moves the balance that it is computed from: a second run settles it.
    if (i == static_cast<int>(ChoixHCO3::balance_nulle)) recalculer(true);
  });
  // A new choice for Al starts no run by itself; it only sets the session's H+ flag.
  connect(choix_al, &QComboBox::activated, this, [this] { session_.avec_h = true; });
  // The boxes start unticked and send no signal for it, so the panels have to be hidden here.
  for (QWidget* p : panneaux) {
    l->addWidget(p);
    p->hide();
  }
}

// One editable row under a header, created without columns; relire_facteurs() gives it as many as
// the table has factors.
QWidget* PanneauCalculs::creer_facteurs() {
  auto* p = new QWidget(this);
  auto* l = new QHBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  auto* g = new GrilleFacteurs(1, 0, p);
  g->setObjectName("Grid_facteurs");
  g->verticalHeader()->hide();
  g->horizontalHeader()->setDefaultSectionSize(32);
  g->setStyleSheet("QHeaderView::section { background: rgb(243, 227, 195); color: black; }"
                   "QTableWidget::item:focus { background: rgb(122, 223, 248); }");
  // Room for the header and one row plus 20 pixels: a header of 24 and a row of 30 give a height
  // of 74.
  g->setFixedHeight(g->horizontalHeader()->sizeHint().height() + g->verticalHeader()->defaultSectionSize() + 20);
  g->entree = [this] {
    AnalysisTable& t = prg_.doc.table;
    for (int c = 0; c < grille_facteurs->columnCount(); ++c)
      if (QTableWidgetItem* i = grille_facteurs->item(0, c)) t.facteurs_correction.ecrire(c, 1, i->text().toStdString());
    if (recalculer) recalculer(true);
  };
  // Must be set before relire_facteurs() below, which fills the grid through this member.
  grille_facteurs = g;
  l->addWidget(g, 1);
  const int libelles[] = {texte::calc_ecart, texte::calc_balance, texte::calc_etendue};
  for (size_t i = 0; i < 3; ++i) {
    libelles_facteurs_[i] = new QLabel(p);
    textes_.emplace_back(libelles_facteurs_[i], libelles[i]);
    libelles_facteurs_[i]->setStyleSheet("color: white;");
    l->addWidget(libelles_facteurs_[i]);
  }
  relire_facteurs();
  return p;
}

// choix is a reference to the member that receives the new list, so the caller can connect to it
// as soon as this returns. defaut is an index into items.
QWidget* PanneauCalculs::creer_choix(QComboBox*& choix, int libelle, const std::vector<std::string>& items,
                                     int defaut) {
  auto* p = new QWidget(this);
  auto* l = new QHBoxLayout(p);
  l->setContentsMargins(0, 0, 0, 0);
  auto* titre = new QLabel(p);
  titre->setStyleSheet("color: white;");
  textes_.emplace_back(titre, libelle);
  choix = new QComboBox(p);
  for (const auto& i : items) choix->addItem(qs(i));
  choix->setCurrentIndex(defaut);
  l->addWidget(titre);
  l->addWidget(choix);
  l->addStretch(1);
  return p;
}

QWidget* PanneauCalculs::creer_bca() {
  auto* p = new QWidget(this);
  auto* g = new QGridLayout(p);
  g->setContentsMargins(0, 0, 0, 0);
  const auto valeurs = valeurs_bca(session_.options);
  const int textes[] = {1583, 1584, 1585, 1586, 1587};
  const char* noms[] = {"Edit_limite_correction_TDS", "Edit_coef_085_TDS_EC", "Edit_floutage_gaussien",
                        "Edit_balance_limite_correction", "Edit_floutage_balance"};
  for (int i = 0; i < 5; ++i) {
    auto* titre = new QLabel(p);
    titre->setStyleSheet("color: white;");
    textes_.emplace_back(titre, textes[i]);
    auto* champ = new QLineEdit(qs(*valeurs[static_cast<size_t>(i)]), p);
    champ->setMaximumWidth(60);
    champ->setObjectName(noms[i]);
    // The handler copies this pointer and stores the text on every edit, exactly as typed and
    // without checking that it is a number. The session must therefore outlive the panel.
    std::string* v = valeurs[static_cast<size_t>(i)];
    connect(champ, &QLineEdit::textEdited, this, [v](const QString& t) { *v = t.toStdString(); });
    champs_bca[static_cast<size_t>(i)] = champ;
    // Three label and field pairs per row: field 4 lands in row 1, with its label in column 2 and
    // its edit in column 3.
    g->addWidget(titre, i / 3, (i % 3) * 2);
    g->addWidget(champ, i / 3, (i % 3) * 2 + 1);
  }
  auto* l_groupes = new QLabel(p);
  l_groupes->setStyleSheet("color: white;");
  textes_.emplace_back(l_groupes, 1588);
  groupes_bca = new QComboBox(p);
  for (const auto& i : items_groupes_bca()) groupes_bca->addItem(qs(i));
  reaffecter = new QCheckBox(p);
  reaffecter->setStyleSheet("color: white;");
  textes_.emplace_back(reaffecter, 1589);
  tds_avec_sio2 = new QLabel(p);
  tds_sans_sio2 = new QLabel(p);
  for (QLabel* t : {tds_avec_sio2, tds_sans_sio2}) t->setStyleSheet("color: yellow;");
  // Both labels are translated, but boite_changee() shows only one of them, according to
  // TDS_sans_SiO2.
  textes_.emplace_back(tds_avec_sio2, 1590);
  textes_.emplace_back(tds_sans_sio2, 1591);
  g->addWidget(l_groupes, 2, 0);
  g->addWidget(groupes_bca, 2, 1, 1, 2);
  g->addWidget(reaffecter, 2, 3, 1, 2);
  g->addWidget(tds_avec_sio2, 3, 0, 1, 3);
  g->addWidget(tds_sans_sio2, 3, 3, 1, 3);
  return p;
}

void PanneauCalculs::relire_facteurs() {
  const GrilleTexte& f = prg_.doc.table.facteurs_correction;
  grille_facteurs->setColumnCount(f.nb_colonnes());
  for (int c = 0; c < f.nb_colonnes(); ++c) {
    grille_facteurs->setHorizontalHeaderItem(c, new QTableWidgetItem(qs(f.cellule(c, 0))));
    grille_facteurs->setItem(0, c, new QTableWidgetItem(qs(f.cellule(c, 1))));
  }
}

// Runs for ticks and unticks alike. If BCa is ticked and the user ticks HCO3, the loop unticks
// BCa, which re-enters this method with cochee false and hides the BCa panel; then the HCO3 panel
// is shown. The nested call skips the loop, so the recursion stops there.
void PanneauCalculs::boite_changee(int b, bool cochee) {
  // The four boxes exclude each other: ticking one unticks the ticked others,
  // whose handlers hide their panels.
  if (cochee)
    for (int autre = 0; autre < 4; ++autre)
      if (autre != b && boites[static_cast<size_t>(autre)]->isChecked()) boites[static_cast<size_t>(autre)]->setChecked(false);
  panneaux[static_cast<size_t>(b)]->setVisible(cochee);
  if (b == facteurs)
    boites[facteurs]->setText(qs(session_.m(cochee ? texte_facteurs_montres : texte_facteurs_caches)));
  // The fields are reloaded from the options at each change of this box. setText() does not emit
  // textEdited, so nothing is written back.
  if (b == bca) {
    tds_sans_sio2->setVisible(session_.options.TDS_sans_SiO2);
    tds_avec_sio2->setVisible(!session_.options.TDS_sans_SiO2);
    const auto valeurs = valeurs_bca(session_.options);
    for (size_t i = 0; i < champs_bca.size(); ++i) champs_bca[i]->setText(qs(*valeurs[i]));
  }
  // Unticking leaves the flag as it is.
  if (b == facteurs && cochee) session_.avec_h = true;
}

void PanneauCalculs::decocher_tout() {
  for (QCheckBox* c : boites) c->setChecked(false);
}

// The handlers are called directly because setChecked() with an unchanged state would emit
// nothing.
void PanneauCalculs::suivre_coches() {
  for (int b = 0; b < 4; ++b) boite_changee(b, boites[static_cast<size_t>(b)]->isChecked());
}

// List positions are cast straight to the enums, so the entries must stay in enum order. An empty
// list has index -1, which the clamps turn into 0. The HCO3 choice is passed whether or not its
// box is ticked, while the Al choice comes with a flag taken from its box.
void PanneauCalculs::completer(ReglagesCalcul& r) const {
  r.approximation = static_cast<Approximation>(std::max(approximation->currentIndex(), 0));
  r.choix_hco3 = static_cast<ChoixHCO3>(choix_hco3->currentIndex());
  r.calcul_al = boites[al]->isChecked();
  r.choix_al = static_cast<ChoixAl>(choix_al->currentIndex());
  r.facteurs_correctifs = boites[facteurs]->isChecked();
  r.precipitation_bca = boites[bca]->isChecked();
  r.groupes_bca = static_cast<GroupesBCa>(std::max(groupes_bca->currentIndex(), 0));
  r.reaffecter_groupes = reaffecter->isChecked();
}

void PanneauCalculs::appliquer_langue() {
  appliquer_textes(textes_, prg_.catalogue);
  // The entries of the choice lists that are words rather than formulas.
  const std::tuple<QComboBox*, int, int> entrees[] = {
      {choix_hco3, 1, texte::calc_hco3_ka1},      {choix_hco3, 2, texte::calc_ne_pas_modifier},
      {choix_hco3, 4, texte::calc_hco3_balance},  {choix_al, 2, texte::calc_ne_pas_modifier},
      {groupes_bca, 0, texte::calc_groupe_2},     {groupes_bca, 1, texte::calc_groupes_2_3}};
  // Relabelling an entry in place keeps the current selection and triggers no calculation.
  for (const auto& [liste, entree, numero] : entrees) liste->setItemText(entree, qs(prg_.catalogue.message(numero)));
  boites[facteurs]->setText(qs(session_.m(boites[facteurs]->isChecked() ? texte_facteurs_montres : texte_facteurs_caches)));
}

}  // namespace ionaris
