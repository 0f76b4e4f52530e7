// The link bound to a session: the workbook entry of the session reads through
// it, its folders go to the parameter file, its calculation is the session's.

#include "core/commandes/tableur_session.h"

#include <gtest/gtest.h>

#include "core/commandes/session.h"
#include "core/fichiers/tableur_banc.h"

namespace ionaris {
namespace {

// A session whose workbook entry reads through a link, first sheets only.
struct BancSession {
  test::BancTableur b;
  Session s{b.env, b.doc, b.messages, b.ui};
  ContexteTableur ctx = preparer();
  LienTableur lien{ctx};
  BancSession() { brancher_classeurs(s, lien); }
  ContexteTableur preparer() {
    s.options.ne_pas_vider_groupe = true;
    s.options.feuille1_only = true;
    ContexteTableur c = contexte_tableur(s, b.ions, b.messages, b.ui);
    c.correspondances = Correspondances{};
    return c;
  }
};

TEST(TableurSession, UnClasseurOuvertParLaSession) {
  BancSession t;
  test::BancTableur& b = t.b;
  int calculs = 0;
  t.s.lecteurs.calculer = [&](bool) { ++calculs; };
  const auto p = b.classeur("labo.xlsx", test::feuille_labo());
  ASSERT_TRUE(t.s.lecteurs.classeur);
  t.s.lecteurs.classeur(p.string());
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Source A", "Puits B", "Forage C"}));
  EXPECT_EQ(calculs, 1);
  EXPECT_EQ(t.s.parametres().lire_parametre("rep_xls", "?"), b.dossier.chemin().string());
  EXPECT_EQ(t.s.parametres().lire_parametre("rep_dia", "?"), b.dossier.chemin().string());
}

// A workbook read over a modified table: replacing it asks to save first; Cancel keeps it.
TEST(TableurSession, UnClasseurSurUnTableauModifieDemandeDEnregistrer) {
  const std::pair<char, size_t> cas[] = {{'E', 1}, {'N', 3}};
  for (const auto& [reponse, noms] : cas) {
    BancSession t;
    test::BancTableur& b = t.b;
    b.doc.table.fixer_nb_lignes(2);
    b.doc.table.ecrire(b.doc.table.indice_colonne_silencieux("Nom"), 1, "Saisie");
    b.doc.table.nb_analyses = 1;
    b.doc.modifie = true;
    b.ui.reponses = {'O', reponse};  // replace, then the save question
    t.s.lecteurs.classeur(b.classeur("labo.xlsx", test::feuille_labo()).string());
    EXPECT_TRUE(b.ui.a_dit(b.messages.message(1200)));
    EXPECT_EQ(b.noms().size(), noms) << reponse;
  }
}

}  // namespace
}  // namespace ionaris
