#pragma once
// The export panel of the main window ("Presse-papier , R, ACP..."): part or all
// of the table for a spreadsheet or for R into "presse_papier.txt" and onto the
// clipboard, and the column lists (.dls) that save and reload a choice of columns.

#include <QFrame>
#include <filesystem>
#include <optional>

#include "core/Interaction.h"
#include "core/commandes/lancement_r.h"
#include "gui/panneaux_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ionaris {

class PanneauExport : public QFrame {
  Q_OBJECT
 public:
  PanneauExport(ContextePanneaux contexte, QWidget* parent);

  void ouvrir();
  void appliquer_langue();

  void exporter(bool pour_r);  // "Fichier pour les tableurs" / "Fichier pour R"
  void enregistrer_liste();    // "Enregistrer  la liste des colonnes cochées"
  void lire_liste();           // "Lecture de listes enregistrées"
  void choisir_repertoire();   // "..."
  // The R buttons: the export for R, then R on it with the chosen script.
  void run_r();                 // "run R"
  void choisir_script_r();      // "scripts R "
  void aide_r();                // "Aide -> R, ACP..."
  void editer_reglages_r();     // Edition: "Répertoire de R et scripts"
  ReglagesExport reglages() const;

  QComboBox* quoi = nullptr;
  GrilleCoches* coches = nullptr;
  QComboBox* valeur = nullptr;
  QCheckBox* sans_intitule = nullptr;
  QLineEdit* marqueur = nullptr;
  QComboBox* format = nullptr;
  QLabel* libelle_index = nullptr;
  QComboBox* index = nullptr;
  QLabel* libelle_liaison = nullptr;
  QLineEdit* liaison = nullptr;
  QCheckBox* legendes = nullptr;
  QLabel* fichier = nullptr;
  QPushButton* bouton_repertoire = nullptr;
  QPushButton* bouton_tableurs = nullptr;
  QPushButton* bouton_r = nullptr;
  QPushButton* bouton_enregistrer = nullptr;
  QPushButton* bouton_lire = nullptr;
  QPushButton* bouton_decocher = nullptr;
  QPushButton* bouton_retour = nullptr;
  QPushButton* bouton_run_r = nullptr;
  QPushButton* bouton_scripts_r = nullptr;
  QPushButton* bouton_aide_r = nullptr;
  QLabel* script_choisi = nullptr;
  // The script "run R" runs ("" : none, R shows what it read).
  std::string script_r;
  // How R is started, and the PATH it is looked for on (tests replace both).
  LanceurR lanceur_r;
  std::string path_r;

 private:
  void format_choisi(int f);
  void quoi_choisi(int q);
  std::filesystem::path dossier() const;
  // The export written for R; its path, or nothing (the reason was told).
  std::optional<std::filesystem::path> ecrire_pour_r(bool montrer);
  void montrer_script();
  ChoixFichier choix_liste(int titre) const;
  ContextePanneaux ctx_;
  std::vector<std::pair<QWidget*, int>> textes_;
};

}  // namespace ionaris
