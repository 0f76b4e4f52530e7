// Header recognition: the names a text import searches and the spreadsheet's
// header cells, with and without a correspondence file.

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/entetes.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// Checks how header spellings lead to column names by two routes: nom_canonique turns text already
// in capitals into a canonical name, while reconnaitre_entete takes a raw cell and one candidate
// column and answers with that column when they match. The capitals and the accent repair are
// checked ahead of them. Both routes take a Correspondances, left empty, built from lines or read
// from disk, so that the fixed rules and the file's spellings can be told apart.
struct Cas {
  const char* entree;
  const char* attendu;
};

// One fixed shift from small to capital letters would not do. In CP1252 "é" E9 and "É" C9 lie 20
// apart in hexadecimal, but "ÿ" is FF and its capital 9F. The sign "÷" at F7 sits among the small
// letters, and the shift would make it "×", D7.
TEST(Majuscules, AsciiEtLettresAccentuees) {
  const Cas cas[] = {
      {"Conductivité à 25°C", "CONDUCTIVITÉ À 25°C"},
      {"débit", "DÉBIT"},
      {"çôûîêâèœÿ", "ÇÔÛÎÊÂÈŒŸ"},
      {"µS/cm", "µS/CM"},  // micro has no capital of its own in the code page
      {"Mg2+ (mmol/l)", "MG2+ (MMOL/L)"},
      {"÷", "÷"},
  };
  for (const auto& c : cas) EXPECT_EQ(majuscules(c.entree), c.attendu) << c.entree;
}

// Each UTF-8 byte is decoded as a character of its own, so "é", bytes C3 A9, turns into "Ã©" and
// the repair has to join the pair again. For "à" the second byte, A0, becomes a no-break space.
TEST(ReparerAccents, PairesLuesEnHuitBits) {
  // What a UTF-8 header becomes when the file as a whole was read as CP1252.
  auto abime = [](const std::string& utf8) { return cp1252_vers_utf8(utf8); };
  const std::string textes[] = {"Débit",   "Conductivité à 25°C", "Température",
                                "Libellé", "ç ô û î ê â è",       "Élément"};
  for (const auto& t : textes) {
    // Without this check, a text that the damage left unchanged would pass the next line even if
    // nothing were repaired.
    EXPECT_NE(abime(t), t);
    EXPECT_EQ(reparer_accents(abime(t)), t) << t;
  }
  // Text already right is left alone, the letters "Ã" and "Â" on their own too.
  for (const char* s : {"Débit", "Ã la", "Â", "plain", "Ã"}) EXPECT_EQ(reparer_accents(s), s) << s;
}

