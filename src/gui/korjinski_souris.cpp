// TForm8: the mouse on the diagram — the name of the stable mineral placed by a
// right click, the measuring line of two left clicks, the position under the mouse.
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "gui/korjinski.h"

namespace ionaris {

// The pixel position is first turned into page units by mid. A right click reads the controls
// before placing the name, and draws again only if placer_nom reports a positive result.
void TForm8::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  const Point l{page().mid(p.x()), page().mid(p.y())};
  if (bouton == Qt::RightButton) {
    if (!lire_controles(nullptr)) return;
    if (placer_nom(reglages(), liens_.sep, l) > 0) redessiner();
    return;
  }
  if (bouton != Qt::LeftButton) {
    FenetreDiagramme::souris_enfoncee(p, bouton, touches);
    return;
  }
  // The first left click keeps its point in m1_, the second writes the line and empties m1_, so a
  // third starts a new measure. The point is kept in axis values rather than pixels, so a page
  // resized between the two clicks does not shift it.
  const double x = valeur_x(axe_x(reglages(), liens_.sep), l.x);
  const double y = valeur_y(axe_y(reglages(), liens_.sep), l.y);
  if (!m1_) {
    m1_ = {x, y};
    texte_mesure_ = "(" + deux_decimales(x, liens_.sep) + "," + deux_decimales(y, liens_.sep) +
                    (services_.messages ? services_.messages->message(576) : std::string());
  } else {
    texte_mesure_ = texte_droite_mesure(m1_->first, m1_->second, x, y, liens_.sep);
    m1_.reset();
  }
  if (Label_mesure) Label_mesure->setText(qs(texte_mesure_));
}

void TForm8::souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) {
  const Point l{page().mid(p.x()), page().mid(p.y())};
  const double x = valeur_x(axe_x(reglages(), liens_.sep), l.x);
  const double y = valeur_y(axe_y(reglages(), liens_.sep), l.y);
  const std::string point = texte_mesure_.find('Y') != std::string::npos ? "M1" : "M2";
  if (Label_souris)
    Label_souris->setText(qs(point + " = ( " + deux_decimales(x, liens_.sep) + " , " +
                             deux_decimales(y, liens_.sep) + " )"));
  // The messages are written only while the memo is hidden, so moving the mouse does not replace
  // the help someone is reading.
  if (Memo_aide && !Memo_aide->isVisible() && services_.messages)
    Memo_aide->setPlainText(qs(services_.messages->message(577) + "\n" + services_.messages->message(578) +
                               "\n" + services_.messages->message(579)));
  FenetreDiagramme::souris_deplacee(p, boutons, touches);
}

}  // namespace ionaris
