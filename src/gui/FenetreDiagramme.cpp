/*
 * Shows a diagram page as a picture in a scroll area, with zooming, panning, printing and export
 * around it. creer_image_ecran makes the picture and imprimer_sur the print, and both draw through
 * traite_canvas, which first stores the controls in the settings and then calls the Dessinateur of
 * the services or, failing that, the window's own. lier_diagramme must run before the settings are
 * asked for, since it supplies the entry and the document. positions_ carries the scroll position
 * from one picture to the next, so it has to be saved before a redraw that should stay in place.
 */
#include "gui/FenetreDiagramme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/dessin_commun.h"
#include "gui/textes_dialogues.h"
#include "diagrams/groupe_choix.h"
#include "gui/chaines_qt.h"
#include "gui/presse_papier.h"
#include "render/QtCanvas.h"
#include "gui/GrilleStyles.h"

namespace ionaris {

// With mouse tracking on, moves are reported without a button held, so receivers of
// souris_deplacee must test the buttons themselves.
ImageDiagramme::ImageDiagramme(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

// The widget takes exactly the size of the image, so one widget pixel is one image pixel and mouse
// positions can serve directly in pixel_ecran.
void ImageDiagramme::fixer_image(QImage image) {
  image_ = std::move(image);
  setFixedSize(image_.size());
  update();
}

void ImageDiagramme::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
  // Painted over the picture at each repaint but never into image_, so pixel_ecran does not see
  // it.
  if (surcouche) surcouche(p);
}

void ImageDiagramme::mouseMoveEvent(QMouseEvent* e) {
  emit souris_deplacee(e->position().toPoint(), e->buttons(), e->modifiers());
}
void ImageDiagramme::mousePressEvent(QMouseEvent* e) {
  emit souris_enfoncee(e->position().toPoint(), e->button(), e->modifiers());
}
void ImageDiagramme::mouseReleaseEvent(QMouseEvent* e) {
  emit souris_relachee(e->position().toPoint(), e->button(), e->modifiers());
}

// services has been moved away when the body runs, so only services_ is used. The window keeps the
// keyboard focus and its buttons and scroll area refuse it, so that keyPressEvent goes on
// receiving the shortcuts after a click.
FenetreDiagramme::FenetreDiagramme(const std::string& nom, ServicesDiagramme services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)), nom_(nom) {
  setFocusPolicy(Qt::StrongFocus);
  auto* disposition = new QHBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  commandes_ = new QWidget(this);
  commandes_->setObjectName("panneau_commandes");
  auto* colonne = new QVBoxLayout(commandes_);
  auto* plus = new QPushButton("+", commandes_);
  plus->setObjectName("zoom_plus");
  plus->setToolTip("[PageDown]");
  auto* moins = new QPushButton("-", commandes_);
  moins->setObjectName("zoom_moins");
  moins->setToolTip("[PageUp]");
  auto* imprimer_b = new QPushButton(commandes_);
  imprimer_b->setObjectName("Imprimer");
  auto* copier = new QPushButton(commandes_);
  copier->setObjectName("Presse_papier");
  auto* enregistrer = new QPushButton(commandes_);
  enregistrer->setObjectName("Enregistrer_image");
  legendes_commandes_.bouton(imprimer_b, texte::fen_imprimer);
  legendes_commandes_.bouton(copier, texte::fen_presse_papier);
  legendes_commandes_.bouton(enregistrer, texte::fen_enregistrer_image);
  legendes_commandes_.appliquer(services_.messages);
  for (auto* b : {plus, moins, imprimer_b, copier, enregistrer}) {
    b->setFocusPolicy(Qt::NoFocus);
    colonne->addWidget(b);
  }
  colonne->addStretch();
  // The scroll position is saved first, because the redraw inside zoom_avant restores positions_.
  connect(plus, &QPushButton::clicked, this, [this] { memoriser_defilement(), zoom_avant(); });
  connect(moins, &QPushButton::clicked, this, [this] { memoriser_defilement(), zoom_arriere(); });
  connect(imprimer_b, &QPushButton::clicked, this, [this] { imprimer(); });
  connect(copier, &QPushButton::clicked, this, [this] { presse_papier(); });
  connect(enregistrer, &QPushButton::clicked, this, [this] { enregistrer_image(); });

  defilement_ = new QScrollArea(this);
  defilement_->setAlignment(Qt::AlignCenter);  // a page smaller than the box stands in its middle
  defilement_->setFocusPolicy(Qt::NoFocus);
  // Created without a parent: setWidget gives it to the scroll area, which then owns it.
  image_ = new ImageDiagramme;
  defilement_->setWidget(image_);
  // With "Zoom par molette" the wheel zooms over the picture too, where it would scroll.
  defilement_->viewport()->installEventFilter(this);
  // A child of the picture, so it scrolls along with it.
  info_ = new QLabel(image_);
  info_->setObjectName("panneau_info");
  info_->setAutoFillBackground(true);
  info_->hide();
  disposition->addWidget(defilement_, 1);
  disposition->addWidget(commandes_);
  // Held in a function so that another way of asking can be put in its place; false cancels the
  // printing.
  dialogue_impression = [this](QPrinter& imprimante) {
    QPrintDialog dialogue(&imprimante, this);
    return dialogue.exec() == QDialog::Accepted;
  };
  connect(image_, &ImageDiagramme::souris_enfoncee, this, &FenetreDiagramme::souris_enfoncee);
  connect(image_, &ImageDiagramme::souris_deplacee, this, &FenetreDiagramme::souris_deplacee);
  connect(image_, &ImageDiagramme::souris_relachee, this, &FenetreDiagramme::souris_relachee);
}

