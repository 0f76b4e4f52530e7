/*
 * Shows help for whatever the pointer is over, in a panel of labels and in a floating bubble near
 * the pointer. An event filter on the whole application watches pointer events; a callback may
 * supply lines for a position, otherwise the control's object name, or that of its nearest known
 * ancestor, selects messages from a table. montrer then fills the labels and, if the bubble is
 * active, sizes and places it. The filter never consumes an event.
 */
#include "gui/aide_flottante.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <map>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/chimie/ions_dissous.h"
#include "core/table/AnalysisTable.h"
#include "gui/chaines_qt.h"

namespace ionaris {

namespace {

// Keys are Qt object names, so renaming a control without changing its key here loses its help.
// Numbers are in display order, and related controls may repeat the same list, such as the
// temperature field and its labels.
const std::map<std::string, std::vector<int>, std::less<>>& table_controles() {
  static const std::map<std::string, std::vector<int>, std::less<>> t = {
      {"Button_excel", {248, 249, 250}},
      {"Button_lire", {253, 934}},
      {"Button_lire_donnees", {254, 255, 894}},
      {"Button_piper", {264, 265}},
      {"Button_schoeller", {266, 267, 268}},
      {"Button_stiff", {269, 270}},
      {"Button_stabler", {817, 818}},
      {"Button_xy", {271}},
      {"Button_durov", {889}},
      {"Button_chadha", {890}},
      {"Button_statistique", {256, 257}},
      {"Button_simulation_ph", {258}},
      {"Button_phreeq", {259, 260}},
      {"Button_presse_papier", {261, 262, 263}},
      {"Button_noms_legende", {272, 273, 274, 275, 171}},
      {"Button_echantillons_legende", {870}},
      {"Button_cyclique", {690, 691}},
      {"Button_grouper", {826, 827}},
      {"Button_copier", {832}},
      {"Button_coller", {833}},
      {"Button_trier_groupes", {936}},
      {"Button_effacer_groupes", {938}},
      {"Button_inserer", {276}},
      {"Button_supprimer_bas", {277}},
      {"Button_supprimer_haut", {277}},
      {"Button_tri_ab", {278, 282}},
      {"Button_tri_ab_decroissant", {279, 282}},
      {"Button_tri_nb", {280, 282}},
      {"Button_tri_nb_decroissant", {281, 282}},
      {"Button_suivant", {774}},
      {"Button_precedent", {774}},
      {"Button_recalculer", {774}},
      {"Radio_cellule", {242, 243}},
      {"Radio_global", {246, 247}},
      {"Edit_valeur_actuelle", {244, 245}},
      {"Edit_nouvelle_valeur", {244, 245}},
      {"Edit_saisie_globale", {244, 245}},
      {"Edit_Tc", {251, 252}},
      {"Label_Tc", {251, 252}},
      {"Label_degres", {251, 252}},
      {"Button_colonnes", {722, 872}},
      {"Button_conductivite", {1035}},
      {"Button_extraire", {944, 945}},
      {"Panel_extraire", {1049, 1050, 1053}},
      {"Panel_export", {1056, 1057}},
      {"Button_clusters", {1058, 1059}},
      {"Grid_extraire", {787, 788}},
      {"Grid_export", {787, 788}},
      {"Label_groupe_courant", {830, 831}},
      {"Label_fichier", {773}},
      {"Label_nb_analyses", {773}},
      {"Edit_lieu", {863}},
      {"CheckBox_facteurs", {733, 734, 736}},
      {"Grid_facteurs", {733, 734, 736}},
      {"CheckBox_BCa", {951, 952, 953}},
      {"Edit_balance_limite_correction", {957, 958, 959}},
      {"Edit_floutage_balance", {960}},
      {"Edit_limite_correction_TDS", {961, 962}},
      {"Edit_floutage_gaussien", {963}},
      {"Edit_coef_085_TDS_EC", {964, 965}},
  };
  return t;
}

}  // namespace

std::vector<int> messages_controle(std::string_view nom) {
  // std::less<> lets the string_view be looked up without building a std::string. An empty result
  // means that the name has no help.
  const auto& t = table_controles();
  const auto i = t.find(nom);
  return i == t.end() ? std::vector<int>{} : i->second;
}

std::vector<std::string> formules_activite() {
  // In the order of the choice "Approximation", as the speciation computes them.
  static const char* const formules[] = {
      "log γ = -A z² √I / (1 + B å √I) + b I", "log γ = -A z² √I", "log γ = -A z² √I / (1 + B å √I)",
      "log γ = -A z² √I / (1 + √I)",           "log γ = -A z² (√I / (1 + √I) - 0.3 I)"};
  std::vector<std::string> l;
  const auto& noms = noms_approximations();
  // Names and formulas are paired by index, so both lists must keep the same order. The loop stops
  // at the shorter one.
  for (size_t i = 0; i < noms.size() && i < std::size(formules); ++i) l.push_back(noms[i] + " :  " + formules[i]);
  return l;
}

AideFlottante::AideFlottante(QWidget& fenetre, const MessageCatalogue& messages, std::function<bool()> active)
    : QObject(&fenetre), fenetre_(fenetre), messages_(messages), active_(std::move(active)) {
  // Created without a parent and not deleted by the destructor; its lifetime depends on the widget
  // it is placed in.
  panneau_ = new QWidget;
  panneau_->setObjectName("Panel_aide");
  auto* l = new QVBoxLayout(panneau_);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(0);
  for (size_t i = 0; i < etiquettes_.size(); ++i) {
    auto* e = new QLabel(panneau_);
    e->setObjectName(QString("Label_aide%1").arg(i + 1));
    e->setStyleSheet("color: white;");
    // A long line is cut at the window's edge, it never widens the window.
    e->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    etiquettes_[i] = e;
    l->addWidget(e);
  }
  // A top-level window of its own, so it can extend beyond the main window. Having no parent, it
  // is deleted in the destructor.
  bulle_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
  bulle_->setObjectName("Bulle_aide");
  bulle_->setStyleSheet("background-color: rgb(255, 255, 225); color: black; border: 1px solid black;");
  bulle_->setMargin(3);
  // Installed on the application because a filter on the window alone would not see events sent to
  // its children.
  qApp->installEventFilter(this);
}

AideFlottante::~AideFlottante() {
  // Removed before the bubble is deleted, so that events sent during the deletion do not reach a
  // filter that still uses it.
  qApp->removeEventFilter(this);
  delete bulle_;
}

QWidget* AideFlottante::bulle() const { return bulle_; }

std::vector<std::string> AideFlottante::lignes_du_controle(QWidget* w) const {
  // Climbs from the widget towards the window and stops at the first name with help. A field
  // inside "Panel_extraire" that has no entry of its own thus shows the panel's lines. The main
  // window itself is not looked up.
  for (; w && w != &fenetre_; w = w->parentWidget()) {
    const std::vector<int> n = messages_controle(w->objectName().toStdString());
    if (n.empty()) continue;
    std::vector<std::string> l;
    for (int k : n) l.push_back(messages_.message(k));
    return l;
  }
  return {};
}

void AideFlottante::effacer() {
  for (QLabel* e : etiquettes_) e->clear();
  bulle_->hide();
}

void AideFlottante::montrer(const std::vector<std::string>& lignes, QPoint global) {
  if (lignes.empty()) {
    // Only the bubble goes; the panel keeps its last text until other lines replace it or effacer
    // is called.
    bulle_->hide();
    return;
  }
  // Labels beyond the last line are cleared, so nothing remains of a longer help. Lines beyond the
  // last label appear only in the bubble.
  for (size_t i = 0; i < etiquettes_.size(); ++i)
    etiquettes_[i]->setText(i < lignes.size() ? qs(lignes[i]) : QString());
  // Governs the bubble alone, as the panel has already been filled. An unset function counts as
  // inactive.
  if (!active_ || !active_()) {
    bulle_->hide();
    return;
  }
  QStringList texte;
  for (const std::string& s : lignes) texte << qs(s);
  bulle_->setText(texte.join('\n'));
  // As wide as its widest line, 20 pixels above the pointer, kept on the screen.
  const QFontMetrics fm(bulle_->font());
  int largeur = 10;
  // A widest line of 200 pixels with a margin of 3 gives 200 + 6 + 2 = 208.
  for (const QString& s : texte) largeur = std::max(largeur, fm.horizontalAdvance(s) + 2 * bulle_->margin() + 2);
  bulle_->resize(largeur, bulle_->sizeHint().height());
  // With the pointer at y = 500 and a bubble 40 high, the top is at 440 and the bottom edge 20
  // pixels above the pointer.
  QPoint coin(global.x(), global.y() - 20 - bulle_->height());
  if (const QScreen* ecran = QGuiApplication::screenAt(global)) {
    const int droite = ecran->geometry().right();
    // With a right edge at 1919, a 208-pixel bubble at x = 1850 would overrun and moves to 1711. A
    // bubble wider than the screen starts at its left edge.
    if (coin.x() + largeur > droite) coin.setX(std::max(ecran->geometry().left(), droite - largeur));
  }
  bulle_->move(coin);
  bulle_->show();
  bulle_->raise();
}

bool AideFlottante::eventFilter(QObject* objet, QEvent* e) {
  const QEvent::Type t = e->type();
  // Runs for every event of the application, so the cheap type test comes first. It also makes the
  // cast below valid, since enter and mouse events both derive from QSinglePointEvent.
  if (t != QEvent::Enter && t != QEvent::MouseMove) return false;
  auto* w = qobject_cast<QWidget*>(objet);
  // Leaves out the bubble and widgets of other windows, dialogs included.
  if (!w || w == bulle_ || w->window() != &fenetre_) return false;
  std::vector<std::string> lignes;
  const auto* souris = static_cast<const QSinglePointEvent*>(e);
  const QPoint global = souris->globalPosition().toPoint();
  // Asked on moves as well as on entry, so help can change within one widget, for example from
  // cell to cell. The position is given in the widget's own coordinates. Returning true with no
  // lines hides the bubble.
  if (lignes_speciales && lignes_speciales(w, w->mapFromGlobal(global), lignes)) {
    montrer(lignes, global);
    return false;
  }
  // Help found by name is the same anywhere in a control, so it is looked up on entry and not on
  // each move.
  if (t == QEvent::Enter) montrer(lignes_du_controle(w), global);
  return false;
}

}  // namespace ionaris
