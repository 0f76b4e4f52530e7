#pragma once
// The ternary panel of the Piper window: the description of the ternary diagram
// (quantities, names, units, factors, texts), its file buttons, and the zone
// editor with its line and zone tables and its three commands. It binds controls
// to a DescriptionTernaire; the window does the rest.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <functional>

#include "diagrams/Diag_piper.h"

class QButtonGroup;
class QLabel;

namespace ionaris {

class MessageCatalogue;

class PanneauTernaire : public QGroupBox {
  Q_OBJECT
 public:
  explicit PanneauTernaire(QWidget* parent = nullptr);

  // The settings shown, and read back (false with the message on a bad box).
  void remplir(const ReglagesPiper& r);
  void lire(ReglagesPiper& r) const;
  // The quantity lists: "TDS", then every column from "T°C" to the last.
  void fixer_colonnes(const std::vector<std::string>& noms);
  void appliquer_langue(const MessageCatalogue& m);

  bool zones_visibles() const { return !Panel_zones->isHidden(); }
  void montrer_zones(bool oui);
  int ligne_courante() const;
  int zone_courante() const;
  void choisir_zone(int rang);

  // Wired by the window.
  std::function<void()> ouvrir, nouveau, sauver, editer, redessiner;
  std::function<void(int action)> commande_zones;  // 0 detect, 1 colour, 2 assign
  std::function<std::optional<Couleur>(Couleur)> choisir_couleur;
  // The double click on a column of the zone table; the fill colour of a group.
  std::function<void(int colonne)> trier;
  std::function<Couleur(const std::string& groupe)> couleur_groupe;

  QLineEdit *Edit23 = nullptr, *Edit33 = nullptr;  // file name, folder
  QLineEdit *Edit21 = nullptr, *Edit22 = nullptr;  // title, authors
  QPlainTextEdit* Memo2 = nullptr;                 // publication
  std::array<QComboBox*, 3> ComboBox{};            // ComboBox1..3
  std::array<QLineEdit*, 3> Edit_nom{}, Edit_indice{}, Edit_facteur{}, Edit_diviseur{};
  QCheckBox *CheckBox_inverse = nullptr, *tiret_CheckBox6 = nullptr, *CheckBox10 = nullptr;
  QPushButton *SpeedButton6 = nullptr, *SpeedButton8 = nullptr, *SpeedButton7 = nullptr,
              *SpeedButton10 = nullptr, *Button_modifier = nullptr;
  QWidget* Panel_zones = nullptr;
  QLineEdit *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr;  // counts
  QLineEdit *Edit20 = nullptr, *Edit27 = nullptr;                     // width, text size
  QButtonGroup* tiret_RadioGroup3 = nullptr;
  QPushButton* coul_zones = nullptr;
  QCheckBox *encadrer = nullptr, *entourer = nullptr;
  QTableWidget *ligne_StringGrid = nullptr, *zone_StringGrid1 = nullptr;
  QPushButton *roche_carbonatee_test = nullptr, *juste_colorer_Button9 = nullptr,
              *affectation_auto_Button = nullptr, *Button_utiliser = nullptr;

 private:
  QWidget* creer_grandeurs();
  QWidget* creer_zones();
  void grille_vers_table(const GrilleTexte& g, QTableWidget* t);
  GrilleTexte table_vers_grille(const QTableWidget* t, GrilleTexte entete) const;
  void nombre_droites_change();
  void grandeur_choisie(int i);
  Couleur couleur_zones_ = {128, 128, 128};
  // The tables' headers in the language of the catalogue (the grids keep the file's).
  QStringList entetes_lignes_, entetes_zones_;
  std::array<QLabel*, 16> libelles_{};
};

}  // namespace ionaris
