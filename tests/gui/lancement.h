#pragma once
// The whole program started as main() starts it, on a scripted interaction, in
// a home of its own; and .dia files written through the program's own writer.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSpinBox>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/Programme.h"
#include "gui/application_gui.h"
#include "gui/presse_papier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {

namespace fs = std::filesystem;

inline Environnement env_test(const fs::path& home) {
  Environnement e;
  e.repertoire_programme = home;
  e.repertoire_donnees = test::donnees_source();
  e.repertoire_genere = fs::path(IONARIS_BINARY_DIR) / "data";
  e.repertoire_temporaire = home;
  e.programmes["ouvrir"] = "true";
  return e;
}

// Writes a .dia of `n` analyses with a few ions, through the program's own writer.
inline void ecrire_dia(const fs::path& chemin, int n, const fs::path& home) {
  Environnement env = env_test(home);
  Document doc;
  doc.nouveau_tableau({});
  doc.table.fixer_nb_lignes(n + 1);
  auto col = [&](const char* nom) { return doc.table.indice_colonne_silencieux(nom); };
  for (int i = 1; i <= n; ++i) {
    doc.table.ecrire(col("Nom"), i, "P" + std::to_string(i));
    doc.table.ecrire(col("pH"), i, "7.2");
    doc.table.ecrire(col("Ca"), i, std::to_string(40 + i % 50));
    doc.table.ecrire(col("Mg"), i, "12");
    doc.table.ecrire(col("Na"), i, "20");
    doc.table.ecrire(col("HCO3"), i, "180");
    doc.table.ecrire(col("Cl"), i, "25");
    doc.table.ecrire(col("SO4"), i, "30");
  }
  doc.table.nb_analyses = n;
  InteractionScriptee ui;
  MessageCatalogue cat;
  DiaFile dia(env, ui, cat);
  ASSERT_EQ(dia.ecrire_dia(doc, chemin), ResultatDia::ecrit);
}

struct Lancement {
  DossierTemporaire home;
  std::unique_ptr<Programme> prg;
  InteractionScriptee ui;
  std::unique_ptr<Fenetres> f;
  int fins = 0;

  Lancement() {
    application();
    prg = std::make_unique<Programme>(env_test(home.chemin()));
  }
  void demarrer(const std::vector<std::string>& arguments = {"ionaris"}) {
    f = creer_fenetres(*prg, ui, arguments);
    f->principale->terminer = [this] { ++fins; };
    montrer_et_traiter(*f, false);
  }
  TForm1& w() { return *f->principale; }
  fs::path secours() const { return home / "~ionaris.dia"; }
  // What the export dialog writes for a window, as SVG at 100 %: its bytes.
  std::string exporter_svg(const std::string& fiche) {
    TForm6& exporter = *f->exporter;
    exporter.activer(fiche, 'F');
    exporter.RadioGroup1->button(4)->setChecked(true);  // *.svg
    EXPECT_EQ(exporter.type_choisi(), TypeImage::svg);
    exporter.SpinEdit1->setValue(100);
    ui.fichiers.push_back({(home / "fenetre").string()});
    exporter.valider();
    return lire_octets(home / "fenetre.svg");
  }
};

}  // namespace ionaris::test
