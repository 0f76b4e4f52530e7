/*
 * Lets the user set up an acid-base titration, draws its curve and reads it back under the mouse.
 * The controls are made first, then bound to the fields of the settings. Drawings start from
 * pH_graphe; dessin_fait keeps a copy of the settings drawn and the result computed from them, on
 * which the labels, the mouse read-out and the zoom rely. A zoom or a reset only writes the axis
 * grid and asks for a new drawing. Captions are registered with their message numbers as the
 * controls are made, and get their text when the language is applied.
 */
#include "gui/pH.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "gui/chaines_qt.h"
#include "gui/textes_outils.h"

namespace ionaris {

namespace {

// Ten significant digits at most and no trailing zeros: 50.0 gives "50", 0.1 gives "0.1".
QString nombre(double x) { return QString::number(x, 'g', 10); }

using R = ReglagesDiagrammeTitrage;

// A field of the sample's settings, inside the window's; an element of one of its arrays.
template <class T>
auto du_titrage(T ReglagesTitrage::*champ) {
  // The explicit `auto&` matters: it hands back the field itself, const when filling a control and
  // writable when reading one. Plain `auto` would return a copy and the reading would be lost.
  return [champ](auto& r) -> auto& { return r.titrage.*champ; };
}
template <class T, size_t N>
auto du_titrage(std::array<T, N> ReglagesTitrage::*champ, int i) {
  // The index is captured by value, so the accessor stays valid after the loop that made it.
  return [champ, i](auto& r) -> auto& { return (r.titrage.*champ)[static_cast<size_t>(i)]; };
}

// The axis grid: rows v and pH, columns mini, maxi, pas.
constexpr double ReglagesTitrage::*axes[2][3] = {
    {&ReglagesTitrage::v_min, &ReglagesTitrage::v_max, &ReglagesTitrage::v_pas},
    {&ReglagesTitrage::ph_min, &ReglagesTitrage::ph_max, &ReglagesTitrage::ph_pas}};

}  // namespace

BarreEspeces::BarreEspeces(QWidget* parent) : QWidget(parent) { setFixedSize(18, 80); }

// `especes` is the number of strips to paint and must not exceed 4, the size of both arrays.
// update() only schedules the repaint.
void BarreEspeces::fixer(const std::array<double, 4>& parts, const std::array<Couleur, 4>& couleurs,
                         int especes) {
  parts_ = parts;
  couleurs_ = couleurs;
  especes_ = especes;
  update();
}

void BarreEspeces::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // `bas` is the bottom of the next strip and climbs as they stack: at a height of 80, a first
  // share of 0.25 fills 60 to 80 and the second strip ends at 60.
  double bas = height();
  for (int e = 0; e < especes_; ++e) {
    const double h = parts_[e] * height();
    p.fillRect(QRectF(0, bas - h, width(), h), QColor(couleurs_[e].r, couleurs_[e].g, couleurs_[e].b));
    bas -= h;
  }
  p.setPen(Qt::gray);
  // A one-pixel outline falls one pixel beyond the right and bottom of its rectangle; without the
  // -1 those two sides would be cut off.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TForm9_pH::TForm9_pH(ServicesDiagramme services, Document& doc, const IonTable& ions, char sep,
                     QWidget* parent)
    : FenetreDiagramme("pH", std::move(services), parent), sep_(sep), liaisons_(sep) {
  setObjectName("TForm9_pH");
  lier_diagramme(*diagramme_fiche("pH"), doc, ions, sep);
  init_fenetre_graphe();
  // The cast is not checked at run time: the command panel's layout has to be a QVBoxLayout.
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_panneau(), 1);
  // The bindings capture the control pointers by value, so the panel must have been built before
  // this call; bound earlier, they would hold null pointers.
  lier_controles();
  recharger_document();
  // Needs the panel too: it walks `textes_`, filled by creer_panneau, and writes to the title box
  // and the grid.
  appliquer_langue();
  // The marker on the curve and the zoom rectangle are drawn over the picture.
  image_widget()->surcouche = [this](QPainter& p) {
    // Drawn on top at each repaint, so moving the marker or the rectangle needs no new image of
    // the curve.
    if (repere_) {
      p.setPen(QPen(QColor(0, 255, 255), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(*repere_, 5, 5);
    }
    if (debut_zoom_ && fin_zoom_) {
      p.setPen(QPen(Qt::red, 1));
      p.setBrush(Qt::NoBrush);
      // normalized() lets the drag go in any direction; a drag up or to the left would otherwise
      // give a negative size.
      p.drawRect(QRect(*debut_zoom_, *fin_zoom_).normalized());
    }
  };
}

// Builds the whole scrolling panel and connects its signals. It puts no values in the boxes: those
// come through the bindings set up afterwards by lier_controles.
QWidget* TForm9_pH::creer_panneau() {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(330);
  auto* contenu = new QWidget;
  auto* l = new QVBoxLayout(contenu);
  defile->setWidget(contenu);
  // The label stays empty here; its entry in `textes_` lets appliquer_langue write it, and rewrite
  // it at each change of language.
  auto libelle = [this](int n) {
    auto* e = new QLabel;
    textes_.emplace_back(e, n);
    return e;
  };
  auto edition = [](const char* nom) {
    auto* e = new QLineEdit;
    e->setObjectName(nom);
    e->setMaximumWidth(80);
    return e;
  };
  auto case_ = [this](const char* nom, int n) {
    auto* c = new QCheckBox;
    c->setObjectName(nom);
    textes_.emplace_back(c, n);
    return c;
  };
  auto bouton = [this](const char* nom, int n) {
    auto* b = new QPushButton;
    b->setObjectName(nom);
    // Without focus on click, the keyboard stays in the box being edited.
    b->setFocusPolicy(Qt::NoFocus);
    textes_.emplace_back(b, n);
    return b;
  };
  // Each button's id is the value it stands for (an enumeration's, or 1 for true).
  auto radios = [this](const char* nom, std::initializer_list<std::pair<int, int>> textes_et_ids,
                       QButtonGroup*& groupe) {
    auto* boite = new QWidget;
    boite->setObjectName(nom);
    auto* h = new QHBoxLayout(boite);
    h->setContentsMargins(0, 0, 0, 0);
    groupe = new QButtonGroup(boite);
    for (const auto& [n, id] : textes_et_ids) {
      auto* r = new QRadioButton;
      textes_.emplace_back(r, n);
      groupe->addButton(r, id);
      h->addWidget(r);
    }
    // idClicked answers the user's clicks only, so checking a button from the settings starts no
    // drawing.
    connect(groupe, &QButtonGroup::idClicked, this, [this](int) { pH_graphe('E'); });
    return boite;
  };

  auto* echantillon = new QFormLayout;
  l->addLayout(echantillon);
  c0 = edition("Edit_c0");
  cr = edition("Edit_cr");
  vs = edition("Edit_vs");
  auto* fois = new QPushButton(QString::fromUtf8("× √10"));
  fois->setObjectName("Button_fois_racine10");
  auto* divise = new QPushButton(QString::fromUtf8("÷ √10"));
  divise->setObjectName("Button_divise_racine10");
  // A negative number marks a hint: appliquer_langue sets it as the tool tip and leaves the "×
  // √10" caption alone.
  textes_.emplace_back(fois, -texte::ph_fois_aide);
  textes_.emplace_back(divise, -texte::ph_divise_aide);
  auto* ligne_c = new QHBoxLayout;
  ligne_c->addWidget(c0);
  ligne_c->addWidget(fois);
  ligne_c->addWidget(divise);
  echantillon->addRow(libelle(texte::ph_c0), ligne_c);
  echantillon->addRow(libelle(texte::ph_cr), cr);
  echantillon->addRow(libelle(texte::ph_vs), vs);
  ph_initial_actif = case_("Check_ph_initial", texte::ph_initial);
  ph_initial = edition("Edit_ph_initial");
  echantillon->addRow(ph_initial_actif, ph_initial);
  // The ids 1 and 0 are cast straight to the field `reactif_acide`, so acid must keep 1 and basic
  // 0, whatever their order on screen.
  echantillon->addRow(libelle(texte::ph_reactif),
                      radios("RadioGroup_reactif", {{texte::ph_acide, 1}, {texte::ph_basique, 0}}, reactif));
  const char* noms_pka[] = {"Check_pka1", "Check_pka2", "Check_pka3"};
  const char* edits_pka[] = {"Edit_pka1", "Edit_pka2", "Edit_pka3"};
  const int textes_pka[] = {texte::ph_pka1, texte::ph_pka2, texte::ph_pka3};
  for (int i = 0; i < 3; ++i) {
    pka_actif[i] = case_(noms_pka[i], textes_pka[i]);
    pka[i] = edition(edits_pka[i]);
    echantillon->addRow(pka_actif[i], pka[i]);
    // toggled, unlike the idClicked of the radio groups, also fires when code changes the box.
    connect(pka_actif[i], &QCheckBox::toggled, this, [this] { pH_graphe('E'); });
  }
  activite = case_("Check_activite", texte::ph_activite);
  auto* gammas = new QHBoxLayout;
  const char* noms_gamma[] = {"Edit_gammaA", "Edit_gammaB", "Edit_gammaC", "Edit_gammaD"};
  for (int i = 0; i < 4; ++i) {
    gamma[i] = edition(noms_gamma[i]);
    gamma[i]->setMaximumWidth(48);
    gammas->addWidget(gamma[i]);
  }
  echantillon->addRow(activite, gammas);
  virage1 = edition("Edit_virage1");
  virage2 = edition("Edit_virage2");
  echantillon->addRow(libelle(texte::ph_virage1), virage1);
  echantillon->addRow(libelle(texte::ph_virage2), virage2);
  resolution = edition("Edit_resolution");
  echantillon->addRow(libelle(texte::ph_resolution), resolution);

  auto* styles = new QFormLayout;
  l->addLayout(styles);
  epaisseur_courbe = edition("Edit_epaisseur_courbe");
  epaisseur_especes = edition("Edit_epaisseur_especes");
  styles->addRow(libelle(texte::ph_courbe),
                 radios("RadioGroup_courbe",
                        {{texte::ph_points, static_cast<int>(StyleCourbe::points)},
                         {texte::ph_lignes, static_cast<int>(StyleCourbe::lignes)},
                         {texte::ph_cercles, static_cast<int>(StyleCourbe::cercles)}},
                        style_courbe));
  styles->addRow(libelle(texte::ph_epaisseur), epaisseur_courbe);
  // The ids are values of StyleCourbe, not positions, so this group can leave out `lignes` and
  // still read back the right style.
  styles->addRow(libelle(texte::ph_especes),
                 radios("RadioGroup_especes",
                        {{texte::ph_points, static_cast<int>(StyleCourbe::points)},
                         {texte::ph_cercles, static_cast<int>(StyleCourbe::cercles)},
                         {texte::ph_aucune, static_cast<int>(StyleCourbe::aucune)}},
                        style_especes));
  styles->addRow(libelle(texte::ph_epaisseur), epaisseur_especes);
  derivee = case_("Check_derivee", texte::ph_derivee);
  gran = case_("Check_gran", texte::ph_gran);
  // These redraw as soon as they change; the title and activity boxes are read at the next
  // drawing.
  for (QCheckBox* c : {ph_initial_actif, derivee, gran})
    connect(c, &QCheckBox::toggled, this, [this] { pH_graphe('E'); });
  styles->addRow(derivee);
  styles->addRow(gran);
  styles->addRow(libelle(texte::ph_gran_libelle));
  titre_affiche = case_("Check_titre", texte::ph_titre);
  titre = new QLineEdit;
  titre->setObjectName("Edit_titre");
  styles->addRow(titre_affiche, titre);
  hauteur_titre = edition("Edit_hauteur_titre");
  titre_gras = case_("Check_gras", texte::ph_gras);
  auto* ligne_titre = new QHBoxLayout;
  ligne_titre->addWidget(hauteur_titre);
  ligne_titre->addWidget(titre_gras);
  styles->addRow(libelle(texte::ph_hauteur), ligne_titre);

  grille = new QTableWidget(2, 3);
  grille->setObjectName("StringGrid_axes");
  grille->resizeRowsToContents();
  // Room for the header, both rows and the frame, so the grid needs no vertical scrolling. The
  // rows are resized just before because their height is used here.
  grille->setFixedHeight(grille->horizontalHeader()->sizeHint().height() + 2 * grille->rowHeight(0) +
                         2 * grille->frameWidth() + 2);
  grille->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grille->setVerticalHeaderLabels({"v", "pH"});
  l->addWidget(grille);

  auto* lecture = new QGridLayout;
  l->addLayout(lecture);
  libelle_initial = new QLabel;
  libelle_initial->setObjectName("Label_ph_initial");
  lecture->addWidget(libelle_initial, 0, 0, 1, 2);
  for (int i = 0; i < 3; ++i) {
    equivalences[i] = new QLabel;
    equivalences[i]->setObjectName(QString("Label_equivalence%1").arg(i + 1));
    lecture->addWidget(equivalences[i], 1 + i, 0, 1, 2);
  }
  position = new QLabel;
  position->setObjectName("Label_position");
  ph_position = new QLabel;
  ph_position->setObjectName("Label_ph_position");
  lecture->addWidget(position, 4, 0, 1, 2);
  lecture->addWidget(ph_position, 5, 0, 1, 2);
  auto* parts = new QVBoxLayout;
  for (int i = 0; i < 4; ++i) {
    pourcentages[i] = new QLabel;
    // Gives the names Label_especeA to Label_especeD.
    pourcentages[i]->setObjectName(QString("Label_espece%1").arg(QChar('A' + i)));
    parts->addWidget(pourcentages[i]);
  }
  lecture->addLayout(parts, 6, 0);
  barre = new BarreEspeces;
  lecture->addWidget(barre, 6, 1);

  auto* actions = new QGridLayout;
  l->addLayout(actions);
  auto* redessiner = bouton("Button_redessiner", texte::ph_redessiner);
  auto* dessus = bouton("Button_par_dessus", texte::ph_par_dessus);
  auto* tableau = bouton("Button_tableau", texte::ph_tableau);
  auto* quitter_b = bouton("Button_quitter", 9);
  auto* direct = bouton("Button_quitter_direct", texte::ph_quitter_direct);
  actions->addWidget(redessiner, 0, 0);
  actions->addWidget(dessus, 0, 1);
  actions->addWidget(tableau, 1, 0);
  actions->addWidget(quitter_b, 1, 1);
  actions->addWidget(direct, 2, 0, 1, 2);
  l->addStretch(1);

  connect(redessiner, &QPushButton::clicked, this, [this] {
    memoriser_defilement();
    pH_graphe('E');
  });
  connect(dessus, &QPushButton::clicked, this, [this] { pH_graphe('e'); });
  connect(fois, &QPushButton::clicked, this, [this] { multiplier_concentrations(std::sqrt(10.0)); });
  // The inverse of the other button's factor: two clicks on one make a factor of ten, and one
  // click on each comes back to the start, within rounding.
  connect(divise, &QPushButton::clicked, this, [this] { multiplier_concentrations(1 / std::sqrt(10.0)); });
  connect(tableau, &QPushButton::clicked, this, [this] {
    // The callbacks are supplied from outside and may be unset; calling an empty std::function
    // would throw.
    if (services_.retour_tableau) services_.retour_tableau();
  });
  connect(quitter_b, &QPushButton::clicked, this, [this] {
    if (quitter) quitter();
  });
  connect(direct, &QPushButton::clicked, this, [this] {
    if (quitter_direct) quitter_direct();
  });
  // Finds the boxes already placed in the panel, so this loop has to stay after the last one is
  // added; a box made later would not redraw on Enter.
  for (QLineEdit* e : contenu->findChildren<QLineEdit*>())
    connect(e, &QLineEdit::returnPressed, this, [this] { pH_graphe('E'); });
  return defile;
}

// Can be called again at each change of language: texts are rewritten from their numbers, and only
// a title still at its default is replaced.
void TForm9_pH::appliquer_langue() {
  FenetreDiagramme::appliquer_langue();
  if (!services_.messages) return;
  const MessageCatalogue& c = *services_.messages;
  setWindowTitle(qs(c.message(texte::ph_titre_fenetre)));
  for (auto& [w, n] : textes_) {
    // Negative numbers are hints, looked up under their positive value.
    if (n < 0) {
      w->setToolTip(qs(c.message(-n)));
      continue;
    }
    const QString t = qs(c.message(n));
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
  }
  grille->setHorizontalHeaderLabels(
      {qs(c.message(texte::ph_mini)), qs(c.message(texte::ph_maxi)), qs(c.message(texte::ph_pas))});
  // The default title follows the language until the person writes another, in
  // the box and in the settings drawn (which the window shows again when it opens).
  const QString defaut = qs(c.message(texte::ph_titre_defaut));
  // Matches the default set by the last call or the one written in the settings type. The second
  // test serves the first call, when `titre_par_defaut_` is not set yet.
  const auto par_defaut = [this](const QString& t) { return t == titre_par_defaut_ || t == qs(R{}.titre); };
  if (par_defaut(titre->text())) titre->setText(defaut);
  if (par_defaut(qs(reglages().titre))) reglages().titre = ss(defaut);
  // Stored last: both tests above compare with the previous language's default, and storing it
  // earlier would make that title look like one the user wrote.
  titre_par_defaut_ = defaut;
}

// Pairs each control with its field for both directions, filling and reading. A new setting needs
// its binding here, or its control would neither show nor change it.
void TForm9_pH::lier_controles() {
  Liaisons<R>& l = liaisons_;
  l.nombre(c0, du_titrage(&ReglagesTitrage::c0));
  l.nombre(cr, du_titrage(&ReglagesTitrage::cr));
  l.nombre(vs, du_titrage(&ReglagesTitrage::vs));
  l.coche(ph_initial_actif, du_titrage(&ReglagesTitrage::ph_initial_actif));
  l.nombre(ph_initial, du_titrage(&ReglagesTitrage::ph_initial));
  // With no button checked the group gives -1, which `choix` raises to 0, here the basic reagent.
  l.choix(reactif, du_titrage(&ReglagesTitrage::reactif_acide));
  for (int i = 0; i < 3; ++i) {
    l.coche(pka_actif[i], du_titrage(&ReglagesTitrage::pka_actif, i));
    l.nombre(pka[i], du_titrage(&ReglagesTitrage::pka, i));
  }
  l.coche(activite, du_titrage(&ReglagesTitrage::activite));
  for (int i = 0; i < 4; ++i) l.nombre(gamma[i], du_titrage(&ReglagesTitrage::gamma, i));
  // Nonsense reads 0 here, as every number of the window; the curve refuses a resolution under 1.
  l.arrondi(resolution, du_titrage(&ReglagesTitrage::resolution));
  for (int ligne = 0; ligne < 2; ++ligne)
    for (int colonne = 0; colonne < 3; ++colonne) {
      const auto champ = du_titrage(axes[ligne][colonne]);
      // The table owns its items: setItem deletes the one it replaces, so a fresh item at each
      // filling does not leak.
      l.ajouter([=, this](const R& r) { grille->setItem(ligne, colonne, new QTableWidgetItem(nombre(champ(r)))); },
                [=, this](R& r, std::string*) {
                  const QTableWidgetItem* i = grille->item(ligne, colonne);
                  // A cell that holds no item reads 0, like text that is not a number.
                  champ(r) = i ? lire_nombre(ss(i->text()), sep_) : 0.0;
                  return true;
                });
    }
  l.nombre(virage1, &R::ph_virage1);
  l.nombre(virage2, &R::ph_virage2);
  l.choix(style_courbe, &R::courbe);
  l.arrondi(epaisseur_courbe, &R::epaisseur_courbe);
  l.choix(style_especes, &R::especes);
  l.arrondi(epaisseur_especes, &R::epaisseur_especes);
  l.coche(derivee, &R::derivee_seconde);
  l.coche(gran, &R::courbe_gran);
  l.coche(titre_affiche, &R::titre_affiche);
  l.texte(titre, &R::titre);
  l.arrondi(hauteur_titre, &R::hauteur_titre);
  l.coche(titre_gras, &R::titre_gras);
}

// The outcome of `lire` can be ignored because none of the bindings made in lier_controles refuses
// its input; a strict integer binding added there would make this return plain defaults on a bad
// entry.
ReglagesDiagrammeTitrage TForm9_pH::lire_reglages() const {
  R r;
  liaisons_.lire(r);
  return r;
}

// Writes the cells only; the settings follow when the controls are next read, so callers draw
// afterwards.
void TForm9_pH::grille_par_defaut() {
  const ReglagesTitrage d;
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 3; ++c) grille->setItem(l, c, new QTableWidgetItem(nombre(d.*axes[l][c])));
}

