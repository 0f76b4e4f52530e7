// ionaris-cli titrate and correlate, run in-process.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "cli/execution_cli.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/dia_exemple.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// getline drops the line end and adds no empty item after a final one, so the counts below are
// counts of real lines.
std::vector<std::string> lignes(const std::string& t) {
  std::vector<std::string> l;
  std::istringstream in(t);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

TEST(CliTitrate, CourbeParPasDeVolume) {
  DossierTemporaire home;
  Execution e = lancer(home, {"titrate", "--c0", "0.1", "--cr", "0.1", "--vs", "50", "--ph0", "off",
                              "--pka", "4.76", "--reagent", "base"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const auto l = lignes(e.sortie);
  ASSERT_EQ(l.size(), 1002u);  // the header, then the 1000 steps of 0.05 mL and the end
  // One pKa gives two species columns, A and B. The run without options further down has a third
  // one, C.
  EXPECT_EQ(l[0], "v(mL)\tpH\tA\tB");
  EXPECT_EQ(l[1].substr(0, 12), "0.0000\t2.882");  // weak acid alone: pH 2.88
  EXPECT_EQ(l[501].substr(0, 13), "25.0000\t4.760");  // half-way: pH = pKa
  const auto out = (home / "courbe.txt").string();
  e = lancer(home, {"titrate", "-o", out});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // rfind from position 0 tests the beginning of the text only. The line end after C makes sure
  // that no further column follows.
  EXPECT_EQ(lire_octets(out).rfind("v(mL)\tpH\tA\tB\tC\n", 0), 0u);
}

TEST(CliTitrate, OptionsRefusees) {
  DossierTemporaire home;
  // The first list spells out its type so that the compiler can deduce the type of the whole
  // braced list. The cases are too many pKa values, an unknown reagent, text for a number, an
  // option without its value, an unaccepted option and a file argument.
  for (std::vector<std::string> args :
       {std::vector<std::string>{"titrate", "--pka", "1,2,3,4"}, {"titrate", "--reagent", "salt"},
        {"titrate", "--c0", "abc"}, {"titrate", "--ph0"}, {"titrate", "--vmax", "3"},
        {"titrate", "fichier.dia"}}) {
    Execution e = lancer(home, args);
    EXPECT_EQ(e.code, 2) << args[1];
    // The usage text must come with code 2, on the error stream.
    EXPECT_NE(e.erreurs.find("usage"), std::string::npos) << args[1];
  }
  // Here the options are right and the writing fails, since the folder does not exist: code 1,
  // with the path in the message.
  Execution e = lancer(home, {"titrate", "-o", (home / "absent" / "x.txt").string()});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.erreurs.find("absent/x.txt"), std::string::npos) << e.erreurs;
}

// The example is loaded, marked and saved as a new file, then the command is run on that copy. The
// coefficient expected is computed here from the same cells, independently of the command.
TEST(CliCorrelate, MatriceDesColonnesChoisies) {
  DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  InteractionScriptee ui;
  MessageCatalogue m = catalogue_dia();
  DiaFile dia(env, ui, m, {});
  Document d;
  d.nouveau_tableau({});
  // Everything after this uses the table, so a failed reading stops the test.
  ASSERT_TRUE(lecture_reussie(dia.lire_dia(d, (donnees_source() / "exemples" / "exemple.dia").string(), true)));
  const int stat = d.table.indice_colonne_silencieux("Stat");
  const int ca = d.table.indice_colonne_silencieux("Ca"), mg = d.table.indice_colonne_silencieux("Mg");
  // r of Ca and Mg over every analysis, worked out with the two-pass formula
  std::vector<double> x, y;
  for (int lig = 1; lig <= d.table.nb_analyses; ++lig) {
    // Each analysis is marked in Stat before saving, so the marked rows and the rows of the hand
    // computation are the same.
    d.table.ecrire(stat, lig, "x");
    // The cell may hold a value in two units. Either would do for r, as multiplying a whole column
    // by a constant leaves the correlation unchanged.
    x.push_back(lire_nombre(champ1(d.table.cellule(ca, lig), 1), '.'));
    y.push_back(lire_nombre(champ1(d.table.cellule(mg, lig), 1), '.'));
  }
  double mx = 0, my = 0;
  // First pass: the means must be complete before the deviations of the second pass can be taken.
  for (size_t i = 0; i < x.size(); ++i) mx += x[i] / x.size(), my += y[i] / y.size();
  double sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < x.size(); ++i)
    sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx), syy += (y[i] - my) * (y[i] - my);
  // r = sxy / sqrt(sxx * syy), with no division by n because it would cancel out.
  const double r = sxy / std::sqrt(sxx * syy);
  const auto fichier = (home / "stat.dia").string();
  ASSERT_EQ(dia.ecrire_dia(d, fichier), ResultatDia::ecrit);

  const auto out = (home / "r.txt").string();
  Execution e = lancer(home, {"correlate", fichier, "--columns", "Ca,Mg", "-o", out});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // The file is not assumed to be UTF-8: its bytes are decoded before being cut into lines.
  const auto l = lignes(decoder_texte(lire_octets(out)));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "\tCa\tMg\t");
  EXPECT_EQ(l[1].substr(0, l[1].find('\t', 3) + 1).rfind("Ca\t", 0), 0u);
  // The tabs on both sides make the two-decimal value match a whole cell and not a part of a
  // longer number.
  EXPECT_NE(l[1].find("\t" + FormatFloat("0.00", r, '.') + "\t"), std::string::npos) << l[1];
  // With --r2 and a threshold of 0.99, the Mg row has "_" in the Ca column in place of a
  // coefficient that is too low. "-o -" sends the matrix to standard output.
  e = lancer(home, {"correlate", fichier, "--columns", "Ca,Mg", "--r2", "--min", "0.99", "-o", "-"});
  ASSERT_EQ(e.code, 0);
  EXPECT_NE(e.sortie.find("Mg\t_\t"), std::string::npos) << e.sortie;
  EXPECT_EQ(lancer(home, {"correlate", fichier, "--columns", "Zz", "-o", "-"}).code, 1);
  // Columns and output are both left out, which is a usage error, unlike the unknown column above.
  EXPECT_EQ(lancer(home, {"correlate", fichier}).code, 2);
}

}  // namespace
}  // namespace ionaris::test

