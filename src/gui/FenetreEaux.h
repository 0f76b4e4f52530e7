#pragma once
// The base of the Schoeller-Berkaloff, Stiff and Stabler windows: the settings
// panel with its "Valider" and "Tableau" buttons, the boxes read into the
// settings the program keeps for the window before every drawing, Escape and F4,
// activation, and the colour choice. The screen is drawn by the window's own
// drawer, which keeps the traces under the mouse; printing and the export draw
// the window's registry entry from the same stored settings.

#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_eaux.h"
#include "gui/liaisons_reglages.h"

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

  // The boxes read into the stored settings, all or nothing; false with the
  // message of a refused box.
  virtual bool lire_reglages(std::string* erreur = nullptr) = 0;
  // The screen from the window's drawer, every other surface from the registry.
  void traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) final;
  // Activation: the slots counted again (and the page format of the A4 sheets).
  void activer() override = 0;
  // Opened from the main window: the slots counted, then drawn.
  void a_l_ouverture() override {
    activer();
    valider();
  }
  // Escape and "Tableau": the page back to its base size, then the table.
  void retour_tableau();
  void appliquer_langue() override {
    FenetreDiagramme::appliquer_langue();
    legendes_.appliquer(services_.messages);
  }

  QPushButton* Valider = nullptr;
  QPushButton* Tableau = nullptr;
  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;

 protected:
  // The scrolled settings panel, its two buttons on top; the window fills `colonne`.
  QVBoxLayout* creer_panneau(int largeur);
  // The screen image, drawn by the window's drawer from the stored settings.
  virtual void dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) = 0;
  bool lire_controles(std::string* erreur) override { return lire_reglages(erreur); }
  // Redraws when the window shows (the settings change while it is hidden too).
  void redessiner() {
    if (isVisible()) valider();
  }
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

  LiensEaux liens_;
  LegendesEaux legendes_;
};

}  // namespace ionaris