// The cut at a bracket has to come before the synonyms, since these match the whole text: "CALCIUM
// (MG/L)" becomes "CALCIUM", then "CA". Text without a synonym comes back as it is, the empty text
// included.
TEST(NomCanonique, UnitesCoupeesEtSynonymesFixes) {
  Correspondances aucune;
  const Cas cas[] = {
      {"CA (MG/L)", "CA"},
      {"NO3 [MG/L]", "NO3"},
      {"CALCIUM", "CA"},
      {"CALCIUM (MG/L)", "CA"},
      {"ALUMINIUM", "Al"},
      {"CHLORURES", "CL"},
      {"FER", "Fer"},
      {"FLUOR", "F"},
      {"MAGNESIUM", "Mg"},
      {"MANGANESE", "Mn"},
      {"NITRATES", "NO3"},
      {"NITRITES", "NO2"},
      {"POTASSIUM", "K"},
      {"POTENTIEL REDOX", "eH"},
      {"SILICE", "SiO2"},
      {"SODIUM", "Na"},
      {"SULFATES", "SO4"},
      {"HYDROGÉNOCARBONATES", "HCO3"},
      {"ORTHOPHOSPHATES", "PO4"},
      {"CA", "CA"},                      // "Ca++" once its signs are gone
      {"LI", "LI"},                      // not "Li+" without the correspondence file
      {"FE", "FE"},                      // "Fe(II)" cut at "(": neither iron column
      {"SODIUM TOTAL", "SODIUM TOTAL"},  // synonyms take the whole text only
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(nom_canonique(c.entree, aucune), c.attendu) << c.entree;
}

TEST(NomCanonique, FichierDeCorrespondance) {
  // The first field of a line is the column name, returned with its own case and signs; the later
  // ones are its spellings. Blanks around a field are dropped, so "FE2" leads to "Fe(II)" despite
  // the spaces in its line.
  Correspondances corr({"' comment, Zn", "", "Li+, LI, LITHIUM", "  Fe(II) ,  FE2 , FER FERREUX ",
                        "c25°C, CONDUCTIVITÉ À 25°C", "Ca, CALCIUM TOTAL", "Zn"});
  const Cas cas[] = {
      {"LI", "Li+"},
      {"LITHIUM", "Li+"},
      {"FE2", "Fe(II)"},
      {"FER FERREUX", "Fe(II)"},
      {"CONDUCTIVITÉ À 25°C", "c25°C"},
      {"CALCIUM TOTAL", "Ca"},
      {"CALCIUM", "CA"},  // the fixed synonym comes first
      {"ZN", "Zn"},       // the column name counts as one of its spellings
      {"COMMENT", "COMMENT"},
  };
  for (const auto& c : cas) EXPECT_EQ(nom_canonique(c.entree, corr), c.attendu) << c.entree;
}

TEST(Correspondances, FichierFourniLuDepuisLesDonnees) {
  test::DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  env.repertoire_donnees = test::donnees_source();
  Correspondances fournie = Correspondances::charger(env);
  ASSERT_FALSE(fournie.vide()) << "data/Ionaris_correspondance.txt";
  const Cas cas[] = {
      {"LI", "Li+"}, {"HS", "HS-"},     {"S2", "S2-"},      {"CONDUCTIVITÉ À 25°C", "c25°C"},
      {"FE", "Fer"}, {"FE2", "Fe(II)"}, {"FE3", "Fe(III)"}, {"EC", "c25°C"}};
  for (const auto& c : cas) EXPECT_EQ(nom_canonique(c.entree, fournie), c.attendu) << c.entree;

  // The home's own file wins over the shipped one.
  test::ecrire_octets(home / Correspondances::nom_fichier, "Li+, LIT\r\n");
  Correspondances propre = Correspondances::charger(env);
  EXPECT_EQ(nom_canonique("LIT", propre), "Li+");
  // The home's file replaces the shipped one as a whole, with no merging: "LI" led to "Li+" above
  // and now comes back unchanged, because the single line does not list it.
  EXPECT_EQ(nom_canonique("LI", propre), "LI");
}

TEST(Correspondances, FichierEnCp1252) {
  test::DossierTemporaire d;
  // The literal is cut after each B0 because a hexadecimal escape runs on over the hex digits that
  // follow: with the "C" attached it would be read as B0C, too large for a char. These accented
  // bytes are not valid UTF-8, so the file has to be read as CP1252.
  test::ecrire_octets(d / "c.txt",
                      "c25\xB0"
                      "C, CONDUCTIVIT\xC9 \xC0 25\xB0"
                      "C\r\n");
  Correspondances c = Correspondances::lire(d / "c.txt");
  EXPECT_EQ(nom_canonique("CONDUCTIVITÉ À 25°C", c), "c25°C");
  EXPECT_TRUE(Correspondances::lire(d / "absent.txt").vide());
}

// With reconnu false, colonne is the column the cell must not be given to; what is answered
// instead is left open.
struct CasEntete {
  const char* cellule;
  const char* colonne;
  bool reconnu;
};

// A cell is tried against one column at a time, so the same text can stand twice: "CO3H" belongs
// to "HCO3" and must not fall to "CO3" by its first letters.
TEST(ReconnaitreEntete, OrthographesDesClasseurs) {
  Correspondances aucune;
  const CasEntete cas[] = {
      {"Ca", "Ca", true},
      {"  Ca ", "Ca", true},
      {"Calcium", "Ca", true},
      {"CALCIUM", "Ca", true},
      {"Ca (mg/L)", "Ca", true},
      {"Ca++", "Ca", true},
      {"Cations", "Ca", false},
      {"Aluminium", "Al", true},
      {"Alcalinité", "Al", false},
      {"Chlorures", "Cl", true},
      {"Cl-", "Cl", true},
      {"Conductivité à 25°C", "c25°C", true},
      {"Cond. (µS/cm)", "c25°C", true},
      {"C.E.", "c25°C", true},
      {"Fer", "Fer", true},
      {"Fluor", "F", true},
      {"Fluorures", "F", false},
      {"Magnésium", "Mg", true},
      {"MAGNESIUM", "Mg", true},
      {"Manganèse", "Mn", true},
      {"Nitrates", "NO3", true},
      {"Nitrites", "NO2", true},
      {"Potassium", "K", true},
      {"K+", "K", true},
      {"KNa", "K", false},
      {"Potentiel en Hydrogène (pH)", "pH", true},
      {"PH", "pH", true},
      {"ph", "pH", true},
      {"Potentiel redox", "eH", true},
      {"Silice", "SiO2", true},
      {"SiO2 (mg/L)", "SiO2", true},
      {"Sodium", "Na", true},
      {"Na+", "Na", true},
      {"NaCl", "Na", false},
      {"Sulfates", "SO4", true},
      {"S04", "SO4", true},
      {"Hydrogénocarbonates", "HCO3", true},
      {"Bicarbonates", "HCO3", true},
      {"CO3H", "HCO3", true},
      {"CO3H", "CO3", false},
      {"CO3", "CO3", true},
      {"CO3 (mg/L)", "CO3", true},
      {"Orthophosphates", "PO4", true},
      {"DÉBIT", "Débit", true},
      {"Débit", "Débit", true},
      {"Debit (L/s)", "Débit", true},
      {"Groupes", "Groupe", true},
      {"Li", "Li+", true},
      {"Li+", "Li+", true},
      {"T°", "T°C", true},
      {"T° (°C)", "T°C", true},
      {"TAC (°f)", "TAC", true},
      {"Libelle", "Libellé", true},
      {"Libellé échantillon", "Libellé", true},
      {"SampleSiteName", "Libellé", true},
      {"Date de prélèvement", "Date", true},
      {"NH4+", "NH4", true},
      {"NO3-N", "NO3", true},  // the prefix rule of short names
      {"", "Ca", false},
  };
  for (const auto& c : cas) {
    std::string r = reconnaitre_entete(c.cellule, c.colonne, aucune);
    EXPECT_EQ(r == c.colonne, c.reconnu) << c.cellule << " / " << c.colonne << " -> " << r;
  }
}

TEST(ReconnaitreEntete, LibelleDejaPresentEtFacteurDeConductivite) {
  Correspondances aucune;
  ContexteEntete avec_libelle;
  avec_libelle.ligne_a_libelle = true;
  EXPECT_NE(reconnaitre_entete("SampleSiteName", "Libellé", aucune, avec_libelle), "Libellé");

  // The factor belongs to the caller and is reached through a pointer. A header in mS/cm sets it
  // to 1000, since 1 mS/cm is 1000 µS/cm.
  double facteur = 1;
  ContexteEntete ctx;
  ctx.facteur_conductivite = &facteur;
  EXPECT_EQ(reconnaitre_entete("COND mS/cm", "c25°C", aucune, ctx), "c25°C");
  EXPECT_EQ(facteur, 1000);
  facteur = 1;
  EXPECT_EQ(reconnaitre_entete("Conductivité µS/cm", "c25°C", aucune, ctx), "c25°C");
  EXPECT_EQ(facteur, 1);
  // An "mS" in a header that is not conductivity must leave the factor alone.
  EXPECT_NE(reconnaitre_entete("Ca mS", "c25°C", aucune, ctx), "c25°C");
  EXPECT_EQ(facteur, 1);
}

TEST(ReconnaitreEntete, FichierDeCorrespondance) {
  Correspondances corr({"Zn, ZINC, ZN TOTAL", "Fe(II), FE2+", "Li+, LITHIUM"});
  EXPECT_EQ(reconnaitre_entete("Zinc", "Zn", corr), "Zn");
  EXPECT_EQ(reconnaitre_entete("zn total", "Zn", corr), "Zn");
  EXPECT_EQ(reconnaitre_entete("Fe2+", "Fe(II)", corr), "Fe(II)");
  EXPECT_EQ(reconnaitre_entete("Lithium", "Li+", corr), "Li+");
  // A spelling binds only its own column.
  EXPECT_NE(reconnaitre_entete("Zinc", "Fe(II)", corr), "Fe(II)");
  EXPECT_NE(reconnaitre_entete("Lithium", "Zn", corr), "Zn");
}

}  // namespace
}  // namespace ionaris
