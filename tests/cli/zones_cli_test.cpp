// ionaris-cli zones: the groups of the zones written into the table, the count per
// zone on standard output, and the usage errors.

#include <gtest/gtest.h>

#include "cli/execution_cli.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_ternaires.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

std::string exemple() { return (donnees_source() / "exemples" / "exemple.dia").string(); }
std::string cations() {
  return (donnees_source() / "ternaires" / "facies_cations.ternaire.txt").string();
}

// Reads a .dia back into a document returned by value, so the reader and its helpers can end with
// the function. EXPECT is used because ASSERT needs a function returning void: after a failed
// reading the caller still receives a document.
Document lire_dia(const std::string& chemin) {
  InteractionMuette ui('O');
  MessageCatalogue messages;
  Environnement env;
  DiaFile dia(env, ui, messages);
  Document doc;
  EXPECT_TRUE(lecture_reussie(dia.lire_dia(doc, chemin, true)));
  return doc;
}

// The written table is read back, and the zone of each analysis is found again with the diagram
// library. The groups in the table and the counts on standard output are then both held against
// that result.
TEST(CliZones, EveryAnalysisGetsTheGroupOfItsZoneAndTheCountsAddUp) {
  DossierTemporaire home;
  const std::string sortie = (home / "zones.dia").string();
  const Execution e = lancer(home, {"zones", exemple(), "--def", cations(), "-o", sortie});
  ASSERT_EQ(e.code, 0) << e.erreurs;

  const Document doc = lire_dia(sortie);
  DescriptionTernaire d;
  // The description is the one given to the command, so both sides work with the same zones.
  ASSERT_TRUE(lire_ternaire(cations(), d, [](const std::string&) { return true; }));
  const TestZones test(d.lignes, d.zones);
  const ColonnesTernaire col = colonnes_ternaire(doc.table, d, IonTable());
  const int cg = doc.table.indice_colonne_silencieux("Groupe");
  std::map<std::string, int> attendus;
  for (int l = 1; l <= doc.table.nb_analyses; ++l) {
    const auto p = place_ternaire(doc.table, col, l, '.', false);
    // A point must exist before its coordinates are used. It also means that every analysis of the
    // example can be placed in the triangle.
    ASSERT_TRUE(p) << l;
    // The group comes from the point's coordinates, not from the table, which makes the comparison
    // below meaningful.
    const std::string g = test.zone_du_point(p->zone.x, p->zone.y).groupe;
    EXPECT_EQ(doc.table.cellule(cg, l), g) << l;
    ++attendus[g];
  }
  // One line per zone row (n, signature, group, text, count), then outside.
  std::istringstream lignes(e.sortie);
  std::string ligne;
  int total = 0, n = 0;
  while (std::getline(lignes, ligne)) {
    ++n;
    // The count is the last field, so the line is cut at its last tab whatever the texts before it
    // contain.
    const std::string groupe = ligne.substr(0, ligne.rfind('\t'));
    const int compte = std::stoi(ligne.substr(ligne.rfind('\t') + 1));
    total += compte;
    const std::string g = n <= 4 ? d.zones.cellule(cz_groupe, n) : "30";
    // Expected counts are kept by group, so this needs a different group for each zone. A zone in
    // which no analysis fell is expected to print 0.
    EXPECT_EQ(compte, attendus[g]) << ligne;
  }
  EXPECT_EQ(n, 5);
  // Together with the count per line, this shows that no analysis is lost or counted twice.
  EXPECT_EQ(total, doc.table.nb_analyses);
  EXPECT_GT(attendus.size(), 1u);
}

TEST(CliZones, UsageAndInputErrors) {
  DossierTemporaire home;
  const std::string out = (home / "o.dia").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
  };
  // The first three lack a required option or add an unknown one; the last two name a description
  // or a table that does not exist.
  const Cas cas[] = {
      {{"zones", exemple(), "-o", out}, 2},
      {{"zones", exemple(), "--def", cations()}, 2},
      {{"zones", exemple(), "--def", cations(), "-o", out, "--bad"}, 2},
      {{"zones", exemple(), "--def", (home / "absent.ternaire.txt").string(), "-o", out}, 1},
      {{"zones", (home / "absent.dia").string(), "--def", cations(), "-o", out}, 1},
  };
  for (const Cas& c : cas) {
    const Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code) << c.args.back() << e.erreurs;
  }
  // No refused or failed request may leave an output table, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace ionaris::test