void FenetreDiagramme::init_fenetre_graphe() {
  QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  // Without any screen, a size of 1024 by 768 is assumed so that the page still gets a height.
  const QRect r = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
  init_page(page(), r.height());
  positions_ = QPoint(0, 0);
  QPalette couleurs = palette();
  couleurs.setColor(QPalette::Window, QColor(186, 184, 135));
  setPalette(couleurs);
  setAutoFillBackground(true);
  commandes_->setPalette(couleurs);
  commandes_->setAutoFillBackground(true);
  setGeometry(0, 0, r.width(), r.height() - 20);
}

// Keeps the addresses of the entry, the document and the ion table, so all three must outlive the
// window or be bound again. The window's own Dessinateur is prepared even when the services supply
// one.
void FenetreDiagramme::lier_diagramme(const EntreeDiagramme& entree, Document& doc,
                                      const IonTable& ions, char sep) {
  entree_ = &entree;
  doc_ = &doc;
  dessinateur_propre_ = Dessinateur{&doc, &ions, services_.messages, sep, services_.page,
                                    &reglages_propres_};
  entree.init_document(doc);
}

// Settings come from the shared Dessinateur when there is one, so windows using it work on the
// same settings for an entry. The result is a reference: writing to it changes the stored
// settings. An entry must have been bound.
Reglages& FenetreDiagramme::reglages_stockes() {
  const Dessinateur& d = services_.dessinateur ? *services_.dessinateur : dessinateur_propre_;
  return d.reglages->de(*entree_);
}

// Draws on any surface, screen or printer, and does nothing until an entry is bound.
void FenetreDiagramme::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  if (!entree_) return;
  // The controls are stored at every drawing, whichever surface asks for it; a
  // box that does not read stops the drawing after its blank page.
  std::string erreur;
  if (!lire_controles(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    debut_traite_canvas(canvas, page(), mode, largeur, hauteur, true);
    return;
  }
  const Dessinateur& d = services_.dessinateur ? *services_.dessinateur : dessinateur_propre_;
  const ResultatDessin r = d.dessiner(*entree_, mode, canvas, largeur, hauteur);
  // Called before the messages and also when there is no ui, so a derived window learns the result
  // in either case.
  dessin_fait(mode, r);
  if (!services_.ui) return;
  if (!r.erreur.empty()) services_.ui->information(r.erreur);
  for (const std::string& m : r.informations) services_.ui->information(m);
}

// Reports a box that does not read but returns nothing, so the export that called it goes on.
void FenetreDiagramme::stocker_controles() {
  std::string erreur;
  if (!lire_controles(&erreur) && services_.ui) services_.ui->information(erreur);
}