namespace ionaris::test {
namespace {

// The curve is drawn from options alone, with no .dia. The format follows the extension of the
// output: the same command writes SVG text or a PNG image.
TEST(CliDrawTitration, ImageDesOptionsSansTableau) {
  DossierTemporaire home;
  const auto svg = (home / "ph.svg").string();
  Execution e = lancer(home, {"draw", "titration", "-o", svg, "--pka", "4.76", "--reagent", "base",
                              "--ph0", "off", "--c0", "0.1", "--cr", "0.1"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const std::string texte = lire_octets(svg);
  EXPECT_NE(texte.find("<svg"), std::string::npos);
  EXPECT_NE(texte.find("Dosage acido-basique"), std::string::npos);
  const auto png = (home / "ph.png").string();
  EXPECT_EQ(lancer(home, {"draw", "titration", "-o", png, "--size", "40"}).code, 0);
  // A PNG file begins with one non-text byte followed by the letters PNG, hence the start at 1.
  EXPECT_EQ(lire_octets(png).substr(1, 3), "PNG");
  EXPECT_EQ(lancer(home, {"draw", "titration", "-o", svg, "--reagent", "x"}).code, 2);
  // A table is refused here, whereas the other drawings need one.
  EXPECT_EQ(lancer(home, {"draw", "titration", "table.dia", "-o", svg}).code, 2);
  EXPECT_EQ(lancer(home, {"draw", "titration"}).code, 2);
}

}  // namespace
}  // namespace ionaris::test
