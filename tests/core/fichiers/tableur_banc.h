#pragma once
// A spreadsheet link over a fresh document, a scripted interaction and a
// temporary home, for the link's tests.

#include <filesystem>
#include <string>
#include <vector>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/commandes/session.h"
#include "core/fichiers/classeurs_essai.h"
#include "core/fichiers/tableur.h"
#include "core/table/Document.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"
#include "support/soffice.h"

namespace ionaris::test {

struct BancTableur {
  DossierTemporaire dossier;
  Environnement env;
  Document doc;
  IonTable ions{'.'};
  MessageCatalogue messages;
  InteractionScriptee ui;
  OptionsSession options;
  ContexteTableur ctx{doc, ions, env, messages, ui, options};
  LienTableur lien{ctx};
  int calculs = 0;
  int fenetres_choix = 0;

  explicit BancTableur(char sep = '.') {
    env.repertoire_programme = dossier.chemin();
    env.repertoire_donnees = dossier.chemin() / "donnees";
    env.repertoire_temporaire = dossier.chemin();
    env.sep = sep;
    sans_soffice(env);  // the direct readers alone, whatever the machine has
    ions = IonTable(sep);
    doc.nouveau_tableau({});
    ctx.correspondances = Correspondances{};
    ctx.calculer = [this] { ++calculs; };
    lien.vue.afficher_choix_feuille = [this] { ++fenetres_choix; };
  }

  std::filesystem::path classeur(const std::string& nom, const FeuilleEssai& f) {
    fabriquer_xlsx(dossier / nom, f);
    return dossier / nom;
  }
  // One workbook read as the open command reads a single file in sheet-1 mode.
  void lire(const std::filesystem::path& p) { lien.traite_xls_no_afchoix_nbfic(p.string(), 1, 1, false); }

  const AnalysisTable& t() const { return doc.table; }
  std::string cellule(const std::string& colonne, int ligne) const {
    const int c = doc.table.indice_colonne_silencieux(colonne);
    return c < 0 ? std::string("<absente>") : rogner(doc.table.cellule(c, ligne));
  }
  std::vector<std::string> noms() const {
    std::vector<std::string> r;
    for (int i = 1; i <= doc.table.nb_analyses; ++i) r.push_back(cellule("Nom", i));
    return r;
  }
  std::string legende(int g) const { return doc.groupes.cellule(1, g); }
};

// The usual laboratory sheet: a title block, the place, a header row in row 4
// and the analyses with sub-title and blank rows in between.
inline FeuilleEssai feuille_labo() {
  return FeuilleEssai{"Analyses",
                      {{"Campagne 2021"},
                       {"Lieu : Vallée du Lez"},
                       {},
                       {"Nom", "Date", "Ca (mg/L)", "Mg", "Na", "K", "HCO3", "Cl", "SO4", "pH"},
                       {"Cations"},
                       {"Source A", "12/05/2021", "40.1", "12.2", "8.5", "1.2", "180", "10.5", "22", "7.4"},
                       {},
                       {"Puits B", "13/05/2021", "85", "20", "15", "2.5", "305", "25", "60", "7.1"},
                       {"Anions"},
                       {"Forage C", "14/05/2021", "12.5", "3.1", "5", "0.8", "45", "6.2", "8", "6.8"}}};
}

}  // namespace ionaris::test
