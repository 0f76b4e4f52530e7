#pragma once
// TForm10: the Riverside/Wilcox window. It binds its controls to the irrigation
// diagram's settings, draws through the registry, keeps the point records of the
// last drawing, and routes the mouse: panning, the legend's origin, the nearest
// point with its information panel and the group dialog, and the zone of a batch.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "diagrams/Graph_divers.h"
#include "gui/FenetreDiagramme.h"
#include "gui/liaisons_reglages.h"
#include "gui/pinceau_zone.h"

class QGroupBox;
class QLabel;

namespace ionaris {

class GrilleStyles;
class TForm7;

struct LiensDivers {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  char sep = '.';
  TForm7* groupe = nullptr;  // the group dialog
  // The table selects a row and its "Nom" column (right click on a point).
  std::function<void(int ligne)> selectionner_ligne;
};

enum class ModeSourisDivers { dessin, legende, lot };

class TForm10 : public FenetreDiagramme {
  Q_OBJECT
 public:
  TForm10(ServicesDiagramme services, LiensDivers liens, QWidget* parent = nullptr);
  ~TForm10() override;

  ReglagesDivers& reglages() { return std::any_cast<ReglagesDivers&>(reglages_stockes()); }
  void divers_graphe(char mode) { graphe(mode); }
  bool valider() override;
  void recharger_document() override;
  void activer() override;
  void appliquer_langue() override;

  // The records of the last drawing on screen.
  const std::vector<PointDivers>& points() const { return points_; }
  // Right click at an image point: the zone's dialog after painting, else the
  // nearest drawn point's; nothing when no drawn point is near.
  void clic_droit(QPoint p);
  // Whether an analysis is in the zone painted for a batch (from its drawn logical point).
  DansZone dans_zone_peinte() const;
  ModeSourisDivers mode_souris() const { return mode_souris_; }
  void fixer_mode_souris(ModeSourisDivers m);
  bool zone_commencee() const { return zone_commencee_; }

  // Painting one dot of a zone at an image point (the Piper-zone painting);
  // nothing is painted while it is not set.
  std::function<void(FenetreDiagramme&, QPoint)> colorer_zone_groupe;
  // The colour a painted dot shows on the screen image (Part of the zone test).
  Couleur couleur_reperage{2, 1, 255};
  // Colour choices (the colour dialog by default; tests replace it).
  std::function<std::optional<Couleur>(Couleur depart)> choisir_couleur;

  // Controls, by the names of the window.
  QButtonGroup* Titre2 = nullptr;  // the diagram type
  QButtonGroup* RadioGroup_meq = nullptr;
  QButtonGroup* RadioGroup_conductivite = nullptr;
  QCheckBox* Titre_CheckBox1 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QCheckBox* Titre2_CheckBox = nullptr;
  QLineEdit* Edit8 = nullptr;
  QCheckBox* CheckBox3 = nullptr;
  QPushButton* Panel4 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QPushButton* Panel23 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QCheckBox* CheckBox_afficher = nullptr;  // "=> afficher"
  QCheckBox* CheckBox_quadrillage = nullptr;
  QButtonGroup* RadioGroup3 = nullptr;
  QLineEdit* Edit9 = nullptr;
  QLineEdit* Edit15 = nullptr;
  QCheckBox* CheckBox11 = nullptr;
  QPushButton* coul_font_Panel3 = nullptr;
  QCheckBox* Legende_CheckBox = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QPushButton* Fonte = nullptr;
  QTableWidget* StringGrid1 = nullptr;  // the qualification grid
  GrilleStyles* StringGrid2 = nullptr;
  QPlainTextEdit* Memo_aide = nullptr;
  QPushButton* Valider = nullptr;
  QPushButton* Tableau = nullptr;
  QPushButton* Options = nullptr;
  QPushButton* SpeedButton1 = nullptr;     // "Déplacement du dessin"
  QPushButton* SpeedButton2 = nullptr;     // "Déplacement de la légende"
  QPushButton* SpeedButton_lot = nullptr;  // "Affectation par lot"
  QWidget* Panel_reglages = nullptr;
  QGroupBox* Boite_qualificatifs = nullptr;

 protected:
  void remplir_controles() override;
  // The point records of a drawing on screen, kept for the mouse.
  void dessin_fait(char mode, const ResultatDessin& r) override;
  bool lire_controles(std::string* erreur) override;
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;
  void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) override;
  void souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) override;

 private:
  QWidget* creer_reglages();
  QWidget* creer_boutons();
  QWidget* creer_choix();
  QWidget* creer_titres();
  QWidget* creer_lignes();
  QWidget* creer_etiquettes();
  QWidget* creer_qualificatifs();
  void lier_controles();
  void lier_couleur(QPushButton* b, Couleur ReglagesDivers::*champ);
  void type_change();
  void redessiner_si_valide();
  void elargir(bool large);
  void remplir_qualificatifs();
  void lire_qualificatifs();
  void montrer_info(QPoint p, const std::string& texte);
  void aide(int l1, int l2, int l3);
  // Defaults that follow the language while the person has not changed them.
  void textes_par_defaut();
  bool texte_connu(int n) const;  // the catalogue holds text n

  LiensDivers liens_;
  Liaisons<ReglagesDivers> liaisons_;
  Palette palette_;
  std::vector<PointDivers> points_;
  std::vector<std::pair<std::function<void(const QString&)>, int>> legendes_;
  std::map<int, std::string> defauts_langue_;  // the defaults last put by the language
  ModeSourisDivers mode_souris_ = ModeSourisDivers::dessin;
  bool glisse_ = false;
  bool zone_commencee_ = false;
  // The zone being painted, kept in logical units.
  PinceauZone pinceau_;
  bool large_ = false;
};

}  // namespace ionaris
