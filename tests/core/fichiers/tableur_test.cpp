// The spreadsheet link's reads: header search, name column, ranges, filters,
// units, legends, several workbooks, and what a bad workbook leaves behind.

#include "core/fichiers/tableur.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/fichiers/tableur_banc.h"
#include "core/fichiers/tableur_lecture.h"

namespace ionaris {
namespace {

using test::BancTableur;
using test::FeuilleEssai;

// Reads the bench's lab sheet into an empty table and checks every kind of value a read fills in:
// the row map, copied cells, defaults for missing headers, the place title and the slot numbers.
// No reply is scripted because a plain sheet in an empty table must raise no question.
TEST(Tableur, LectureRemplacementDUneFeuilleDeLabo) {
  BancTableur b;
  b.lire(b.classeur("labo.xlsx", test::feuille_labo()));
  ASSERT_EQ(b.t().nb_analyses, 3);
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Source A", "Puits B", "Forage C"}));
  EXPECT_EQ(b.lien.ligne_entete, 4);
  // carte_lignes gives the sheet row of each analysis number. Analyses 1 and 3 sit in rows 6 and
  // 10 under a header in row 4, so a row can't be worked out by adding the analysis number to
  // ligne_entete.
  EXPECT_EQ(b.lien.carte_lignes[1], 6);
  EXPECT_EQ(b.lien.carte_lignes[3], 10);
  EXPECT_EQ(b.cellule("n", 2), "2");
  for (const char* c : {"XY", "Stat", "Korjinski"}) EXPECT_EQ(b.cellule(c, 3), "oui") << c;
  EXPECT_EQ(b.cellule("Date", 1), "12/05/2021");
  EXPECT_EQ(b.cellule("Ca", 1), "40.1");
  // aligned for the proportional font: two spaces per missing digit
  const int ca = b.t().indice_colonne_silencieux("Ca");
  // The raw cell is compared here because its padding is what is being checked; the bench's
  // cellule gives the value without it.
  EXPECT_EQ(b.t().cellule(ca, 3), aligner_virgule("12.5", 4, '.'));
  EXPECT_EQ(b.cellule("HCO3", 2), "305");
  EXPECT_EQ(b.cellule("pH", 3), "6.8");
  EXPECT_EQ(b.cellule("TOC", 1), "");
  // no "Groupe" header: every analysis in group 1; no "Libellé" either
  EXPECT_EQ(b.cellule("Groupe", 2), "1");
  // Both defaults are checked on analysis 2, so the expected "1" can't be mistaken for the
  // analysis number, which column "n" shows as 2.
  EXPECT_EQ(b.cellule("Libellé", 2), "1");
  EXPECT_EQ(b.doc.titre_lieu, "Vallée du Lez");
  // small reads number the Stiff and Schoeller slots
  EXPECT_EQ(b.cellule("Stiff", 3), "3");
  EXPECT_EQ(b.cellule("Schoeller", 2), "2");
  EXPECT_EQ(b.calculs, 1);
  EXPECT_TRUE(b.ui.questions.empty());
  // computed columns exist, but nothing was read into them
  EXPECT_EQ(b.cellule("Balance", 1), "");
  EXPECT_EQ(b.cellule("FI", 1), "");
}

// The count label reads right in every language: German message 48 is
// "Zeilen" (for "Anzahl der Zeilen"), which once became "10 Zeilens".
TEST(Tableur, LeCompteDesLignesSeLitDansChaqueLangue) {
  struct Cas {
    const char* fichier;
    const char* dix;
    const char* une;
  };
  // The 10 counts rows of the sheet, not analyses: the same workbook gives 3 analyses, the last of
  // them in row 10.
  const Cas cas[] = {{MessageCatalogue::francais, "10 lignes", "1 ligne"},
                     {MessageCatalogue::anglais, "10 lines", "1 line"},
                     {MessageCatalogue::allemand, "10 Zeilen", "1 Zeile"},
                     {MessageCatalogue::espagnol, "10 líneas", "1 línea"}};
  for (const Cas& c : cas) {
    BancTableur b;
    // The data folder has to be set before charger_langue, which is handed this environment to
    // find the language file.
    b.env.repertoire_donnees = test::donnees_source();
    ASSERT_TRUE(b.messages.charger_langue(b.env, b.ui, c.fichier));
    std::vector<std::string> comptes;
    // Collects each count text the link sends to its view. The expected one is then searched for
    // among them, so other counts shown during the read do not matter.
    b.lien.vue.compte = [&](const std::string& t) { comptes.push_back(t); };
    b.lire(b.classeur("labo.xlsx", test::feuille_labo()));
    EXPECT_NE(std::find(comptes.begin(), comptes.end(), c.dix), comptes.end()) << c.fichier;
    // No sheet here has a single row, so the singular is checked by calling the formatting
    // function directly.
    EXPECT_EQ(nombre_de_lignes(b.messages, 1), c.une) << c.fichier;
  }
}

// Some name headers are accepted outright, while others, such as "SampleName" and "Name", are
// first shown to the user. No reply is scripted for those, and the read still goes through, so the
// bench's default answer is an acceptance.
TEST(Tableur, EntetesDuNom) {
  struct Cas {
    const char* entete;
    bool question;  // the header confirmation is asked
  };
  for (const Cas& c : {Cas{"Nom de l'échantillon", false}, Cas{"Sample", false}, Cas{"Sample ID", false},
                       Cas{"SampleName", true}, Cas{"Name", true}}) {
    SCOPED_TRACE(c.entete);
    BancTableur b;
    // The "Titre" row pushes the header down to row 2, the row number the question has to quote.
    b.lire(b.classeur("n.xlsx", FeuilleEssai{"S", {{"Titre"}, {c.entete, "Ca"}, {"E1", "10"}, {"E2", "20"}}}));
    EXPECT_EQ(b.t().nb_analyses, 2);
    EXPECT_EQ(b.cellule("Ca", 2), "20");
    ASSERT_EQ(b.ui.questions.size(), c.question ? 1u : 0u);
    if (c.question) {
      EXPECT_NE(b.ui.questions[0].texte.find("trouvé <" + std::string(c.entete) + ">"), std::string::npos);
      // The question also shows the start of the header row, its cells joined by " - ", so the
      // user can judge whether it really is the header.
      EXPECT_NE(b.ui.questions[0].texte.find(" ligne 2 :\n" + std::string(c.entete) + " - Ca - "), std::string::npos)
          << b.ui.questions[0].texte;
    }
  }
}

// Refusing the proposed name header ends the read before any analysis is stored: arret is set and
// the calculation callback is not run.
TEST(Tableur, RefusDeLaConfirmationDuNomNeLitRien) {
  BancTableur b;
  b.ui.reponses = {'N'};
  b.lire(b.classeur("n.xlsx", FeuilleEssai{"S", {{"SampleName", "Ca"}, {"E1", "10"}}}));
  EXPECT_EQ(b.t().nb_analyses, 0);
  EXPECT_TRUE(b.lien.arret);
  EXPECT_EQ(b.calculs, 0);
}

// The title puts the header in row 2. Column 1 holds only digits and column 2 holds words, so a
// guess that took the first column would return "101" instead of "Fontaine Haute".
FeuilleEssai feuille_sans_nom() {
  // column 1 codes, column 2 the names, no name header: "Mg" leads to them
  return FeuilleEssai{"S",
                      {{"Prélèvements"},
                       {"Code", "Point", "Ca", "Mg", "Cl"},
                       {"101", "Fontaine Haute", "40", "10", "12"},
                       {"102", "Puits du Moulin", "50", "11", "13"},
                       {"103", "Résurgence", "60", "12", "14"}}};
}

// With no name header, the row containing "Mg" serves as the header and the name column is
// guessed, then submitted to the user. The text must quote both findings, row 2 and column 2, and
// the default answer accepts them.
TEST(Tableur, ColonneDesNomsDevineeDepuisMg) {
  BancTableur b;
  b.lire(b.classeur("mg.xlsx", feuille_sans_nom()));
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].entete, " Importation de données ");
  EXPECT_EQ(b.ui.questions[0].boutons, "ONE");
  EXPECT_NE(b.ui.questions[0].texte.find("trouvé en ligne 2\n"), std::string::npos);
  EXPECT_NE(b.ui.questions[0].texte.find("en colonne 2\n"), std::string::npos);
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Fontaine Haute", "Puits du Moulin", "Résurgence"}));
  EXPECT_EQ(b.cellule("Mg", 3), "12");
}

