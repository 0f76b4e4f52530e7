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

QString nombre(double x) { return QString::number(x, 'g', 10); }

}  // namespace

BarreEspeces::BarreEspeces(QWidget* parent) : QWidget(parent) { setFixedSize(18, 80); }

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
  double bas = height();
  for (int e = 0; e < especes_; ++e) {
    const double h = parts_[e] * height();
    p.fillRect(QRectF(0, bas - h, width(), h), QColor(couleurs_[e].r, couleurs_[e].g, couleurs_[e].b));
    bas -= h;
  }
  p.setPen(Qt::gray);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TForm9_pH::TForm9_pH(ServicesDiagramme services, char sep, QWidget* parent)
    : FenetreDiagramme("pH", std::move(services), parent), sep_(sep) {
  setObjectName("TForm9_pH");
  init_fenetre_graphe();
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_panneau(), 1);
  montrer_reglages(ReglagesDiagrammeTitrage{});
  appliquer_langue();
  // The marker on the curve and the zoom rectangle are drawn over the picture.
  image_widget()->surcouche = [this](QPainter& p) {
    if (repere_) {
      p.setPen(QPen(QColor(0, 255, 255), 2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(*repere_, 5, 5);
    }
    if (debut_zoom_ && fin_zoom_) {
      p.setPen(QPen(Qt::red, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(*debut_zoom_, *fin_zoom_).normalized());
    }
  };
}

QWidget* TForm9_pH::creer_panneau() {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(330);
  auto* contenu = new QWidget;
  auto* l = new QVBoxLayout(contenu);
  defile->setWidget(contenu);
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
    b->setFocusPolicy(Qt::NoFocus);
    textes_.emplace_back(b, n);
    return b;
  };
  auto radios = [this](const char* nom, std::initializer_list<int> textes, QButtonGroup*& groupe) {
    auto* boite = new QWidget;
    boite->setObjectName(nom);
    auto* h = new QHBoxLayout(boite);
    h->setContentsMargins(0, 0, 0, 0);
    groupe = new QButtonGroup(boite);
    int id = 0;
    for (int n : textes) {
      auto* r = new QRadioButton;
      textes_.emplace_back(r, n);
      groupe->addButton(r, id++);
      h->addWidget(r);
    }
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
  echantillon->addRow(libelle(texte::ph_reactif),
                      radios("RadioGroup_reactif", {texte::ph_acide, texte::ph_basique}, reactif));
  const char* noms_pka[] = {"Check_pka1", "Check_pka2", "Check_pka3"};
  const char* edits_pka[] = {"Edit_pka1", "Edit_pka2", "Edit_pka3"};
  const int textes_pka[] = {texte::ph_pka1, texte::ph_pka2, texte::ph_pka3};
  for (int i = 0; i < 3; ++i) {
    pka_actif[i] = case_(noms_pka[i], textes_pka[i]);
    pka[i] = edition(edits_pka[i]);
    echantillon->addRow(pka_actif[i], pka[i]);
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
                 radios("RadioGroup_courbe", {texte::ph_points, texte::ph_lignes, texte::ph_cercles}, style_courbe));
  styles->addRow(libelle(texte::ph_epaisseur), epaisseur_courbe);
  styles->addRow(libelle(texte::ph_especes),
                 radios("RadioGroup_especes", {texte::ph_points, texte::ph_cercles, texte::ph_aucune}, style_especes));
  styles->addRow(libelle(texte::ph_epaisseur), epaisseur_especes);
  derivee = case_("Check_derivee", texte::ph_derivee);
  gran = case_("Check_gran", texte::ph_gran);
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
  connect(divise, &QPushButton::clicked, this, [this] { multiplier_concentrations(1 / std::sqrt(10.0)); });
  connect(tableau, &QPushButton::clicked, this, [this] {
    if (services_.retour_tableau) services_.retour_tableau();
  });
  connect(quitter_b, &QPushButton::clicked, this, [this] {
    if (quitter) quitter();
  });
  connect(direct, &QPushButton::clicked, this, [this] {
    if (quitter_direct) quitter_direct();
  });
  for (QLineEdit* e : contenu->findChildren<QLineEdit*>())
    connect(e, &QLineEdit::returnPressed, this, [this] { pH_graphe('E'); });
  return defile;
}

void TForm9_pH::appliquer_langue() {
  if (!services_.messages) return;
  const MessageCatalogue& c = *services_.messages;
  setWindowTitle(qs(c.message(texte::ph_titre_fenetre)));
  for (auto& [w, n] : textes_) {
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
  // The default title follows the language until the person writes another.
  const QString defaut = qs(c.message(texte::ph_titre_defaut));
  if (titre->text() == titre_par_defaut_ || titre->text() == qs(ReglagesDiagrammeTitrage{}.titre))
    titre->setText(defaut);
  titre_par_defaut_ = defaut;
}

ReglagesDiagrammeTitrage TForm9_pH::lire_reglages() const {
  auto n = [this](const QLineEdit* e) { return lire_nombre(e->text().toStdString(), sep_); };
  auto g = [this](int l, int c) {
    const QTableWidgetItem* i = grille->item(l, c);
    return i ? lire_nombre(i->text().toStdString(), sep_) : 0.0;
  };
  ReglagesDiagrammeTitrage r;
  ReglagesTitrage& t = r.titrage;
  t.c0 = n(c0);
  t.cr = n(cr);
  t.vs = n(vs);
  t.ph_initial_actif = ph_initial_actif->isChecked();
  t.ph_initial = n(ph_initial);
  t.reactif_acide = reactif->checkedId() != 1;
  for (int i = 0; i < 3; ++i) {
    t.pka_actif[i] = pka_actif[i]->isChecked();
    t.pka[i] = n(pka[i]);
  }
  t.activite = activite->isChecked();
  for (int i = 0; i < 4; ++i) t.gamma[i] = n(gamma[i]);
  t.resolution = static_cast<int>(std::lround(n(resolution)));
  t.v_min = g(0, 0);
  t.v_max = g(0, 1);
  t.v_pas = g(0, 2);
  t.ph_min = g(1, 0);
  t.ph_max = g(1, 1);
  t.ph_pas = g(1, 2);
  r.ph_virage1 = n(virage1);
  r.ph_virage2 = n(virage2);
  const StyleCourbe courbes[] = {StyleCourbe::points, StyleCourbe::lignes, StyleCourbe::cercles};
  const StyleCourbe especes[] = {StyleCourbe::points, StyleCourbe::cercles, StyleCourbe::aucune};
  r.courbe = courbes[std::clamp(style_courbe->checkedId(), 0, 2)];
  r.especes = especes[std::clamp(style_especes->checkedId(), 0, 2)];
  r.epaisseur_courbe = static_cast<int>(std::lround(n(epaisseur_courbe)));
  r.epaisseur_especes = static_cast<int>(std::lround(n(epaisseur_especes)));
  r.derivee_seconde = derivee->isChecked();
  r.courbe_gran = gran->isChecked();
  r.titre_affiche = titre_affiche->isChecked();
  r.titre = titre->text().toStdString();
  r.hauteur_titre = static_cast<int>(std::lround(n(hauteur_titre)));
  r.titre_gras = titre_gras->isChecked();
  return r;
}

void TForm9_pH::montrer_reglages(const ReglagesDiagrammeTitrage& r) {
  const ReglagesTitrage& t = r.titrage;
  QSignalBlocker bloque(this);
  c0->setText(nombre(t.c0));
  cr->setText(nombre(t.cr));
  vs->setText(nombre(t.vs));
  ph_initial_actif->blockSignals(true);
  ph_initial_actif->setChecked(t.ph_initial_actif);
  ph_initial_actif->blockSignals(false);
  ph_initial->setText(nombre(t.ph_initial));
  reactif->button(t.reactif_acide ? 0 : 1)->setChecked(true);
  for (int i = 0; i < 3; ++i) {
    pka_actif[i]->blockSignals(true);
    pka_actif[i]->setChecked(t.pka_actif[i]);
    pka_actif[i]->blockSignals(false);
    pka[i]->setText(nombre(t.pka[i]));
  }
  activite->setChecked(t.activite);
  for (int i = 0; i < 4; ++i) gamma[i]->setText(nombre(t.gamma[i]));
  resolution->setText(QString::number(t.resolution));
  const double valeurs[2][3] = {{t.v_min, t.v_max, t.v_pas}, {t.ph_min, t.ph_max, t.ph_pas}};
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 3; ++c) grille->setItem(l, c, new QTableWidgetItem(nombre(valeurs[l][c])));
  virage1->setText(nombre(r.ph_virage1));
  virage2->setText(nombre(r.ph_virage2));
  const int courbe = r.courbe == StyleCourbe::points ? 0 : r.courbe == StyleCourbe::cercles ? 2 : 1;
  const int especes = r.especes == StyleCourbe::cercles ? 1 : r.especes == StyleCourbe::aucune ? 2 : 0;
  style_courbe->button(courbe)->setChecked(true);
  style_especes->button(especes)->setChecked(true);
  epaisseur_courbe->setText(QString::number(r.epaisseur_courbe));
  epaisseur_especes->setText(QString::number(r.epaisseur_especes));
  for (QCheckBox* c : {derivee, gran}) c->blockSignals(true);
  derivee->setChecked(r.derivee_seconde);
  gran->setChecked(r.courbe_gran);
  for (QCheckBox* c : {derivee, gran}) c->blockSignals(false);
  titre_affiche->setChecked(r.titre_affiche);
  titre->setText(qs(r.titre));
  hauteur_titre->setText(QString::number(r.hauteur_titre));
  titre_gras->setChecked(r.titre_gras);
}

void TForm9_pH::grille_par_defaut() {
  ReglagesTitrage d;
  const double valeurs[2][3] = {{d.v_min, d.v_max, d.v_pas}, {d.ph_min, d.ph_max, d.ph_pas}};
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 3; ++c) grille->setItem(l, c, new QTableWidgetItem(nombre(valeurs[l][c])));
}

void TForm9_pH::multiplier_concentrations(double facteur) {
  auto fois = [&](QLineEdit* e) { e->setText(nombre(lire_nombre(e->text().toStdString(), sep_) * facteur)); };
  fois(c0);
  fois(cr);
  pH_graphe('e');
}

void TForm9_pH::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  reglages_dessin_ = lire_reglages();
  resultat_ = traite_canvas_titrage(mode, canvas, page(), largeur, hauteur, reglages_dessin_, sep_);
}

