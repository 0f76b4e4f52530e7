/*
 * Ties a water-sheet window to its registry entry, builds the scrolled settings column and routes
 * drawing by mode. The derived window's own drawer serves screen mode, and the base class serves
 * the other modes. Escape and "Tableau" meet in one exit that resets the page size, while F4 and
 * "Valider" meet in valider(). Close and activation events get the window's own step first, then
 * go on to the base.
 */
#include "gui/FenetreEaux.h"
#include "gui/panneau_reglages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>

#include "core/Interaction.h"
#include "gui/textes_eaux.h"

namespace ionaris {

// `nom` must be a registered diagram and liens_.doc and liens_.ions must be set, since they are
// dereferenced at once.
FenetreEaux::FenetreEaux(const std::string& nom, ServicesDiagramme services, LiensEaux liens, QWidget* parent)
    : FenetreDiagramme(nom, std::move(services), parent), liens_(std::move(liens)) {
  lier_diagramme(*diagramme_fiche(nom), *liens_.doc, *liens_.ions, liens_.sep);
  choisir_couleur = [this](Couleur depart) { return couleur_du_dialogue(this, depart); };
  init_fenetre_graphe();
}

QVBoxLayout* FenetreEaux::creer_panneau(int largeur) {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(largeur);
  auto* contenu = new QWidget;
  auto* l = new QVBoxLayout(contenu);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(2);
  auto* boutons = new QHBoxLayout;
  Valider = new QPushButton;
  Valider->setObjectName("Valider");
  Tableau = new QPushButton;
  Tableau->setObjectName("Tableau");
  legendes_.bouton(Valider, texte_eaux::valider);
  legendes_.bouton(Tableau, texte_eaux::tableau);
  boutons->addWidget(Valider);
  boutons->addWidget(Tableau);
  l->addLayout(boutons);
  connect(Valider, &QPushButton::clicked, this, [this] { valider(); });
  connect(Tableau, &QPushButton::clicked, this, [this] { retour_tableau(); });
  defile->setWidget(contenu);
  // Index 0 with stretch 1 puts the settings above the common controls and gives them the spare
  // height. The cast relies on that layout being a QVBoxLayout.
  static_cast<QVBoxLayout*>(panneau_commandes()->layout())->insertWidget(0, defile, 1);
  return l;
}

void FenetreEaux::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  if (mode == mode_ecran)
    dessiner_ecran(canvas, largeur, hauteur);
  else
    FenetreDiagramme::traite_canvas(mode, canvas, largeur, hauteur);
}

// The page record is shared between diagram windows, so a size left changed here would carry over
// to the next one.
void FenetreEaux::retour_tableau() {
  page().PageWidth = page().BaseWidth;
  page().PageHeight = page().BaseHeight;
  if (services_.retour_tableau) services_.retour_tableau();
}

void FenetreEaux::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    retour_tableau();
    return;
  }
  if (e->key() == Qt::Key_F4) {
    valider();
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

void FenetreEaux::closeEvent(QCloseEvent* e) {
  if (liens_.fermee) liens_.fermee();
  FenetreDiagramme::closeEvent(e);
}

void FenetreEaux::changeEvent(QEvent* e) {
  // Qt sends ActivationChange on losing the front as well as on gaining it; isActiveWindow() keeps
  // only the gain.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) activer();
  FenetreDiagramme::changeEvent(e);
}

}  // namespace ionaris