// 'N' and 'E' are two different buttons of the same question, but here both must leave the table
// empty and uncalculated.
TEST(Tableur, ColonneDevineeRefuseeNeLitRien) {
  for (char r : {'N', 'E'}) {
    BancTableur b;
    b.ui.reponses = {r};
    b.lire(b.classeur("mg.xlsx", feuille_sans_nom()));
    EXPECT_EQ(b.t().nb_analyses, 0);
    EXPECT_EQ(b.calculs, 0);
  }
}

// The score adds up character codes, and digits, spaces, points and commas count for nothing, so
// "12.5, 3" gives 0. A hyphen does count: "A-" gives 65 + 45 = 110. Text is scored by character
// and not by UTF-8 byte: "É" gives 201, where its two bytes would give 195 + 137 = 332.
TEST(Tableur, ScoreDesLettres) {
  EXPECT_EQ(score_lettres("12.5, 3"), 0);
  EXPECT_EQ(score_lettres("A-"), 'A' + '-');
  EXPECT_EQ(score_lettres("É"), 0xC9);  // one accented letter, counted by its 8-bit code
  EXPECT_GT(score_lettres("FONTAINE"), score_lettres("101102103"));
}

// Sub-heading rows such as "Cations" or "BICARBONATES" stand in the name column but must not
// become analyses, whatever their case. The two gaps then test the end of the table from both
// sides: B, after 90 empty rows, is read, while C, after 91, is not.
TEST(Tableur, LignesSautéesEtFinDuTableauApres91LignesVides) {
  FeuilleEssai f{"S", {{"Nom", "Ca"}, {"Cations"}, {"BICARBONATES"}, {"anions"}, {"A", "1"}}};
  f.lignes.resize(f.lignes.size() + 90);  // 90 empty rows do not end the table
  f.lignes.push_back({"B", "2"});
  f.lignes.resize(f.lignes.size() + 91);  // 91 do
  f.lignes.push_back({"C", "3"});
  BancTableur b;
  b.lire(b.classeur("v.xlsx", f));
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(b.cellule("Ca", 2), "2");
}