// Works on the text of the boxes: "0.1" times √10 becomes "0.316227766", and what is not a number
// becomes "0". Mode 'e' leaves the earlier curve in place for comparison.
void TForm9_pH::multiplier_concentrations(double facteur) {
  auto fois = [&](QLineEdit* e) { e->setText(nombre(lire_nombre(e->text().toStdString(), sep_) * facteur)); };
  fois(c0);
  fois(cr);
  pH_graphe('e');
}

void TForm9_pH::dessin_fait(char mode, const ResultatDessin&) {
  // Other modes, such as printing, leave the read-out tied to the curve on screen.
  if (mode != mode_ecran && mode != 'e') return;
  // What the read-out and the labels show: the curve of the settings just drawn.
  reglages_dessin_ = reglages();
  resultat_ = resume_titrage(reglages_dessin_, sep_);
  // The old marker belonged to the previous curve; the next mouse move places it again.
  repere_.reset();
}

void TForm9_pH::pH_graphe(char mode) {
  if (mode == 'e') {
    creer_image_ecran('e');
  } else {
    FenetreDiagramme::graphe(mode);
  }
  // Shows the result last stored by dessin_fait, so it comes after the drawing.
  montrer_resultat();
}

// The refusal of the settings and the steps without a root are said by the
// drawing itself, on every surface.
void TForm9_pH::montrer_resultat() {
  libelle_initial->setText(qs(resultat_.libelle_initial));
  for (int i = 0; i < 3; ++i) equivalences[i]->setText(qs(resultat_.equivalences[i]));
}

