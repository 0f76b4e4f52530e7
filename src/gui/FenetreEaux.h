#pragma once
// The base of the Schoeller-Berkaloff, Stiff and Stabler windows: the settings
// panel with its "Valider" and "Tableau" buttons, the boxes read before every
// drawing, Escape and F4, activation, and the colour choice.

#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_eaux.h"

namespace ionaris {

// What the sheets of waters need besides the common diagram services.
struct LiensEaux {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  char sep = '.';
  // The window closed: the main window is enabled again.
  std::function<void()> fermee;
  // The Stiff window's printer calibration, kept in the program's options.
  std::string* f_mul = nullptr;
  std::string* f_div = nullptr;
};

class FenetreEaux : public FenetreDiagramme {
  Q_OBJECT
 public:
  FenetreEaux(const std::string& nom, ServicesDiagramme services, LiensEaux liens, QWidget* parent = nullptr);

  // The boxes read into the settings; false with the message of a refused box.
  virtual bool lire_reglages(std::string* erreur = nullptr) = 0;
  // "Valider" and F4: the boxes read, then the drawing in mode 'E'.
  bool valider();
  // Activation: the slots counted again (and the page format of the A4 sheets).
  void activer() override = 0;
  // Opened from the main window: the slots counted, then drawn.
  void a_l_ouverture() override {
    activer();
    valider();
  }
  // Escape and "Tableau": the page back to its base size, then the table.
  void retour_tableau();
  void appliquer_langue() { legendes_.appliquer(services_.messages); }

  QPushButton* Valider = nullptr;
  QPushButton* Tableau = nullptr;
  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;

 protected:
  // The scrolled settings panel, its two buttons on top; the window fills `colonne`.
  QVBoxLayout* creer_panneau(int largeur);
  // Redraws when the window shows (the settings change while it is hidden too).
  void redessiner() {
    if (isVisible()) valider();
  }
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

  LiensEaux liens_;
  LiaisonsEaux liaisons_;
  LegendesEaux legendes_;
};

}  // namespace ionaris
