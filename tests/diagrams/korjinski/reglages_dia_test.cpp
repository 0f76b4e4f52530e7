// The Korjinski settings a .dia file keeps: written after the label sections, read
// back whole; a file without them leaves the defaults.

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "diagrams/korjinski.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

struct Fichiers {
  test::DossierTemporaire d;
  Environnement env;
  test::InteractionScriptee ui;
  MessageCatalogue m;
  // Declared last: members are initialised in order, and this one is built from the three above.
  DiaFile dia{env, ui, m};
  Fichiers() { env.repertoire_programme = d.chemin(); }
  Document relu(const Document& doc) {
    const std::string chemin = (d / "k.dia").string();
    EXPECT_EQ(dia.ecrire_dia(doc, chemin), ResultatDia::ecrit);
    Document lu;
    // Filled before reading, so that lines which outlive the read would show up in both tests that
    // call this.
    lu.korjinski = {"stale"};
    dia.lire_dia(lu, chemin, true);
    return lu;
  }
};

TEST(ReglagesKorjinskiDia, SavedAndReadBack) {
  Fichiers f;
  Document doc;
  ReglagesKorjinski r;
  // The temperature is an index, not degrees: 0 selects 25 °C. It differs from the default here,
  // as Y and Z do, so a setting that was not read back cannot pass unnoticed.
  r.axes = AxesKorjinski{Quantite::silice, Quantite::calcium, Quantite::magnesium, 0};
  r.valeur_z = "12.5";
  r.increment_z = "0.5";
  r.resolution = 120;
  r.titre_y = "Log(Ca++/H+²)";
  // The trailing space must survive the trip, because the temperature is written straight after
  // this title.
  r.titre = "Bassin du Lez à ";
  r.grille_axes.ecrire(ak_mini, ligne_axe_x, "-3");
  r.grille_axes.ecrire(ak_pas, ligne_axe_y, "2");
  ecrire_reglages_korjinski(r, doc);
  const Document lu = f.relu(doc);
  // The raw lines are compared before they are decoded, which separates a fault of the file from
  // one of lire_reglages_korjinski.
  EXPECT_EQ(lu.korjinski, doc.korjinski);
  ReglagesKorjinski s;
  lire_reglages_korjinski(lu, s);
  EXPECT_EQ(s.axes.y, Quantite::calcium);
  EXPECT_EQ(s.axes.z, Quantite::magnesium);
  EXPECT_EQ(s.axes.temperature, 0);
  EXPECT_EQ(s.valeur_z, "12.5");
  EXPECT_EQ(s.increment_z, "0.5");
  EXPECT_EQ(s.resolution, 120);
  EXPECT_EQ(s.titre_y, "Log(Ca++/H+²)");
  EXPECT_EQ(s.titre, "Bassin du Lez à ");
  EXPECT_EQ(s.grille_axes, r.grille_axes);
}

TEST(ReglagesKorjinskiDia, FileWithoutTheSectionKeepsTheDefaults) {
  Fichiers f;
  const Document lu = f.relu(Document{});
  EXPECT_TRUE(lu.korjinski.empty());  // nor the lines of the document read before
  ReglagesKorjinski s;
  lire_reglages_korjinski(lu, s);
  const ReglagesKorjinski defaut;
  EXPECT_EQ(s.axes.temperature, defaut.axes.temperature);
  EXPECT_EQ(s.valeur_z, "-4");
  EXPECT_EQ(s.grille_axes, defaut.grille_axes);
}

TEST(ReglagesKorjinskiDia, BadLinesLeaveTheirSettings) {
  Document doc;
  // Lines are taken by position: X "7", Y "x", Z "2", temperature "9", Z value "-3", its increment
  // "0.1", resolution "0". The X title and what follows have no line. Each bad or absent line
  // costs its own setting only, so "2" and "-3" are still read after the refused ones.
  doc.korjinski = {"7", "x", "2", "9", "-3", "0.1", "0"};  // short, out of range, resolution 0
  ReglagesKorjinski s;
  lire_reglages_korjinski(doc, s);
  EXPECT_EQ(s.axes.x, Quantite::silice);
  EXPECT_EQ(s.axes.y, Quantite::sodium);
  EXPECT_EQ(s.axes.z, Quantite::potassium);  // "2"
  EXPECT_EQ(s.axes.temperature, 2);
  EXPECT_EQ(s.valeur_z, "-3");
  EXPECT_EQ(s.resolution, resolution_defaut);
  EXPECT_EQ(s.titre_x, "Log(H4SiO4)");
}

}  // namespace
}  // namespace ionaris