// Image pixels to logical units, where the page width is 1000: on a page 500 pixels wide, pixel
// 250 gives 500. Heights use the same scale, so y is divided by the width too. A zero width gives
// 0 instead of a division by zero.
double TForm9_pH::logique(int device) const {
  const int w = services_.page->PageWidth;
  return w == 0 ? 0.0 : static_cast<double>(device) * 1000.0 / w;
}

// Takes logical coordinates. The settings and frame are those of the last drawing, not the boxes
// as they read now, so that the figures agree with the curve on screen.
void TForm9_pH::lire_position(double x, double y) {
  const CadreTitrage& k = resultat_.cadre;
  const double v = k.volume(x), ph = k.ph(y);
  position->setText(qs("(" + FormatFloat("0.00", v, sep_) + " ; " + FormatFloat("0.00", ph, sep_) + ")"));
  const ReglagesDiagrammeTitrage& r = reglages_dessin_;
  const auto ph_courbe = ph_au_volume_ajoute(r.titrage, resultat_.courbe.v_depart, v);
  // Where the curve has no pH at this volume, the marker and the pH text are removed rather than
  // left at an earlier point.
  if (!ph_courbe) {
    repere_.reset();
    ph_position->clear();
    return;
  }
  ph_position->setText(qs(" pH(" + FormatFloat("0.00", v, sep_) + ")=" + FormatFloat("0.00", *ph_courbe, sep_) + " "));
  // The marker stands on the curve at the mouse volume, inside the frame only.
  repere_.reset();
  if (k.dedans(v, *ph_courbe)) {
    const int w = services_.page->PageWidth;
    // `k.x` is given the volume with `decalage` added, while `k.dedans` takes it without.
    const double xv = k.x(v + k.decalage), yv = k.y(*ph_courbe);
    // The inverse of logique(), with the width for both axes: at a width of 800, a logical 500
    // gives pixel 400.
    repere_ = QPoint(static_cast<int>(std::lround(xv * w / 1000)), static_cast<int>(std::lround(yv * w / 1000)));
  }
  const SystemeAcide s = SystemeAcide::depuis(r.titrage);
  // The shares depend on the hydrogen ion concentration, 10 to the power -pH: pH 7 gives 1e-7.
  const auto parts = s.fractions(std::pow(10.0, -*ph_courbe));
  // One species more than there are constants: three constants give A to D. The minimum of two
  // keeps A and B shown even with no constant.
  const int especes = std::max(2, s.nb_constantes + 1);
  for (int i = 0; i < 4; ++i)
    pourcentages[i]->setText(i < especes ? qs(std::string(1, static_cast<char>('A' + i)) + " " +
                                              FormatFloat("0.0", 100 * parts[i], sep_) + " %")
                                         : QString());
  barre->fixer(parts, r.couleurs_especes, especes);
}

