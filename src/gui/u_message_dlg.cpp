/*
 * Asks the user a question in a frameless window and turns a click or a key into one answer
 * letter. message_choix calls preparer, which resets the answer, captions, visible buttons and
 * layout, then runs the dialog until repondre stores a letter and closes it. Buttons reach
 * repondre through their click handler, keys through keyPressEvent and reponse_touche. The hidden
 * state of the buttons, the icon and the number field also serves as state: layout, focus and key
 * handling read it, so preparer must run before each question.
 */
#include "gui/u_message_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>

#include "core/base/MessageCatalogue.h"
#include "gui/chaines_qt.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

namespace {
// Width of the corner ellipse; the drawing and the mask both use half of it, 20 pixels, as radius
// and must agree.
constexpr int rayon = 40;

// The messages break their lines with a carriage return as well.
QString lignes(const std::string& s) {
  QString t = qs(s);
  // The pairs must go first: replacing a lone '\r' before them would turn "\r\n" into two line
  // breaks.
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}
constexpr int hauteur_bouton = 28;
constexpr int largeur_bouton = 110;

}  // namespace

TForm9::TForm9(const MessageCatalogue& catalogue, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), catalogue_(catalogue) {
  setObjectName("Form9");
  setModal(true);
  // The dialog is not yet visible, so Qt holds the resize event back until it is shown; by then
  // the buttons that resizeEvent places exist.
  resize(560, 260);
  entete_ = new QLabel(this);
  entete_->setStyleSheet("color: white; font-weight: bold;");
  entete_->setWordWrap(true);
  entete_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  entete_->setGeometry(24, 12, 510, 22);
  texte_ = new QLabel(this);
  texte_->setWordWrap(true);
  texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  icone_ = new QLabel(this);
  icone_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(40, 40));
  icone_->setGeometry(20, 40, 40, 40);
  libelle_champ_ = new QLabel(this);
  libelle_champ_->setStyleSheet("color: white;");
  champ_ = new QLineEdit(this);
  libelle_champ_->hide();
  champ_->hide();
  non_ = creer_bouton('N');
  oui_ = creer_bouton('O');
  annuler_ = creer_bouton('E');
  ok_ = creer_bouton('K');
  appliquer_langue();
}

QPushButton* TForm9::creer_bouton(char r) {
  auto* b = new QPushButton(this);
  // Keeps Enter from clicking the focused button as an auto-default one.
  b->setAutoDefault(false);
  // The 'K' button answers 'E', the same letter as the 'E' button; 'K' serves to choose the
  // button, not as an answer.
  connect(b, &QPushButton::clicked, this, [this, r] { repondre(r == 'K' ? 'E' : r); });
  return b;
}

void TForm9::style_bouton(QPushButton* b, const QString& legende) {
  b->setText(legende);
  // Short captions read better large; long ones must still fit the button.
  const int taille = legende.size() < 8 ? 11 : 9;
  b->setStyleSheet(QString("QPushButton { background-color: rgb(28, 28, 115); color: yellow; "
                           "font-size: %1pt; border: 1px solid rgb(60, 60, 160); }")
                       .arg(taille));
}

// Puts the standard captions back on the buttons, so a call after preparer replaces captions given
// for that question.
void TForm9::appliquer_langue() {
  setWindowTitle(qs(catalogue_.message(texte::dlg_message)));
  style_bouton(non_, qs(catalogue_.message(287)));
  style_bouton(oui_, qs(catalogue_.message(286)));
  style_bouton(annuler_, qs(catalogue_.message(texte::dlg_annuler)));
  style_bouton(ok_, qs(catalogue_.message(texte::dlg_ok)));
}

void TForm9::preparer(const std::string& entete, const std::string& boutons,
                      const std::string& texte, const std::string& legende_non,
                      const std::string& legende_oui) {
  // The answer that stands if the dialog closes without passing through repondre.
  reponse_ = 'E';
  libelle_champ_->hide();
  champ_->hide();
  // An empty caption means the catalogue's standard one; a caption from the previous question
  // never remains.
  style_bouton(non_, qs(legende_non.empty() ? catalogue_.message(287) : legende_non));
  style_bouton(oui_, qs(legende_oui.empty() ? catalogue_.message(286) : legende_oui));
  style_bouton(annuler_, qs(catalogue_.message(texte::dlg_annuler)));
  style_bouton(ok_, qs(catalogue_.message(texte::dlg_ok)));
  // The letters may come in any order: "ON" shows Yes and No, still placed in the order of
  // placer_boutons.
  non_->setVisible(boutons.find('N') != std::string::npos);
  oui_->setVisible(boutons.find('O') != std::string::npos);
  annuler_->setVisible(boutons.find('E') != std::string::npos);
  ok_->setVisible(boutons.find('K') != std::string::npos);

  const std::string quitter = catalogue_.message(9);
  std::string quitter_sans_et = quitter;
  // Drops the shortcut mark, so that "&Quitter" is found as "Quitter" within a question.
  if (auto p = quitter_sans_et.find('&'); p != std::string::npos) quitter_sans_et.erase(p, 1);
  entete_->setText(lignes(entete));
  texte_->setText(lignes(texte));
  // A heading of several lines pushes the text down.
  const int hauteur_entete =
      std::max(22, entete_->fontMetrics().boundingRect(QRect(0, 0, 510, 400), Qt::TextWordWrap, entete_->text()).height());
  entete_->setGeometry(24, 12, 510, hauteur_entete);
  // A heading of one line keeps the minimum of 22 pixels, so the text starts at 38. In a window
  // 260 high it gets 260 - 38 - 84 = 138 pixels and ends at 176, where the buttons begin.
  const int haut = 16 + hauteur_entete;
  const bool cache = texte == quitter;
  entete_->setVisible(!cache);
  texte_->setVisible(!cache);
  // The test for an empty word matters: find of an empty string succeeds in any text, and each
  // question would count as one about quitting.
  if (!quitter_sans_et.empty() && texte.find(quitter_sans_et) != std::string::npos) {
    icone_->show();
    texte_->setStyleSheet("color: white;");
    texte_->setGeometry(72, haut + 2, width() - 96, height() - haut - 2 - 3 * hauteur_bouton);
    oui_->setFocus();
  } else {
    icone_->hide();
    texte_->setStyleSheet("color: aqua;");
    texte_->setGeometry(24, haut, width() - 48, height() - haut - 3 * hauteur_bouton);
  }
  // Comes after the setVisible calls, since the row is centred on the buttons that are shown.
  placer_boutons();
}