TEST(Tableur, DemandeDArretEntreDeuxLignes) {
  FeuilleEssai f{"S", {{"Nom", "Ca"}}};
  for (int i = 1; i <= 6; ++i) f.lignes.push_back({"E" + std::to_string(i), "1"});
  BancTableur b;
  // The stop is reported at the third poll. Two names are present by then, so the link polls
  // before it takes each row and E3 is never stored.
  b.ui.arret_au_sondage = 3;
  b.lire(b.classeur("s.xlsx", f));
  // the analyses already read stay; the columns are not read any more
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"E1", "E2"}));
  EXPECT_TRUE(b.lien.arret);
  EXPECT_EQ(b.calculs, 0);
  // A stopped read must still close its workbook.
  EXPECT_FALSE(b.lien.ouvert());
}

// The filter compares the start of the name, ignoring case and the spaces around the filter. "FV"
// therefore keeps "FV1" and "fv2" but not "AFV", where the letters come later. A leading '-'
// inverts the choice, and an empty filter keeps everything.
TEST(Tableur, FiltreDesNoms) {
  const FeuilleEssai f{"S", {{"Nom", "Ca"}, {"FV1", "1"}, {"Source", "2"}, {"fv2", "3"}, {"AFV", "4"}}};
  struct Cas {
    const char* filtre;
    std::vector<std::string> noms;
  };
  for (const Cas& c : {Cas{"", {"FV1", "Source", "fv2", "AFV"}}, Cas{"-FV", {"Source", "AFV"}},
                       Cas{"FV", {"FV1", "fv2"}}, Cas{" fv ", {"FV1", "fv2"}}}) {
    SCOPED_TRACE(c.filtre);
    BancTableur b;
    b.lien.choix.filtre = c.filtre;
    b.lire(b.classeur("f.xlsx", f));
    EXPECT_EQ(b.noms(), c.noms);
  }
}

