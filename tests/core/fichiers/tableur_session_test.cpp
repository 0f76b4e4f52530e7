// The link bound to a session: the workbook entry of the session reads through
// it, its folders go to the parameter file, its calculation is the session's.

#include "core/fichiers/tableur_session.h"

#include <gtest/gtest.h>

#include "core/commandes/session.h"
#include "core/fichiers/tableur_banc.h"

namespace ionaris {
namespace {

TEST(TableurSession, UnClasseurOuvertParLaSession) {
  test::BancTableur b;
  Session s(b.env, b.doc, b.messages, b.ui);
  int calculs = 0;
  s.lecteurs.calculer = [&](bool) { ++calculs; };
  s.options.ne_pas_vider_groupe = true;
  s.options.feuille1_only = true;
  ContexteTableur ctx = contexte_tableur(s, b.ions, b.messages, b.ui);
  ctx.correspondances = Correspondances{};
  LienTableur lien(ctx);
  brancher_classeurs(s, lien);
  const auto p = b.classeur("labo.xlsx", test::feuille_labo());
  ASSERT_TRUE(s.lecteurs.classeur);
  s.lecteurs.classeur(p.string());
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Source A", "Puits B", "Forage C"}));
  EXPECT_EQ(calculs, 1);
  EXPECT_EQ(s.parametres().lire_parametre("rep_xls", "?"), b.dossier.chemin().string());
  EXPECT_EQ(s.parametres().lire_parametre("rep_dia", "?"), b.dossier.chemin().string());
}

// A workbook read over a modified table: replacing it asks to save first; Cancel keeps it.
TEST(TableurSession, UnClasseurSurUnTableauModifieDemandeDEnregistrer) {
  const std::pair<char, size_t> cas[] = {{'E', 1}, {'N', 3}};
  for (const auto& [reponse, noms] : cas) {
    test::BancTableur b;
    Session s(b.env, b.doc, b.messages, b.ui);
    s.options.ne_pas_vider_groupe = true;
    s.options.feuille1_only = true;
    ContexteTableur ctx = contexte_tableur(s, b.ions, b.messages, b.ui);
    ctx.correspondances = Correspondances{};
    LienTableur lien(ctx);
    brancher_classeurs(s, lien);
    b.doc.table.fixer_nb_lignes(2);
    b.doc.table.ecrire(b.doc.table.indice_colonne_silencieux("Nom"), 1, "Saisie");
    b.doc.table.nb_analyses = 1;
    b.doc.modifie = true;
    b.ui.reponses = {'O', reponse};  // replace, then the save question
    s.lecteurs.classeur(b.classeur("labo.xlsx", test::feuille_labo()).string());
    EXPECT_TRUE(b.ui.a_dit(b.messages.message(1200)));
    EXPECT_EQ(b.noms().size(), noms) << reponse;
  }
}

}  // namespace
}  // namespace ionaris
