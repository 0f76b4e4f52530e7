// ionaris-cli draw xy|durov|chadha and regress on the bundled example.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <sstream>

#include "cli/execution_cli.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

std::string exemple() { return (donnees_source() / "exemples" / "exemple.dia").string(); }

// Cuts a line at its tabs. Empty fields inside the line are kept, but a tab at the very end adds
// no last empty field.
std::vector<std::string> champs(const std::string& ligne) {
  std::vector<std::string> v;
  std::stringstream s(ligne);
  std::string c;
  while (std::getline(s, c, '\t')) v.push_back(c);
  return v;
}

// The command's first line is read as four fields: the number of analyses, the slope, the
// intercept and a measure of fit. The first three are compared with sums made here over the same
// file, the last only with a lower bound.
TEST(CliXY, RegressMatchesTheHandFormulaOverTheExample) {
  DossierTemporaire home;
  const Execution e = lancer(home, {"regress", exemple(), "--x", "Cl", "--y", "Na"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const auto v = champs(e.sortie.substr(0, e.sortie.find('\n')));
  ASSERT_EQ(v.size(), 4u) << e.sortie;

  // The same by hand from the cells of the file, in meq/L.
  InteractionMuette ui('O');
  MessageCatalogue messages;
  Environnement env;
  DiaFile dia(env, ui, messages);
  Document doc;
  ASSERT_TRUE(lecture_reussie(dia.lire_dia(doc, exemple(), true)));
  const AnalysisTable& t = doc.table;
  const int ccl = t.indice_colonne_silencieux("Cl"), cna = t.indice_colonne_silencieux("Na");
  double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0;
  for (int l = 1; l <= t.nb_analyses; ++l) {
    // An analysis counts only if both cells are filled. Testing one alone would change n and every
    // sum.
    if (est_vide(t.cellule(ccl, l)) || est_vide(t.cellule(cna, l))) continue;
    // Both ions carry a single charge, so dividing mg/L by the atomic mass gives meq/L directly.
    const double x = lire_nombre(t.cellule(ccl, l), '.') / 35.453;
    const double y = lire_nombre(t.cellule(cna, l), '.') / 22.98977;
    n += 1, sx += x, sy += y, sxy += x * y, sxx += x * x;
  }
  EXPECT_EQ(std::stoi(v[0]), static_cast<int>(n));
  // Least-squares slope from the sums. For the points (0,1) and (1,3): n = 2, sx = 1, sy = 4, sxy
  // = 3, sxx = 1, so the slope is (6 - 4) / (2 - 1) = 2.
  EXPECT_NEAR(std::stod(v[1]), (n * sxy - sx * sy) / (n * sxx - sx * sx), 1e-9);
  // Intercept over the same denominator: the two points above give (4 * 1 - 1 * 3) / 1 = 1.
  EXPECT_NEAR(std::stod(v[2]), (sy * sxx - sx * sxy) / (n * sxx - sx * sx), 1e-9);
  EXPECT_GT(std::stod(v[3]), 0.9);

  // A group without usable analyses is not an error: the command succeeds and reports a count of
  // 0.
  const Execution g = lancer(home, {"regress", exemple(), "--x", "Cl", "--y", "Na", "--group", "29"});
  ASSERT_EQ(g.code, 0);
  EXPECT_EQ(champs(g.sortie)[0], "0");
}

TEST(CliXY, DrawingsAreWritten) {
  DossierTemporaire home;
  struct Cas {
    std::vector<std::string> args;
  } cas[] = {
      {{"draw", "xy", exemple(), "--x", "Cl", "--y", "Na", "--zoom-all", "--regression"}},
      {{"draw", "xy", exemple(), "--x", "Cl", "--y", "Na", "--logx", "--logy", "--zoom-all",
        "--units", "mg"}},
      {{"draw", "xy", exemple(), "--x", "18O", "--y", "2H", "--meteoric"}},
      {{"draw", "durov", exemple()}},
      {{"draw", "chadha", exemple()}},
  };
  // Numbers the images d0.png, d1.png and so on, so that a drawing which fails to be written
  // cannot be hidden by the one before.
  int k = 0;
  // Each case is taken by copy because the output options are added to its arguments.
  for (Cas c : cas) {
    const auto sortie = home / ("d" + std::to_string(k++) + ".png");
    c.args.insert(c.args.end(), {"-o", sortie.string(), "--size", "40"});
    const Execution e = lancer(home, c.args);
    ASSERT_EQ(e.code, 0) << c.args[1] << e.erreurs;
    const QImage image(QString::fromStdString(sortie.string()));
    // An image that is missing or unreadable loads as a null QImage of width 0, so this one check
    // covers the file, its format and its size.
    EXPECT_EQ(image.width(), 600) << c.args[1];
  }
}

// As with the other commands, 2 is for a request that is malformed and 1 for one that names a
// column or a file that does not exist.
TEST(CliXY, BadRequestsAreRefused) {
  DossierTemporaire home;
  const auto o = (home / "x.svg").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
  } cas[] = {
      {{"draw", "xy", exemple(), "-o", o}, 2},                                     // no columns
      {{"draw", "xy", exemple(), "--x", "Cl", "--y", "Na", "-o", o, "--units", "kg"}, 2},
      {{"draw", "xy", exemple(), "--x", "Cl", "--y", "Na", "-o", o, "--bogus"}, 2},
      {{"draw", "xy", exemple(), "--x", "Nope", "--y", "Na", "-o", o}, 1},         // no such column
      {{"regress", exemple(), "--x", "Cl"}, 2},
      {{"regress", (home / "absent.dia").string(), "--x", "Cl", "--y", "Na"}, 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(lancer(home, c.args).code, c.code) << c.args.back();
}

}  // namespace
}  // namespace ionaris::test