// Both bounds are included and count analyses, not sheet rows: "3" to "5" gives E3, E4 and E5. A
// blank bound leaves its side open. When the end is below the start, as with "5" and "2", both
// bounds are dropped and all eight analyses are read.
TEST(Tableur, PlagesDuAu) {
  FeuilleEssai f{"S", {{"Nom", "Ca"}}};
  for (int i = 1; i <= 8; ++i) f.lignes.push_back({"E" + std::to_string(i), std::to_string(i)});
  struct Cas {
    const char* du;
    const char* au;
    std::vector<std::string> noms;
  };
  for (const Cas& c : {Cas{"3", "5", {"E3", "E4", "E5"}}, Cas{"7", "", {"E7", "E8"}},
                       Cas{"", "2", {"E1", "E2"}}, Cas{"5", "2", {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}}}) {
    SCOPED_TRACE(std::string(c.du) + "/" + c.au);
    BancTableur b;
    b.lien.choix.du = c.du;
    b.lien.choix.au = c.au;
    b.lire(b.classeur("p.xlsx", f));
    EXPECT_EQ(b.noms(), c.noms);
  }
}

TEST(Tableur, UnitesDeLaFeuille) {
  const FeuilleEssai f{"S", {{"Nom", "Ca", "Mg", "TOC", "pH", "c25°C"}, {"A", "2", "0", "5", "7.5", "450"}}};
  const double m_ca = IonTable('.').constante_ion('M', "Ca");
  const double m_mg = IonTable('.').constante_ion('M', "Mg");
  // Guards the expectations below, which are computed from this constant: with a zero molar mass
  // they would no longer test the conversion.
  ASSERT_GT(m_ca, 40);
  struct Cas {
    UniteImport unite;
    std::string ca;
  };
  // The table stores mg/L. A value in mmol/L is multiplied by the molar mass, and one in meq/L is
  // first divided by the charge, 2 for Ca. The sheet's 2 thus becomes 2 / 2 x 40.08 = 40.080 from
  // meq/L, and 2 x 40.08 = 80.160 from mmol/L.
  for (const Cas& c : {Cas{UniteImport::mg_L, "2"}, Cas{UniteImport::meq_L, format_fixe(4, 3, 2.0 / 2 * m_ca, '.')},
                       Cas{UniteImport::mmol_L, format_fixe(4, 3, 2.0 * m_ca, '.')}}) {
    SCOPED_TRACE(texte_unite(c.unite));
    BancTableur b;
    b.lien.choix.unite = c.unite;
    b.lire(b.classeur("u.xlsx", f));
    EXPECT_EQ(b.cellule("Ca", 1), rogner(c.ca));
    // zero stays empty once converted; TOC, pH and conductivity are never converted
    EXPECT_EQ(b.cellule("Mg", 1), c.unite == UniteImport::mg_L ? "0" : "");
    EXPECT_EQ(b.cellule("TOC", 1), "5");
    EXPECT_EQ(b.cellule("pH", 1), "7.5");
    EXPECT_EQ(b.cellule("c25°C", 1), "450");
  }
  // Fixes one result as a literal, since the expected values above come from the same ion table as
  // the code under test and would follow a wrong constant.
  EXPECT_EQ(rogner(format_fixe(4, 3, 2.0 / 2 * m_ca, '.')), "40.080");
  (void)m_mg;
}

// The same workbook is read twice, once under the limit a blank end implies and once with no limit
// at all. The first read is cut short and kept; the second is refused as a whole.
TEST(Tableur, TropDAnalysesRefusees) {
  FeuilleEssai f{"S", {{"Nom", "Ca"}}};
  for (int i = 1; i <= 10497; ++i) f.lignes.push_back({"E" + std::to_string(i), "1"});
  BancTableur b;
  b.options.ne_pas_vider_groupe = true;
  // a blank "au n°" reads at most 10000 analyses
  b.lire(b.classeur("grand.xlsx", f));
  EXPECT_EQ(b.t().nb_analyses, 10000);
  // "au n°" below "du n°": no limit, and the table is refused
  b.doc.nouveau_tableau({});
  // The table was emptied just before, so this read starts as a first one. Bounds of "2" and "1"
  // cancel each other, which lets all 10497 rows through to the size check.
  b.lien.choix.du = "2";
  b.lien.choix.au = "1";
  // Reset because the first read ran a calculation; the zero expected at the end must concern the
  // refused read alone.
  b.calculs = 0;
  b.lire(b.dossier / "grand.xlsx");
  EXPECT_TRUE(b.ui.a_dit(b.messages.message(974) + "10497" + "\n" + b.messages.message(975)));
  // nothing of the sheet is kept
  EXPECT_EQ(b.t().nb_analyses, 0);
  EXPECT_EQ(b.calculs, 0);
}

