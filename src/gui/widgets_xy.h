/*
 * Creates a text box or a check box with its object name and first value; neither gets a parent,
 * so the caller must hand it to a layout or parent widget.
 */
#pragma once
// Small makers of the XY window's controls.

#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <string>
#include "gui/chaines_qt.h"

namespace ionaris::widgets_xy {

inline QLineEdit* boite(const char* nom, const char* texte, int largeur = 40) {
  auto* e = new QLineEdit(texte);
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

inline QCheckBox* case_(const char* nom, bool coche) {
  auto* c = new QCheckBox;
  c->setObjectName(nom);
  c->setChecked(coche);
  return c;
}

}  // namespace ionaris::widgets_xy
