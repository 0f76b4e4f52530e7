#pragma once
// The diagram windows of the main window, one line each in fenetres_diagrammes.cpp:
// the window's name in the diagram registry, its button in the command panel, and
// how it is made. The main window opens every one of them the same way.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/FenetreDiagramme.h"

namespace ionaris {

struct Fenetres;
struct Programme;

// A further button of the same window, which opens it made ready another way
// (the XY window's Durov and Chadha presets) in place of `a_l_ouverture`.
struct VarianteFenetre {
  std::string bouton;
  int texte = 0;
  std::function<void(FenetreDiagramme&)> ouvrir;
};

struct FenetreInscrite {
  std::string fiche;   // "Piper"
  std::string bouton;  // the button's object name, "Button_piper"
  int texte = 0;       // its caption's message number
  // `services` come filled: back to the table, closing, the program's drawing.
  std::function<std::unique_ptr<FenetreDiagramme>(Programme&, Fenetres&, ServicesDiagramme)>
      creer;
  // The command panel's button it follows ("Button_statistique"); empty: with the diagrams.
  std::string apres = {};
  std::vector<VarianteFenetre> variantes = {};
};

const std::vector<FenetreInscrite>& fenetres_inscrites();

}  // namespace ionaris