TEST(Tableur, SampleSiteNameEstLeLibelleSansColonneLibelle) {
  struct Cas {
    std::vector<std::string> entete;
    std::string libelle;
  };
  for (const Cas& c : {Cas{{"Nom", "SampleSiteName", "Ca"}, "Site 1"}, Cas{{"Nom", "SampleSiteName", "Libellé", "Ca"}, "L1"}}) {
    BancTableur b;
    // The third cell falls under "Libellé" when the header has four columns and under "Ca" when it
    // has three. In the shorter case the fourth cell lies beyond the header.
    FeuilleEssai f{"S", {c.entete, {"A", "Site 1", c.entete.size() == 4 ? "L1" : "3", "3"}}};
    b.lire(b.classeur("s.xlsx", f));
    EXPECT_EQ(b.cellule("Libellé", 1), c.libelle);
  }
}

// The unit in the header sets the factor applied to the column: 0.45 mS/cm is stored as 450. The
// second value also shows that a decimal comma is understood, "1,2" giving 1200.
TEST(Tableur, ConductiviteEnMilliSiemens) {
  BancTableur b;
  b.lire(b.classeur("c.xlsx", FeuilleEssai{"S", {{"Nom", "Conductivité mS/cm"}, {"A", "0.45"}, {"B", "1,2"}}}));
  EXPECT_EQ(b.lien.facteur_conductivite, 1000);
  EXPECT_EQ(b.cellule("c25°C", 1), "450");
  EXPECT_EQ(b.cellule("c25°C", 2), "1200");
}

// Two columns share the header "pH". The first is empty for this analysis, so the value must come
// from the second rather than stay blank.
TEST(Tableur, SecondeColonneDuPhQuandLaPremiereEstVide) {
  BancTableur b;
  b.lire(b.classeur("ph.xlsx", FeuilleEssai{"S", {{"Nom", "pH", "Ca", "pH"}, {"A", "", "1", "7.2"}}}));
  EXPECT_EQ(b.cellule("pH", 1), "7.2");
}