// The right button restores the default axes and redraws; the left one only notes where a zoom
// starts, which souris_relachee completes.
void TForm9_pH::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton == Qt::RightButton) {
    grille_par_defaut();
    pH_graphe('E');
    return;
  }
  if (bouton == Qt::LeftButton) {
    debut_zoom_ = p;
    return;
  }
  FenetreDiagramme::souris_enfoncee(p, bouton, touches);
}

void TForm9_pH::souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) {
  (void)touches;
  // The end point is set only while dragging, so no rectangle shows for a press without a move.
  if (debut_zoom_ && (boutons & Qt::LeftButton)) fin_zoom_ = p;
  lire_position(logique(p.x()), logique(p.y()));
  // Repaints the overlay, not the curve, which keeps mouse moves cheap.
  image_widget()->update();
}

void TForm9_pH::souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton != Qt::LeftButton || !debut_zoom_) {
    FenetreDiagramme::souris_relachee(p, bouton, touches);
    return;
  }
  // The corners are converted with the frame of the curve on screen, before the redraw below
  // replaces it.
  const CadreTitrage& k = resultat_.cadre;
  const double v1 = k.volume(logique(debut_zoom_->x())), v2 = k.volume(logique(p.x()));
  const double p1 = k.ph(logique(debut_zoom_->y())), p2 = k.ph(logique(p.y()));
  // Cleared before the redraw, so that the rectangle does not stay over the new image and the next
  // move does not extend it.
  debut_zoom_.reset();
  fin_zoom_.reset();
  // Under 0.1 in volume or in pH, the gesture counts as a click and restores the default axes: a
  // drag from 10 to 10.05 mL does so however tall it is.
  if (std::fabs(v2 - v1) < 0.1 || std::fabs(p2 - p1) < 0.1) {
    grille_par_defaut();
  } else {
    // Only the minimum and maximum columns are written; the step stays as it was. A drag from 30
    // mL, pH 4 to 10 mL, pH 9 gives 10 to 30 and 4 to 9.
    auto ecrire = [this](int l, int c, double x) { grille->setItem(l, c, new QTableWidgetItem(nombre(x))); };
    ecrire(0, 0, std::min(v1, v2));
    ecrire(0, 1, std::max(v1, v2));
    ecrire(1, 0, std::min(p1, p2));
    ecrire(1, 1, std::max(p1, p2));
  }
  pH_graphe('E');
}

// Both Enter keys, the main one and the keypad's, redraw when the key press reaches the window
// itself.
void TForm9_pH::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    pH_graphe('E');
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

}  // namespace ionaris