char TForm9::message_choix(const std::string& entete, const std::string& boutons,
                           const std::string& texte, const std::string& legende_non,
                           const std::string& legende_oui) {
  preparer(entete, boutons, texte, legende_non, legende_oui);
  exec();
  // The letter is returned instead of the result of exec, which is Rejected for 'N' and 'E' alike.
  return reponse_;
}

// Call it after preparer, which hides the field, and then run the dialog with exec; message_choix
// would prepare again and hide it.
void TForm9::afficher_champ(const std::string& libelle, const std::string& valeur) {
  libelle_champ_->setText(qs(libelle));
  champ_->setText(qs(valeur));
  libelle_champ_->setGeometry(24, height() - 3 * hauteur_bouton - 48, 300, 20);
  champ_->setGeometry(24, height() - 3 * hauteur_bouton - 26, 120, 22);
  libelle_champ_->show();
  champ_->show();
}

std::string TForm9::valeur_champ() const { return champ_->text().toStdString(); }

void TForm9::placer_boutons() {
  // The visible buttons side by side, centred, two button heights above the bottom.
  QPushButton* tous[] = {non_, oui_, annuler_, ok_};
  int n = 0;
  // isHidden and not isVisible: children of a dialog not yet shown are never visible, though they
  // are already marked to be shown.
  for (auto* b : tous)
    if (!b->isHidden()) ++n;
  const int ecart = 14;
  // Two buttons take 2 * 110 + 14 = 234 pixels; in a width of 560 they start at 163 and 287.
  const int total = n * largeur_bouton + (n > 0 ? (n - 1) * ecart : 0);
  int x = (width() - total) / 2;
  const int y = height() - 2 * hauteur_bouton - hauteur_bouton;
  for (auto* b : tous) {
    if (b->isHidden()) continue;
    b->setGeometry(x, y, largeur_bouton, hauteur_bouton);
    x += largeur_bouton + ecart;
  }
}

void TForm9::repondre(char r) {
  // The letter must be stored before done, which ends exec and lets message_choix read it.
  reponse_ = r;
  done(r == 'O' ? QDialog::Accepted : QDialog::Rejected);
}

char TForm9::reponse_touche(int touche, const QString& texte) const {
  if (touche == Qt::Key_Escape) return 'E';
  if (touche == Qt::Key_Return || touche == Qt::Key_Enter) return 'O';
  // Escape and Enter are handled above, so they answer even with the field shown; other keys then
  // return 0 and go on to QDialog.
  if (!champ_->isHidden()) return 0;
  const QString quitter = qs(catalogue_.message(9));
  const int et = quitter.indexOf('&');
  if (et > 0 && !texte.isEmpty() &&
      texte.compare(quitter.mid(et - 1, 1), Qt::CaseInsensitive) == 0)
    return 'O';
  return 'E';
}

void TForm9::keyPressEvent(QKeyEvent* e) {
  const char r = reponse_touche(e->key(), e->text());
  if (r == 0) {
    QDialog::keyPressEvent(e);
    return;
  }
  // Modifier keys alone are not an answer.
  if (e->text().isEmpty() && r == 'E' && e->key() != Qt::Key_Escape) return;
  repondre(r);
}

void TForm9::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(0, 0, 140));
  g.setColorAt(1, QColor(28, 205, 208));
  QPainterPath chemin;
  chemin.addRoundedRect(rect(), rayon / 2.0, rayon / 2.0);
  p.fillPath(chemin, g);
}

void TForm9::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  QPainterPath chemin;
  chemin.addRoundedRect(rect(), rayon / 2.0, rayon / 2.0);
  // Cuts the window itself to the rounded shape; without the mask the corners outside the gradient
  // would remain part of the window.
  setMask(QRegion(chemin.toFillPolygon().toPolygon()));
  placer_boutons();
}

void TForm9::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // On a screen of 1920 by 1080 at the origin, the centre (959, 539) less the dialog's (279, 129)
  // gives the corner (680, 410).
  if (QScreen* ecran = screen()) move(ecran->geometry().center() - rect().center());
  // A shown icon marks a question about quitting; the focus preparer gave to Yes is set again now
  // that the window appears.
  if (!icone_->isHidden()) oui_->setFocus();
}

void TForm9::mousePressEvent(QMouseEvent* e) {
  // Keeps the distance from the window's corner to the cursor, so a drag moves the window without
  // a jump; there is no title bar to drag.
  prise_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TForm9::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() != Qt::NoButton) move(e->globalPosition().toPoint() - prise_);
}

}  // namespace ionaris