// The rows under the blank one have no name, so they don't count as analyses; their text in the
// "Groupe" column becomes the legends of groups 1 and 2, in order. All the major ions are filled
// in so that no group is emptied for a missing one.
TEST(Tableur, GroupesEtLegendesSousLeTableau) {
  BancTableur b;
  b.lire(b.classeur("g.xlsx", FeuilleEssai{"S",
                                           {{"Nom", "Groupe", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4"},
                                            {"A", "G2", "1", "1", "1", "1", "1", "1", "1"},
                                            {"B", "1", "1", "1", "1", "1", "1", "1", "1"},
                                            {},
                                            {"", "Plaine"},
                                            {"", "Montagne"}}}));
  EXPECT_EQ(b.t().nb_analyses, 2);
  EXPECT_EQ(b.cellule("Groupe", 1), "2");  // only the digits are kept
  EXPECT_EQ(b.legende(1), "Plaine");
  EXPECT_EQ(b.legende(2), "Montagne");
}

// Only analysis A lacks a major ion, K. With the option off, its group is emptied, one entry is
// logged and the log is opened. With the option on, group "3" stays and nothing is logged or
// opened. B is complete and keeps its group both times.
TEST(Tableur, IonMajeurManquantVideLeGroupeEtLeJournal) {
  const FeuilleEssai f{"S",
                       {{"Nom", "Groupe", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4"},
                        {"A", "3", "1", "1", "1", "", "1", "1", "1"},
                        {"B", "4", "1", "1", "1", "1", "1", "1", "1"}}};
  for (bool garder : {false, true}) {
    SCOPED_TRACE(garder);
    BancTableur b;
    b.options.ne_pas_vider_groupe = garder;
    b.lire(b.classeur("j.xlsx", f));
    EXPECT_EQ(b.cellule("Groupe", 1), garder ? "3" : "");
    EXPECT_EQ(b.cellule("Groupe", 2), "4");
    const auto& l = b.lien.journal.lignes();
    // The log begins with a heading line even when it has no entry, and nb_entrees leaves that
    // line out.
    EXPECT_EQ(l.front(), b.messages.message(840));
    EXPECT_EQ(b.lien.journal.nb_entrees(), garder ? 0 : 1);
    if (!garder) {
      EXPECT_EQ(l.back(), b.messages.message(841) + " 1 : K = " + b.messages.message(842));
      ASSERT_EQ(b.ui.ouverts.size(), 1u);
      EXPECT_EQ(b.ui.ouverts[0], (b.dossier / "erreur_log.txt").string());
      EXPECT_NE(test::lire_octets(b.dossier / "erreur_log.txt").find(" 1 : K = "), std::string::npos);
    } else {
      EXPECT_TRUE(b.ui.ouverts.empty());
    }
  }
}

// A home where the log cannot be written: its entries are shown, no missing
// file is opened.
TEST(Tableur, JournalImpossibleAEcrireMontre) {
  const FeuilleEssai f{"S",
                       {{"Nom", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4"},
                        {"A", "1", "1", "1", "", "1", "1", "1"}}};
  BancTableur b;
  // A folder bearing the log's name makes the write fail on any system and for any user, which
  // removing write permission would not do for an administrator.
  std::filesystem::create_directory(b.dossier / "erreur_log.txt");
  b.lire(b.classeur("j.xlsx", f));
  EXPECT_FALSE(b.lien.journal.ecrit());
  EXPECT_TRUE(b.ui.ouverts.empty());
  const std::string entree = b.messages.message(841) + " 1 : K = " + b.messages.message(842);
  EXPECT_NE(std::find(b.ui.informations.begin(), b.ui.informations.end(), entree), b.ui.informations.end());
}

// 51 is the first count above the threshold. The sheet has only Ca, so each analysis lacks major
// ions and would lose its group; answering 'N' turns the option on, and it stays on in the options
// after the read.
TEST(Tableur, PlusDeCinquanteAnalysesDemandeSiViderLesGroupes) {
  FeuilleEssai f{"S", {{"Nom", "Ca"}}};
  for (int i = 1; i <= 51; ++i) f.lignes.push_back({"E" + std::to_string(i), "1"});
  BancTableur b;
  b.ui.reponses = {'N'};
  b.lire(b.classeur("g.xlsx", f));
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].entete, b.messages.message(949) + " 51");
  EXPECT_TRUE(b.options.ne_pas_vider_groupe);
  EXPECT_EQ(b.cellule("Groupe", 1), "1");  // kept: the option is now on
  // more than 40 analyses: no Stiff numbering
  EXPECT_EQ(b.cellule("Stiff", 1), "");
}

// Br stands in column 5, after two blank headers. The column is read all the same; the message
// only points it out by name and number.
TEST(Tableur, ColonneLointaineSignalee) {
  BancTableur b;
  b.options.n_col_lointaine = 3;
  b.lire(b.classeur("l.xlsx", FeuilleEssai{"S", {{"Nom", "Ca", "", "", "Br"}, {"A", "1", "", "", "0.2"}}}));
  EXPECT_EQ(b.cellule("Br", 1), "0.2");
  EXPECT_TRUE(b.ui.a_dit(b.messages.message(891) + "Br" + b.messages.message(892) + " 5 " +
                         b.messages.message(893)));
}

// A sheet without a recognisable header reads nothing, closes the workbook and opens the choice
// window once, with the sheet names and the reason as its note. The request flag must be down
// again afterwards, or the window would still be pending.
TEST(Tableur, SansLigneDEnteteLaFenetreDeChoixSOuvre) {
  BancTableur b;
  b.doc.table.nb_analyses = 0;
  b.lire(b.classeur("x.xlsx", FeuilleEssai{"Feuil1", {{"rien d'utile"}, {"1", "2"}}}));
  EXPECT_EQ(b.t().nb_analyses, 0);
  EXPECT_TRUE(b.ui.a_dit(b.messages.message(673) + b.messages.message(976) + "1"));
  EXPECT_EQ(b.fenetres_choix, 1);
  EXPECT_FALSE(b.lien.choix_feuille_requis);
  EXPECT_EQ(b.lien.choix.feuilles, (std::vector<std::string>{"Feuil1"}));
  EXPECT_EQ(b.lien.choix.note, b.messages.message(673));
  EXPECT_FALSE(b.lien.ouvert());
}

TEST(Tableur, ClasseurIllisibleLaisseLaTableIntacte) {
  BancTableur b;
  b.lire(b.classeur("bon.xlsx", test::feuille_labo()));
  ASSERT_EQ(b.t().nb_analyses, 3);
  const GrilleTexte avant = b.t().grille;
  // The first content is not an archive at all. The second has the ZIP signature that starts an
  // .xlsx file but nothing valid behind it, so it fails later in the opening. Its length of 12 is
  // 4 signature bytes plus 8 for the word, whose "é" takes two.
  for (const std::string& contenu : {std::string("pas un classeur"), std::string("PK\x03\x04tronqué", 12)}) {
    test::ecrire_octets(b.dossier / "faux.xlsx", contenu);
    // Cleared on each pass so that exactly one message is expected per bad file.
    b.ui.informations.clear();
    b.lire(b.dossier / "faux.xlsx");
    EXPECT_EQ(b.t().nb_analyses, 3);
    // Comparing the whole grid shows that the failure comes before any cell is touched, not just
    // that the count is unchanged.
    EXPECT_TRUE(b.t().grille == avant);
    ASSERT_EQ(b.ui.informations.size(), 1u);
    EXPECT_NE(b.ui.informations[0].find("impossible de connecter, d'ouvrir"), std::string::npos);
  }
}

TEST(Tableur, TableNonVideRemplacerAjouterOuAnnuler) {
  // All the major ions are present because an appended analysis loses its group when one is
  // missing, even with the option on, and the group is checked below.
  const FeuilleEssai f2{"S",
                        {{"Nom", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4"},
                         {"X", "5", "1", "1", "1", "1", "1", "1"},
                         {"Y", "6", "1", "1", "1", "1", "1", "1"}}};
  struct Cas {
    char reponse;
    std::vector<std::string> noms;
    std::string groupe_ajout;
  };
  for (const Cas& c : {Cas{'O', {"X", "Y"}, "1"}, Cas{'N', {"Source A", "Puits B", "Forage C", "X", "Y"}, "2"},
                       Cas{'E', {"Source A", "Puits B", "Forage C"}, ""}}) {
    SCOPED_TRACE(c.reponse);
    BancTableur b;
    b.options.ne_pas_vider_groupe = true;
    b.lire(b.classeur("a.xlsx", test::feuille_labo()));
    // Scripted only after the first read, which fills an empty table and asks nothing. 'O'
    // replaces the three analyses, 'N' appends the two new ones as group 2, and 'E' leaves the
    // table as it was.
    b.ui.reponses = {c.reponse};
    b.lire(b.classeur("b.xlsx", f2));
    ASSERT_EQ(b.ui.questions.size(), 1u);
    EXPECT_EQ(b.ui.questions[0].entete, b.messages.message(103) + (b.dossier / "b.xlsx").string() + ">");
    EXPECT_EQ(b.noms(), c.noms);
    if (!c.groupe_ajout.empty()) {
      EXPECT_EQ(b.cellule("Groupe", b.t().nb_analyses), c.groupe_ajout);
    }
  }
}

// The files are given in the order c, a, b and must be read in name order. They are appended one
// after the other without the replace-or-append question, although the table is no longer empty
// from the second file on.
TEST(Tableur, TroisClasseursALaFois) {
  BancTableur b;
  b.options.ne_pas_vider_groupe = true;
  // Group 3 already has a legend, so the third file must not overwrite it with its own name, as
  // happens for groups 1 and 2.
  b.doc.groupes.ecrire(1, 3, "déjà nommé");
  std::vector<std::string> fichiers;
  for (const char* n : {"c_trois.xlsx", "a_un.xlsx", "b_deux.xlsx"}) {
    const std::string nom = n;
    fichiers.push_back(b.classeur(nom, FeuilleEssai{"S", {{"Nom", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4"},
                                                          {nom.substr(0, 1) + "1", "1", "1", "1", "1", "1", "1", "1"},
                                                          {nom.substr(0, 1) + "2", "1", "1", "1", "", "1", "1", "1"}}})
                           .string());
  }
  b.lien.traiter_fichiers(fichiers);
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"a1", "a2", "b1", "b2", "c1", "c2"}));
  // the first read fills group 1, the others their rank; a missing major ion
  // empties the group of an appended analysis whatever the option
  EXPECT_EQ(b.cellule("Groupe", 1), "1");
  EXPECT_EQ(b.cellule("Groupe", 2), "1");
  EXPECT_EQ(b.cellule("Groupe", 3), "2");
  EXPECT_EQ(b.cellule("Groupe", 4), "");
  EXPECT_EQ(b.cellule("Groupe", 5), "3");
  EXPECT_EQ(b.legende(1), "a_un.xlsx");
  EXPECT_EQ(b.legende(2), "b_deux.xlsx");
  EXPECT_EQ(b.legende(3), "déjà nommé");
  EXPECT_TRUE(b.doc.modifie);
  // one error log for the three files, opened once after the last
  EXPECT_EQ(b.lien.journal.nb_entrees(), 2);
  EXPECT_EQ(b.ui.ouverts, (std::vector<std::string>{(b.dossier / "erreur_log.txt").string()}));
  EXPECT_TRUE(b.ui.questions.empty());
}