void TForm9_pH::pH_graphe(char mode) {
  if (mode == 'e') {
    creer_image_ecran('e');
  } else {
    FenetreDiagramme::graphe(mode);
  }
  montrer_resultat();
}

void TForm9_pH::montrer_resultat() {
  const CourbeTitrage& c = resultat_.courbe;
  libelle_initial->setText(qs(resultat_.libelle_initial));
  for (int i = 0; i < 3; ++i) equivalences[i]->setText(qs(resultat_.equivalences[i]));
  if (!services_.messages || !services_.ui) return;
  if (c.erreur) {
    services_.ui->information(services_.messages->message(c.erreur));
  } else if (!c.volumes_sans_solution.empty()) {
    std::string liste;
    for (size_t i = 0; i < c.volumes_sans_solution.size() && i < 20; ++i)
      liste += (i ? ", " : "") + FormatFloat("0.###", c.volumes_sans_solution[i], sep_);
    if (c.volumes_sans_solution.size() > 20) liste += ", ...";
    services_.ui->information(services_.messages->message(texte::ph_sans_solution) + "\n" + liste);
  }
}

double TForm9_pH::logique(int device) const {
  const int w = services_.page->PageWidth;
  return w == 0 ? 0.0 : static_cast<double>(device) * 1000.0 / w;
}

