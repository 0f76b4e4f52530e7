// ionaris-cli irrigation on a small .dia written here and on the bundled example.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/execution_cli.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Splits on '\n'; a final newline adds no empty entry, so "a\nb\n" gives two lines. A '\r' before
// the newline stays in the entry.
std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> v;
  std::stringstream s(texte);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

// Empty fields between two tabs are kept, but an empty one after the last tab is lost: "a\t" gives
// one field.
std::vector<std::string> champs(const std::string& ligne) {
  std::vector<std::string> v;
  std::stringstream s(ligne);
  for (std::string c; std::getline(s, c, '\t');) v.push_back(c);
  return v;
}

// A fresh water, seawater, and three analyses whose conductivity cannot be used.
std::string ecrire_dia(const DossierTemporaire& d) {
  // Six rows cover indices 0 to 5, and the five analyses go into rows 1 to 5, hence l + 1 below.
  // Columns are found by name, so the order of `noms` need not follow the table's own.
  Document doc;
  AnalysisTable& t = doc.table;
  t.fixer_nb_lignes(6);
  t.nb_analyses = 5;
  const char* noms[] = {"n", "Nom", "c25°C", "Ca", "Mg", "Na", "K"};
  // The third value is the measured conductivity: the last three rows hold text, a negative number
  // and zero, the three ways of being unusable.
  const char* valeurs[][7] = {{"1", "F1", "450", "80", "12", "46", "3.9"},
                              {"2", "Mer", "50000", "400", "1290", "10770", "380"},
                              {"3", "P3", "abc", "40", "5", "10", "1"},
                              {"4", "P4", "-12", "40", "5", "10", "1"},
                              {"5", "P5", "0", "40", "5", "10", "1"}};
  for (int l = 0; l < 5; ++l)
    for (int c = 0; c < 7; ++c) t.ecrire(t.indice_colonne_silencieux(noms[c]), l + 1, valeurs[l][c]);
  Environnement env;
  env.repertoire_programme = d.chemin();
  InteractionScriptee ui;
  MessageCatalogue m;
  DiaFile dia(env, ui, m);
  const std::string chemin = (d / "irrigation.dia").string();
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
  // std::string cannot do.
  EXPECT_EQ(dia.ecrire_dia(doc, chemin), ResultatDia::ecrit);
  return chemin;
}

TEST(CliIrrigation, OneLinePerUsableAnalysisAndOneMessageForTheOthers) {
  DossierTemporaire home;
  const Execution e = lancer(home, {"irrigation", ecrire_dia(home)});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const auto v = lignes(e.sortie);
  // Five analyses but two lines: the unusable ones are left out and the exit status is still 0.
  ASSERT_EQ(v.size(), 2u) << e.sortie;
  // F1 in meq/L is about Na 2.00, K 0.10, Ca 3.99, Mg 0.99. The third field is 2.00 / sqrt((3.99 +
  // 0.99) / 2) = 1.27, the fourth (2.00 + 0.10) / 7.08 = 29.67 %. The fifth comes from x = 0.01475
  // * 1.268 - 0.0126 = 0.0061, as 100x / (1 + x) = 0.61.
  EXPECT_EQ(v[0], "F1\t450\t1.27\t29.67\t0.61\tC2-S1\tExcellente");
  EXPECT_EQ(v[1], "Mer\t50000\t59.00\t79.13\t46.17\tC4-S4\tMauvaise");
  for (const char* attendu : {"<abc>", "pour l'échantillon 3", "<-12>", "pour l'échantillon 4",
                              "nulle pour l'échantillon n°5"})
    EXPECT_NE(e.erreurs.find(attendu), std::string::npos) << attendu << "\n" << e.erreurs;
  // -o writes the same lines into the file (with the files' CR LF).
  const std::string fichier = (home / "irr.txt").string();
  // ecrire_dia writes irrigation.dia again with the same content, so both runs have equal input.
  ASSERT_EQ(lancer(home, {"irrigation", ecrire_dia(home), "-o", fichier}).code, 0);
  auto dans_fichier = lignes(lire_octets(fichier));
  for (auto& l : dans_fichier)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  EXPECT_EQ(dans_fichier, v);
}