TEST(Tableur, FeuilleChoisieEtListeDesFeuilles) {
  BancTableur b;
  const auto p = b.dossier / "deux.xlsx";
  test::fabriquer_xlsx(p, {FeuilleEssai{"Vide", {{"-"}}}, FeuilleEssai{"Données", {{"Nom", "Ca"}, {"Z", "9"}}}});
  b.lien.traiter_fichiers({p.string()});  // one file, not sheet-1 mode: the window opens
  EXPECT_EQ(b.fenetres_choix, 1);
  EXPECT_EQ(b.lien.choix.feuilles, (std::vector<std::string>{"Vide", "Données"}));
  EXPECT_EQ(b.lien.choix.note, b.messages.message(950));
  EXPECT_EQ(b.t().nb_analyses, 0);
  // The window counts its list from 0 and numero_feuille counts from 1, so clicking entry 1
  // selects sheet 2. The click only selects; nothing is read until choix_traiter runs.
  b.lien.choix_cliquer(1);
  EXPECT_EQ(b.lien.numero_feuille, 2);
  EXPECT_EQ(b.lien.choix.nom_feuille, "Données");
  b.lien.choix_traiter();
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Z"}));
  EXPECT_TRUE(b.lien.choix.note.empty());
}

TEST(Tableur, ModeTexteDesactiveLeLien) {
  BancTableur b;
  b.options.tableur = "Texte";
  int lectures = 0;
  // Set after the bench has built its link, yet the link calls it, so the link works on this
  // context and not on a copy of it.
  b.ctx.lire_fichier = [&] { ++lectures; };
  b.lien.ouvrir_fichiers();
  EXPECT_EQ(lectures, 1);
  EXPECT_TRUE(b.ui.a_dit(b.messages.message(897)));
  std::string e;
  // The file does not exist, but the error is the text-mode message: the mode is checked before
  // the path is used.
  EXPECT_FALSE(b.lien.ouvrir_classeur((b.dossier / "x.xlsx").string(), e));
  EXPECT_EQ(e, b.messages.message(897));
  EXPECT_FALSE(etat_mode_lien(ModeLien::texte).boutons_visibles);
  EXPECT_TRUE(etat_mode_lien(ModeLien::calc).coche_calc);
  EXPECT_EQ(mode_lien("OpenLibreOffice"), ModeLien::calc);
  EXPECT_EQ(std::string(valeur_tableur(ModeLien::excel)), "Excel");
}