// Nothing is written to the document or redrawn unless the whole reading succeeds: after a failure
// the old picture stays and the caller gets false.
bool FenetreDiagramme::valider() {
  std::string erreur;
  if (!lire_controles(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    return false;
  }
  if (entree_) entree_->ecrire(reglages_stockes(), *doc_);
  memoriser_defilement();
  graphe(mode_ecran);
  return true;
}

void FenetreDiagramme::a_l_ouverture() {
  recharger_document();
  graphe(mode_ecran);
}

// Goes from the document to the settings, then from the settings to the controls. Without a bound
// entry it returns at once.
void FenetreDiagramme::recharger_document() {
  if (!entree_) return;
  entree_->lire(*doc_, reglages_stockes());
  // Filled controls send their change signals: none goes out until all are filled.
  const QList<QObject*> enfants = findChildren<QObject*>();
  for (QObject* o : enfants) o->blockSignals(true);
  remplir_controles();
  // Unblocks all the children found, even one that was already blocked before the call.
  for (QObject* o : enfants) o->blockSignals(false);
}

void FenetreDiagramme::fixer_fichier(const std::string& nom) {
  setWindowTitle(QString::fromStdString(debut_titre + nom));
}

// Passes the text grid of this window, the other grids of the document and its groups to
// synchroniser_grilles. It runs when the window loses activation and when it closes; its own grid
// is left out of the list of others.
void FenetreDiagramme::quitter_fenetre() {
  if (!grille_styles || !doc_) return;
  std::vector<GrilleTexte*> autres;
  for (GrilleTexte* g : doc_->grilles_styles())
    if (g != grille_styles) autres.push_back(g);
  synchroniser_grilles(*grille_styles, autres, &doc_->groupes);
}

// The button has no parent yet, so the caller must place it in a layout or otherwise take
// ownership.
QPushButton* FenetreDiagramme::creer_bouton_tableau(const QString& texte) {
  auto* b = new QPushButton(texte);
  b->setObjectName("Tableau");
  b->setFocusPolicy(Qt::NoFocus);
  connect(b, &QPushButton::clicked, this, [this] {
    if (services_.retour_tableau) services_.retour_tableau();
  });
  return b;
}

// The grids are synchronised before the closing is announced, so whoever is told finds the
// document up to date.
void FenetreDiagramme::closeEvent(QCloseEvent* e) {
  quitter_fenetre();
  if (services_.fermee) services_.fermee();
  QWidget::closeEvent(e);
}

void FenetreDiagramme::appliquer_langue() {
  legendes_commandes_.appliquer(services_.messages);
  for (GrilleStyles* g : findChildren<GrilleStyles*>()) g->legender();
}

// The captions are applied again at each showing, in case the language changed while the window
// was hidden.
void FenetreDiagramme::showEvent(QShowEvent* e) {
  legendes_commandes_.appliquer(services_.messages);
  QWidget::showEvent(e);
}

void FenetreDiagramme::changeEvent(QEvent* e) {
  // Qt sends this event for both gaining and losing activation; isActiveWindow tells which one it
  // is.
  if (e->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      activer();
    else
      quitter_fenetre();
  }
  QWidget::changeEvent(e);
}

void FenetreDiagramme::memoriser_defilement() {
  positions_ = QPoint(defilement_->horizontalScrollBar()->value(), defilement_->verticalScrollBar()->value());
}

// Draws the page into a new image, then swaps it in. The override cursor is stacked by Qt, so a
// return added in between would have to restore it as well.
void FenetreDiagramme::creer_image_ecran(char mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // At least one pixel each way, because a QImage of zero size is null and cannot be painted on.
  QImage image(std::max(page().PageWidth, 1), std::max(page().PageHeight, 1), QImage::Format_RGB32);
  // 3780 dots per metre is about 96 per inch (3780 x 0.0254 = 96.01), whatever the real screen
  // has.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  // 'e' draws over the picture already shown, so that curves can be compared.
  if (mode == 'e' && image_->image().size() == image.size()) image = image_->image().copy();
  {
    // The block ends the painter before the image is moved away; a QPainter must not outlive the
    // image it paints on.
    QPainter p(&image);
    QtCanvas c(p, false);
    traite_canvas(mode, c, image.width(), image.height());
  }
  image_->fixer_image(std::move(image));
  // Only after the new image has set its size; a value beyond the bar's range is clamped by Qt.
  defilement_->horizontalScrollBar()->setValue(positions_.x());
  defilement_->verticalScrollBar()->setValue(positions_.y());
  info_->hide();
  info_->raise();
  QApplication::restoreOverrideCursor();
}

// Gives the colour at a point of the shown picture, or nothing when the point lies outside it.
std::optional<Couleur> FenetreDiagramme::pixel_ecran(Point p) const {
  const QImage& i = image_->image();
  if (!i.valid(p.x, p.y)) return std::nullopt;
  const QRgb v = i.pixel(p.x, p.y);
  return Couleur(qRed(v), qGreen(v), qBlue(v));
}

// Any mode other than mode_imprimante is drawn on the screen as mode_ecran.
void FenetreDiagramme::graphe(char mode) {
  if (mode == mode_imprimante) imprimer();
  else creer_image_ecran(mode_ecran);
}

// When zoom_plus refuses, the picture is left alone and false is returned. Callers save the scroll
// position beforehand.
bool FenetreDiagramme::zoom_avant() {
  if (!zoom_plus(page().PageWidth, page().PageHeight, services_.ui)) return false;
  graphe(mode_ecran);
  return true;
}

bool FenetreDiagramme::zoom_arriere() {
  if (!zoom_moins(page().PageWidth, page().PageHeight, services_.ui)) return false;
  graphe(mode_ecran);
  return true;
}

// A printer supplied by imprimante_choisie is used without the print dialog, and a null one
// cancels.
void FenetreDiagramme::imprimer() {
  if (imprimante_choisie) {
    if (QPrinter* i = imprimante_choisie()) imprimer_sur(*i);
    return;
  }
  QPrinter imprimante(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer: the dialog opens on its "print to file" entry.
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    // A nom_ of "Stiff" proposes Stiff.pdf in the home directory; the dialog still follows and may
    // change it.
    imprimante.setOutputFileName(QDir::home().filePath(QString::fromStdString(nom_) + ".pdf"));
  }
  if (!dialogue_impression(imprimante)) return;
  imprimer_sur(imprimante);
}

// Shows the preview, asks, and prints only on 'O'. Without a ui the answer is 'N', so nothing is
// printed.
void FenetreDiagramme::imprimer_sur(QPrinter& imprimante) {
  // A small portrait preview of the page to be printed, then the question.
  page().mettre_de_cote();
  page().fixer_page(largeur_apercu_impression, hauteur_apercu_impression);
  creer_image_ecran(mode_ecran);
  // The preview size served only for that picture, so the page gets its own size back before the
  // question.
  page().restaurer();
  const QString ou = imprimante.outputFileName().isEmpty() ? imprimante.printerName() : imprimante.outputFileName();
  const std::string texte =
      (services_.messages ? services_.messages->message(350) : std::string()) + "\n\n" + ou.toStdString();
  const char reponse = services_.ui ? services_.ui->message_choix("", "ON", texte) : 'N';
  if (reponse == 'O') {
    QPainter p;
    // begin fails when the printer or the file cannot be opened; the printing is then skipped and
    // the screen still restored.
    if (p.begin(&imprimante)) {
      QtCanvas c(p, true);
      // The printable area in the printer's own pixels: 8 by 11 inches at 1200 dots per inch gives
      // 9600 by 13200. The font gets the same resolution, so that text keeps its proportion to the
      // page.
      const QRect r = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
      c.fonte().resolution = imprimante.resolution();
      traite_canvas(mode_imprimante, c, r.width(), r.height());
      p.end();
    }
  }
  // Runs whatever the answer was, so that the normal picture replaces the preview.
  page().restaurer();
  creer_image_ecran(mode_ecran);
}

void FenetreDiagramme::presse_papier() {
  if (!services_.export_dialogue) return;
  // The controls are stored first, so that values typed but not yet validated are in the settings
  // when the export dialogue opens.
  stocker_controles();
  page().mettre_de_cote();
  services_.export_dialogue->ouvrir(nom_, mode_presse_papier);
}

void FenetreDiagramme::enregistrer_image() {
  if (!services_.export_dialogue) return;
  stocker_controles();
  page().mettre_de_cote();
  services_.export_dialogue->ouvrir(nom_, mode_fichier);
}

void FenetreDiagramme::keyPressEvent(QKeyEvent* e) {
  const bool alt = e->modifiers() & Qt::AltModifier;
  // The comparison is exact: Ctrl with Shift and P does not print.
  if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_P) {
    imprimer();
    return;
  }
  if (e->modifiers() == Qt::ControlModifier && e->key() == Qt::Key_Q) {
    if (quitter_programme) quitter_programme();
    return;
  }
  switch (e->key()) {
    case Qt::Key_Escape:
      if (services_.retour_tableau) services_.retour_tableau();
      return;
    case Qt::Key_F4: valider(); return;
    case Qt::Key_PageDown: memoriser_defilement(), zoom_avant(); return;
    case Qt::Key_PageUp: memoriser_defilement(), zoom_arriere(); return;
    default: break;
  }
  // Alt with an arrow scrolls by 10 pixels; keys not handled above go on to QWidget.
  if (alt) {
    QScrollBar* h = defilement_->horizontalScrollBar();
    QScrollBar* v = defilement_->verticalScrollBar();
    switch (e->key()) {
      case Qt::Key_Left: h->setValue(h->value() - 10); return;
      case Qt::Key_Right: h->setValue(h->value() + 10); return;
      case Qt::Key_Up: v->setValue(v->value() - 10); return;
      case Qt::Key_Down: v->setValue(v->value() + 10); return;
      default: break;
    }
  }
  QWidget::keyPressEvent(e);
}

