// Published water-analysis tables (comma-separated, UTF-8, CR LF): every
// parameter that has a column of the table must land in it, row by row.

#include <gtest/gtest.h>

#include <map>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "import_banc.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::BancImport;

std::vector<std::string> champs(const std::string& ligne) {
  std::vector<std::string> r;
  size_t debut = 0;
  while (true) {
    size_t fin = ligne.find(',', debut);
    r.push_back(
        rogner(ligne.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut)));
    if (fin == std::string::npos) return r;
    debut = fin + 1;
  }
}

struct Publication {
  const char* fichier;
  const char* colonne_echantillon;  // the column that names the samples
  int analyses;
  // Header of the file -> column of the table.
  std::map<std::string, std::string> colonnes;
  const char* message_brut;  // the message the file gives as it is published
};

const Publication publications[] = {
    {"data_Liu_et_al_2021.csv",
     "ShortID",
     378,
     {{"pH", "pH"},
      {"TDS", "TDS"},
      {"Ca", "Ca"},
      {"Mg", "Mg"},
      {"K", "K"},
      {"Na", "Na"},
      {"Cl", "Cl"},
      {"SO4", "SO4"},
      {"HCO3", "HCO3"},
      {"NO3", "NO3"},
      {"F", "F"}},
     "[982]"},  // no header names its sample column: no header line at all
    {"data_Yang_et_al_2020.csv",
     "Well",
     1184,
     {{"pH", "pH"},
      {"Ca", "Ca"},
      {"Mg", "Mg"},
      {"K", "K"},
      {"Na", "Na"},
      {"Cl", "Cl"},
      {"SO4", "SO4"},
      {"HCO3", "HCO3"},
      {"Fe", "Fer"},
      {"F", "F"},
      {"NH4", "NH4"}},
     "[982]"},  // "Well": nor does this one ("Sampling" is not "SAMPLE")
};

std::vector<std::string> lignes_publiees(const Publication& p) {
  auto lignes = lire_lignes(test::fixtures_partagees() / "analyses" / p.fichier);
  EXPECT_TRUE(lignes.has_value()) << p.fichier;
  return lignes ? *lignes : std::vector<std::string>{};
}

TEST(AnalysesPubliees, TellesQuellesLeMessageDuProgramme) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  for (const auto& p : publications) {
    BancImport b;
    auto r = importer_texte(test::fixtures_partagees() / "analyses" / p.fichier, b.ctx);
    EXPECT_FALSE(r.reussi) << p.fichier;
    ASSERT_EQ(b.ui.informations.size(), 1u) << p.fichier;
    EXPECT_EQ(b.ui.informations[0].rfind(p.message_brut, 0), 0u)
        << b.ui.informations[0].substr(0, 200);
  }
}

TEST(AnalysesPubliees, ChaqueParametreDansSaColonne) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  for (const auto& p : publications) {
    std::vector<std::string> lignes = lignes_publiees(p);
    ASSERT_GT(lignes.size(), 1u);
    std::vector<std::string> entete = champs(lignes[0]);
    // The copy names its sample column and says its unit; nothing else changes.
    std::string renomme;
    for (size_t i = 0; i < entete.size(); ++i)
      renomme +=
          (i ? "," : "") + (entete[i] == p.colonne_echantillon ? std::string("Sample") : entete[i]);
    std::string copie = "#unit=mg/L\r\n" + renomme + "\r\n";
    for (size_t i = 1; i < lignes.size(); ++i) copie += lignes[i] + "\r\n";

    BancImport b;
    b.ctx.correspondances.reset();  // the shipped spellings
    auto r = lire_tableau_texte(b.fichier(p.fichier, copie), b.ctx, std::nullopt);
    ASSERT_TRUE(r.reussi) << p.fichier << ": "
                          << (b.ui.informations.empty() ? "" : b.ui.informations[0]);
    ASSERT_EQ(b.table.nb_analyses, p.analyses) << p.fichier;

    size_t col_nom =
        std::find(entete.begin(), entete.end(), p.colonne_echantillon) - entete.begin();
    for (const auto& [en_tete, colonne] : p.colonnes) {
      size_t k = std::find(entete.begin(), entete.end(), en_tete) - entete.begin();
      ASSERT_LT(k, entete.size()) << p.fichier << " " << en_tete;
      int lig = 0;
      for (size_t i = 1; i < lignes.size(); ++i) {
        auto valeurs = champs(lignes[i]);
        ++lig;
        ASSERT_EQ(b.cellule("Nom", lig), valeurs[col_nom]) << p.fichier << " row " << lig;
        ASSERT_EQ(b.cellule(colonne, lig), valeurs[k])
            << p.fichier << " " << en_tete << " row " << lig;
      }
    }
  }
}

TEST(AnalysesPubliees, EnMeqParLitreConverties) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const Publication& p = publications[1];
  std::vector<std::string> lignes = lignes_publiees(p);
  ASSERT_GT(lignes.size(), 2u);
  std::string copie =
      "Sample" + lignes[0].substr(lignes[0].find(',')) + "\r\n" + lignes[1] + "\r\n";
  BancImport b(',');
  b.ctx.correspondances.reset();
  auto r = lire_tableau_texte(b.fichier("y.csv", copie), b.ctx, UniteImport::meq_L);
  ASSERT_TRUE(r.reussi);
  auto e = champs(lignes[0]);
  auto v = champs(lignes[1]);
  auto valeur = [&](const char* nom) {
    return std::stod(v[std::find(e.begin(), e.end(), nom) - e.begin()]);
  };
  // Ca: meq/L x 40.08 / 2; Cl: x 35.453; "n.d." for NH4 reads 0 and empties the cell.
  EXPECT_EQ(b.cellule("Ca", 1), rogner(format_fixe(4, 3, valeur("Ca") * 40.08 / 2, ',')));
  EXPECT_EQ(b.cellule("Cl", 1), rogner(format_fixe(4, 3, valeur("Cl") * 35.453, ',')));
  EXPECT_EQ(b.cellule("NH4", 1), "");
  // pH is no concentration: kept as written, with the system's decimal mark.
  EXPECT_EQ(b.cellule("pH", 1),
            sep_partout(v[std::find(e.begin(), e.end(), "pH") - e.begin()], ','));
}

}  // namespace
}  // namespace ionaris