// The refusal depends on the .xla extension, and its message names the reason instead of reporting
// a file that can't be opened.
TEST(Tableur, MacroComplementaireRefusee) {
  BancTableur b;
  std::string e;
  EXPECT_FALSE(b.lien.ouvrir_classeur("/x/outil.xla", e));
  EXPECT_NE(e.find("macro complémentaire"), std::string::npos);
}

TEST(Tableur, LectureDesFixturesOdsEtXls) {
  for (const char* nom : {"analyses.ods", "analyses.xls"}) {
    SCOPED_TRACE(nom);
    BancTableur b;
    // The table is on the second sheet of both fixtures, so the number has to be set before the
    // read.
    b.lien.numero_feuille = 2;
    b.lire(test::fixtures_locales() / "classeurs" / nom);
    // the .ods sheet has one more row of text under the table: it reads as a name
    const auto noms = b.noms();
    // Stops the test here if names are missing, since the next check takes the first three and
    // would otherwise run past the end.
    ASSERT_GE(noms.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(noms.begin(), noms.begin() + 3),
              (std::vector<std::string>{"Source A", "Puits B", "Forage C"}));
    EXPECT_EQ(b.cellule("HCO3", 2), "305");
    EXPECT_EQ(b.doc.titre_lieu, "Vallée du Lez");
  }
}

}  // namespace
}  // namespace ionaris