// The viewport would scroll on a wheel turn, so the event is caught before it and returning true
// stops it there. With the option off, the turn scrolls as usual.
bool FenetreDiagramme::eventFilter(QObject* objet, QEvent* e) {
  if (objet == defilement_->viewport() && e->type() == QEvent::Wheel && services_.zoom_par_molette &&
      services_.zoom_par_molette()) {
    wheelEvent(static_cast<QWheelEvent*>(e));
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

// Turning the wheel towards the user gives a negative delta and zooms in, as PageDown does. A
// delta of zero, as in a purely horizontal turn, zooms neither way but is still accepted.
void FenetreDiagramme::wheelEvent(QWheelEvent* e) {
  if (!services_.zoom_par_molette || !services_.zoom_par_molette()) {
    QWidget::wheelEvent(e);
    return;
  }
  memoriser_defilement();
  if (e->angleDelta().y() < 0) zoom_avant();
  else if (e->angleDelta().y() > 0) zoom_arriere();
  e->accept();
}

void FenetreDiagramme::souris_enfoncee(QPoint, Qt::MouseButton bouton, Qt::KeyboardModifiers) {
  // The grip is measured in the viewport, not in the picture: the picture moves under the pointer
  // while panning, so positions relative to it would shift with every scroll.
  if (bouton == Qt::LeftButton) prise_ = defilement_->viewport()->mapFromGlobal(QCursor::pos());
}

void FenetreDiagramme::souris_deplacee(QPoint, Qt::MouseButtons boutons, Qt::KeyboardModifiers) {
  if (!prise_ || !(boutons & Qt::LeftButton)) return;
  // Panning: the page follows the hand.
  const QPoint ici = defilement_->viewport()->mapFromGlobal(QCursor::pos());
  // Moving 15 pixels to the right lowers the horizontal bar by 15, which shifts the page 15 to the
  // right. The grip then moves to the current point, since each step counts only the distance
  // since the last one.
  const QPoint d = ici - *prise_;
  defilement_->horizontalScrollBar()->setValue(defilement_->horizontalScrollBar()->value() - d.x());
  defilement_->verticalScrollBar()->setValue(defilement_->verticalScrollBar()->value() - d.y());
  prise_ = ici;
}

// Releasing any button ends the panning, and the position reached is saved for the next redraw.
void FenetreDiagramme::souris_relachee(QPoint, Qt::MouseButton, Qt::KeyboardModifiers) {
  prise_.reset();
  memoriser_defilement();
}

std::string FenetreDiagramme::texte(int n) const {
  return services_.messages ? services_.messages->message(n) : std::string();
}

// Without a catalogue the French text carried by the message is filled with the same values.
std::string FenetreDiagramme::texte(const MessageProgramme& m, std::initializer_list<std::string_view> valeurs) const {
  return services_.messages ? services_.messages->message(m, valeurs) : remplir(m.francais, valeurs);
}

// A number of zero or less gives an empty line but keeps its line break, so the other lines stay
// in place.
void FenetreDiagramme::montrer_aide(QPlainTextEdit* memo, int l1, int l2, int l3) const {
  if (!memo) return;
  auto ligne = [this](int n) { return n > 0 ? qs(texte(n)) : QString(); };
  const QString t = ligne(l1) + "\n" + ligne(l2) + "\n" + ligne(l3);
  // Setting the same text again would reset the cursor and the scrolling of the memo, so it is
  // skipped.
  if (memo->toPlainText() != t) memo->setPlainText(t);
}

// A missing column gives the same empty string as an empty cell; callers cannot tell them apart.
std::string FenetreDiagramme::cellule_analyse(const AnalysisTable& t, const char* nom, int ligne) {
  const int c = t.indice_colonne_silencieux(nom);
  return c >= 0 ? rogner(t.cellule(c, ligne)) : std::string();
}

}  // namespace ionaris
