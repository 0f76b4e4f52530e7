#pragma once
// Captions, titles and hints of a window bound to their message numbers: set
// from the catalogue whenever the window shows or the language changes.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace ionaris {

class MessageCatalogue;

class Legendes {
 public:
  void ajouter(std::function<void(const QString&)> poser, int numero) { legendes_.push_back({std::move(poser), numero}); }
  void titre(QWidget* w, int numero);  // a window title
  void bouton(QAbstractButton* b, int numero);
  void boite(QGroupBox* b, int numero);
  void etiquette(QLabel* l, int numero);
  void bulle(QWidget* w, int numero);  // a hint
  void appliquer(const MessageCatalogue* m) const;

 private:
  struct Legende {
    std::function<void(const QString&)> poser;
    int numero;
  };
  std::vector<Legende> legendes_;
};

}  // namespace ionaris
