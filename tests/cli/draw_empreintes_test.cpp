// ionaris-cli draw writes the very bytes it wrote before the diagrams moved to
// the registry: every verb, several options, every vector type and PNG, on the
// bundled example and on two published tables.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QString>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

namespace fs = std::filesystem;

struct Empreinte {
  std::string sha256;
  std::string sortie;
  std::vector<std::string> arguments;  // after "draw"; @NAME is an input table, data:PATH a file of data/
};

std::vector<Empreinte> empreintes() {
  std::vector<Empreinte> v;
  std::ifstream f(fixtures_locales() / "draw" / "empreintes.txt");
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::istringstream mots(ligne);
    Empreinte e;
    mots >> e.sha256 >> e.sortie;
    for (std::string m; mots >> m;) e.arguments.push_back(m);
    v.push_back(std::move(e));
  }
  return v;
}

std::string sha256(const std::string& octets) {
  return QCryptographicHash::hash(QByteArray::fromStdString(octets), QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// A published table as the user would bring it: its first column named Sample, converted at mg/L.
fs::path table_publiee(const DossierTemporaire& home, const std::string& nom) {
  std::string csv = lire_octets(fixtures_partagees() / "analyses" / ("data_" + nom + ".csv"));
  csv.replace(0, csv.find(','), "Sample");
  const fs::path entree = home / (nom + ".csv"), dia = home / (nom + ".dia");
  ecrire_octets(entree, csv);
  const Execution e = lancer(home, {"convert", entree.string(), "-o", dia.string(), "--unit", "mg/L"});
  EXPECT_EQ(e.code, 0) << nom << ": " << e.erreurs;
  return dia;
}

// A table by its @NAME, a file the program ships by data:PATH, any other word as it is.
std::string argument(const std::string& a, const std::map<std::string, fs::path>& tables) {
  if (a[0] == '@') return tables.at(a).string();
  if (a.rfind("data:", 0) == 0) return (donnees_source() / a.substr(5)).string();
  return a;
}

// Draws every case whose tables are all in `tables`, and compares the sums.
void verifier(const std::map<std::string, fs::path>& tables, bool tables_publiees) {
  DossierTemporaire home;
  int verifiees = 0;
  for (const Empreinte& c : empreintes()) {
    const bool publiee = std::any_of(c.arguments.begin(), c.arguments.end(),
                                     [](const std::string& a) { return a[0] == '@' && a != "@EX"; });
    if (publiee != tables_publiees) continue;
    std::vector<std::string> args = {"draw"};
    for (const std::string& a : c.arguments) args.push_back(argument(a, tables));
    const fs::path sortie = home / c.sortie;
    args.insert(args.end(), {"-o", sortie.string()});
    const Execution e = lancer(home, args);
    ASSERT_EQ(e.code, 0) << c.sortie << ": " << e.erreurs;
    EXPECT_EQ(sha256(lire_octets(sortie)), c.sha256) << c.sortie;
    ++verifiees;
  }
  EXPECT_GT(verifiees, 0) << "no drawing of this kind in the list";
}

TEST(CliDrawEmpreintes, TheExampleIsDrawnByteForByteAsBefore) {
  verifier({{"@EX", donnees_source() / "exemples" / "exemple.dia"}}, false);
}

TEST(CliDrawEmpreintes, PublishedTablesAreDrawnByteForByteAsBefore) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  DossierTemporaire tables;
  verifier({{"@EX", donnees_source() / "exemples" / "exemple.dia"},
            {"@Liu_et_al_2021", table_publiee(tables, "Liu_et_al_2021")},
            {"@Yang_et_al_2020", table_publiee(tables, "Yang_et_al_2020")}},
           true);
}

}  // namespace
}  // namespace ionaris::test
