/*
 * Lets the user pick a scalable font, starting from the button's own; a cancelled dialog or a null
 * button changes nothing and gives false.
 */
#include "gui/choisir_fonte.h"

#include <QFontDialog>
#include <QPushButton>

namespace ionaris {

bool choisir_fonte(QPushButton* bouton) {
  if (!bouton) return false;
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, bouton->font(), bouton, QString(), QFontDialog::ScalableFonts);
  if (!ok) return false;
  QFont sur_bouton = f;
  sur_bouton.setPointSize(12);
  bouton->setFont(sur_bouton);
  bouton->setText(f.family());
  return true;
}

}  // namespace ionaris
