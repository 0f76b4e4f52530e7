/*
 * Pairs widgets' text setters with message numbers, so that one call to appliquer rewrites the
 * registered captions from a catalogue.
 */
#include "gui/legendes.h"

#include "core/base/MessageCatalogue.h"

namespace ionaris {

void Legendes::titre(QWidget* w, int n) {
  ajouter([w](const QString& t) { w->setWindowTitle(t); }, n);
}
void Legendes::bouton(QAbstractButton* b, int n) {
  ajouter([b](const QString& t) { b->setText(t); }, n);
}
void Legendes::boite(QGroupBox* b, int n) {
  ajouter([b](const QString& t) { b->setTitle(t); }, n);
}
void Legendes::etiquette(QLabel* l, int n) {
  ajouter([l](const QString& t) { l->setText(t); }, n);
}
void Legendes::bulle(QWidget* w, int n) {
  ajouter([w](const QString& t) { w->setToolTip(t); }, n);
}

// The setters hold bare pointers, so the widgets must still exist. A null catalogue leaves the
// texts alone.
void Legendes::appliquer(const MessageCatalogue* m) const {
  if (!m) return;
  for (const Legende& l : legendes_) l.poser(QString::fromStdString(m->message(l.numero)));
}

}  // namespace ionaris
