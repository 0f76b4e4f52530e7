#pragma once
// TForm9_pH: the titration window. Its controls are bound to the titration
// settings it keeps in the program's settings; it draws them through the
// diagram registry, reads the curve under the mouse and zooms on a dragged
// rectangle.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "diagrams/pH.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_reglages.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ionaris {

// The small bar beside the species percentages: their shares from the bottom up.
class BarreEspeces : public QWidget {
 public:
  explicit BarreEspeces(QWidget* parent = nullptr);
  void fixer(const std::array<double, 4>& parts, const std::array<Couleur, 4>& couleurs, int especes);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::array<double, 4> parts_{};
  std::array<Couleur, 4> couleurs_{};
  int especes_ = 0;
};

class TForm9_pH : public FenetreDiagramme {
  Q_OBJECT
 public:
  // The titration reads nothing of the document; the registry's drawing is given one.
  TForm9_pH(ServicesDiagramme services, Document& doc, const IonTable& ions, char sep,
            QWidget* parent = nullptr);

  // 'E' rebuilds the image, 'e' draws over it, 'P' prints.
  void pH_graphe(char mode);
  void graphe(char mode) override { pH_graphe(mode); }
  void appliquer_langue() override;
  // Its caption names no file: the window is independent of the table.
  void fixer_fichier(const std::string&) override {}
  bool page_carree() const override { return false; }
  void dessin_fait(char mode, const ResultatDessin& r) override;

  // The settings the window draws (the controls are read into them at each drawing).
  ReglagesDiagrammeTitrage& reglages() { return std::any_cast<ReglagesDiagrammeTitrage&>(reglages_stockes()); }
  // The controls as they read now, over the defaults.
  ReglagesDiagrammeTitrage lire_reglages() const;
  // Both concentrations times or divided by the square root of ten, drawn over.
  void multiplier_concentrations(double facteur);
  // The axis grid back to 0-50 mL and pH 0-14.
  void grille_par_defaut();
  const ResultatTitrage& dernier_resultat() const { return resultat_; }

  // Leaving for the table and quitting, set by the program.
  std::function<void()> quitter;
  std::function<void()> quitter_direct;

  // The read-out under the mouse at a logical position.
  void lire_position(double x_logique, double y_logique);

  QLineEdit *c0 = nullptr, *cr = nullptr, *vs = nullptr, *ph_initial = nullptr, *resolution = nullptr;
  QCheckBox* ph_initial_actif = nullptr;
  std::array<QCheckBox*, 3> pka_actif{};
  std::array<QLineEdit*, 3> pka{};
  QCheckBox* activite = nullptr;
  std::array<QLineEdit*, 4> gamma{};
  QLineEdit *virage1 = nullptr, *virage2 = nullptr;
  QButtonGroup *reactif = nullptr, *style_courbe = nullptr, *style_especes = nullptr;
  QLineEdit *epaisseur_courbe = nullptr, *epaisseur_especes = nullptr;
  QCheckBox *derivee = nullptr, *gran = nullptr, *titre_affiche = nullptr, *titre_gras = nullptr;
  QLineEdit *titre = nullptr, *hauteur_titre = nullptr;
  QTableWidget* grille = nullptr;
  QLabel *libelle_initial = nullptr, *position = nullptr, *ph_position = nullptr;
  std::array<QLabel*, 3> equivalences{};
  std::array<QLabel*, 4> pourcentages{};
  BarreEspeces* barre = nullptr;

 protected:
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) override;
  void souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void keyPressEvent(QKeyEvent* e) override;
  void remplir_controles() override { liaisons_.remplir(reglages()); }
  bool lire_controles(std::string* erreur) override { return liaisons_.lire(reglages(), erreur); }

 private:
  QWidget* creer_panneau();
  void lier_controles();
  void montrer_resultat();
  double logique(int device) const;

  char sep_;
  Liaisons<ReglagesDiagrammeTitrage> liaisons_;
  QString titre_par_defaut_;
  ResultatTitrage resultat_;
  ReglagesDiagrammeTitrage reglages_dessin_;  // what the last drawing was made with
  std::optional<QPoint> debut_zoom_;
  std::optional<QPoint> fin_zoom_;
  std::optional<QPoint> repere_;  // the curve point under the mouse, in image coordinates
  std::vector<std::pair<QWidget*, int>> textes_;
};

}  // namespace ionaris