void TForm9_pH::lire_position(double x, double y) {
  const CadreTitrage& k = resultat_.cadre;
  const double v = k.volume(x), ph = k.ph(y);
  position->setText(qs("(" + FormatFloat("0.00", v, sep_) + " ; " + FormatFloat("0.00", ph, sep_) + ")"));
  const ReglagesDiagrammeTitrage& r = reglages_dessin_;
  const auto ph_courbe = ph_au_volume_ajoute(r.titrage, resultat_.courbe.v_depart, v);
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
    const double xv = k.x(v + k.decalage), yv = k.y(*ph_courbe);
    repere_ = QPoint(static_cast<int>(std::lround(xv * w / 1000)), static_cast<int>(std::lround(yv * w / 1000)));
  }
  const SystemeAcide s = SystemeAcide::depuis(r.titrage);
  const auto parts = s.fractions(std::pow(10.0, -*ph_courbe));
  const int especes = std::max(2, s.nb_constantes + 1);
  for (int i = 0; i < 4; ++i)
    pourcentages[i]->setText(i < especes ? qs(std::string(1, static_cast<char>('A' + i)) + " " +
                                              FormatFloat("0.0", 100 * parts[i], sep_) + " %")
                                         : QString());
  barre->fixer(parts, r.couleurs_especes, especes);
}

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
  if (debut_zoom_ && (boutons & Qt::LeftButton)) fin_zoom_ = p;
  lire_position(logique(p.x()), logique(p.y()));
  image_widget()->update();
}

void TForm9_pH::souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton != Qt::LeftButton || !debut_zoom_) {
    FenetreDiagramme::souris_relachee(p, bouton, touches);
    return;
  }
  const CadreTitrage& k = resultat_.cadre;
  const double v1 = k.volume(logique(debut_zoom_->x())), v2 = k.volume(logique(p.x()));
  const double p1 = k.ph(logique(debut_zoom_->y())), p2 = k.ph(logique(p.y()));
  debut_zoom_.reset();
  fin_zoom_.reset();
  if (std::fabs(v2 - v1) < 0.1 || std::fabs(p2 - p1) < 0.1) {
    grille_par_defaut();
  } else {
    auto ecrire = [this](int l, int c, double x) { grille->setItem(l, c, new QTableWidgetItem(nombre(x))); };
    ecrire(0, 0, std::min(v1, v2));
    ecrire(0, 1, std::max(v1, v2));
    ecrire(1, 0, std::min(p1, p2));
    ecrire(1, 1, std::max(p1, p2));
  }
  pH_graphe('E');
}

void TForm9_pH::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    pH_graphe('E');
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

}  // namespace ionaris