TEST(CliIrrigation, ComputedConductivityIsTheCalculatedCell) {
  DossierTemporaire home;
  const std::string exemple = (donnees_source() / "exemples" / "exemple.dia").string();
  const std::string calcule = (home / "calcule.dia").string();
  // The reference values come from the calc verb, written to a separate file; the irrigation run
  // below gets the example itself, not this calculated copy.
  ASSERT_EQ(lancer(home, {"calc", exemple, "-o", calcule}).code, 0);
  InteractionMuette ui('O');
  MessageCatalogue messages;
  Environnement env;
  DiaFile dia(env, ui, messages);
  Document doc;
  ASSERT_TRUE(lecture_reussie(dia.lire_dia(doc, calcule, true)));
  const AnalysisTable& t = doc.table;
  const int nom = t.indice_colonne_silencieux("Nom"), ccalc = t.indice_colonne_silencieux("cCALC");

  const Execution e = lancer(home, {"irrigation", exemple, "--conductivity", "computed"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const auto v = lignes(e.sortie);
  // With computed conductivity no analysis of the example is dropped, so output line l - 1 belongs
  // to table row l. The loop relies on that.
  ASSERT_EQ(static_cast<int>(v.size()), t.nb_analyses);
  for (int l = 1; l <= t.nb_analyses; ++l) {
    const auto f = champs(v[static_cast<size_t>(l - 1)]);
    // Fatal, because the next checks index f[0] and f[1].
    ASSERT_EQ(f.size(), 7u) << v[static_cast<size_t>(l - 1)];
    EXPECT_EQ(f[0], rogner(t.cellule(nom, l)));
    // Compared as numbers, so padding in the table cell does not count.
    EXPECT_DOUBLE_EQ(lire_nombre(f[1], '.'), lire_nombre(t.cellule(ccalc, l), '.'));
  }
}

TEST(CliIrrigation, UsageErrors) {
  DossierTemporaire home;
  const std::vector<std::vector<std::string>> cas = {
      {"irrigation"},
      {"irrigation", "a.dia", "b.dia"},
      {"irrigation", "a.dia", "--conductivity", "both"},
      {"irrigation", "a.dia", "--frobnicate"},
  };
  // a.dia does not exist in the home. Status 2 and not 1 therefore shows that the arguments are
  // refused before the file is opened.
  for (const auto& a : cas) EXPECT_EQ(lancer(home, a).code, 2) << a.back();
  EXPECT_EQ(lancer(home, {"irrigation", (home / "absent.dia").string()}).code, 1);
}

}  // namespace
}  // namespace ionaris::test

namespace ionaris::test {
namespace {

TEST(CliIrrigation, DrawTheThreeBackgrounds) {
  DossierTemporaire home;
  const std::string dia = ecrire_dia(home);
  struct Cas {
    std::vector<std::string> options;
    int code;
  };
  const Cas cas[] = {
      {{"riverside"}, 0},
      {{"wilcox-log", "--y", "na"}, 0},
      {{"wilcox", "--y", "esp", "--conductivity", "computed"}, 0},
      {{"wilcox", "--y", "ph"}, 2},
      {{"riverside", "--conductivity", "both"}, 2},
      // The irrigation options belong to the irrigation diagrams only.
      {{"piper", "--y", "sar"}, 2},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> args{"draw"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto sortie = home / (c.options[0] + ".svg");
    // The home is shared by the cases and wilcox comes twice: a picture left by the earlier case
    // must not pass for the later one's.
    std::filesystem::remove(sortie);
    // The input and output go in after the diagram name: draw wilcox --y esp becomes draw wilcox
    // IN -o OUT --y esp.
    args.insert(args.begin() + 2, {dia, "-o", sortie.string()});
    const Execution e = lancer(home, args);
    SCOPED_TRACE(testing::Message() << c.options[0] << " " << c.options.size() << "\n" << e.erreurs);
    ASSERT_EQ(e.code, c.code);
    if (c.code != 0) continue;
    EXPECT_GT(std::filesystem::file_size(sortie), 1000u);
    // The measured conductivity of P3 and P4 cannot be used: one message names them.
    if (c.options.size() < 5) {
      // The computed case has five option words and is skipped; the one-word and three-word cases
      // use the measured conductivity by default.
      EXPECT_NE(e.erreurs.find("pour l'échantillon 3"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace ionaris::test
