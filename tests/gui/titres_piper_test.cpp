// The title and the group legends on the Piper diagram are those of the table
// now loaded: reading a second file whose groups are taken leaves nothing of the
// first one on the screen drawing or in an export.
#include <gtest/gtest.h>

#include "diagrams/RecordingCanvas.h"
#include "diagrams/registre_diagrammes.h"
#include "gui/Diag_piper.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::Lancement;

// A .dia of two analyses in group 1, with its own Piper title and group legend.
void ecrire_dia_titre(const fs::path& chemin, const std::string& titre, const std::string& legende,
                      const fs::path& home) {
  Environnement env = test::env_test(home);
  Document doc;
  doc.nouveau_tableau({});
  diagramme_fiche("Piper")->init_document(doc);
  AnalysisTable& t = doc.table;
  t.fixer_nb_lignes(3);
  for (int i = 1; i <= 2; ++i) {
    t.ecrire(t.indice_colonne_silencieux("Nom"), i, "P" + std::to_string(i));
    t.ecrire(t.indice_colonne_silencieux("Groupe"), i, "1");
    t.ecrire(t.indice_colonne_silencieux("Ca"), i, std::to_string(40 + 20 * i));
    t.ecrire(t.indice_colonne_silencieux("HCO3"), i, "180");
    t.ecrire(t.indice_colonne_silencieux("Cl"), i, "35");
  }
  t.nb_analyses = 2;
  doc.piper_titre = titre;
  doc.groupes.ecrire(1, 1, legende);
  doc.piper_styles.ecrire(2, 1, legende);
  test::InteractionScriptee ui;
  MessageCatalogue cat;
  DiaFile dia(env, ui, cat);
  ASSERT_EQ(dia.ecrire_dia(doc, chemin), ResultatDia::ecrit);
}

// The texts the Piper window draws now, on the screen and for an export.
std::vector<std::string> textes_dessines(Lancement& l) {
  RecordingCanvas c;
  l.f->piper->traite_canvas('F', c, 1000, 1000);
  std::vector<std::string> r;
  for (const Trace* t : c.de_genre(GenreTrace::texte)) r.push_back(t->texte);
  for (const Trace* t : c.de_genre(GenreTrace::texte_rect)) r.push_back(t->texte);
  return r;
}

bool contient(const std::vector<std::string>& textes, const std::string& t) {
  return std::find(textes.begin(), textes.end(), t) != textes.end();
}

TEST(TitresPiper, ApresUnAutreFichierLeTitreEtLesLegendesSontLesSiens) {
  Lancement l;
  const fs::path a = l.home / "a.dia", b = l.home / "b.dia";
  ecrire_dia_titre(a, "Sources du Lez", "Karst", l.home.chemin());
  ecrire_dia_titre(b, "Puits de la Crau", "Alluvions", l.home.chemin());
  l.demarrer({"ionaris", a.string()});
  l.w().bouton("Button_piper")->click();
  ASSERT_TRUE(contient(textes_dessines(l), "Sources du Lez"));
  l.f->piper->quitter_fenetre();
  // Replace the table, and take the file's groups.
  l.ui.reponses = {'O', 'N'};
  l.w().session().lire_chemin(b.string(), true, "");
  l.w().bouton("Button_piper")->click();
  const std::vector<std::string> textes = textes_dessines(l);
  EXPECT_TRUE(contient(textes, "Puits de la Crau"));
  EXPECT_TRUE(contient(textes, "Alluvions"));
  EXPECT_FALSE(contient(textes, "Sources du Lez"));
  EXPECT_FALSE(contient(textes, "Karst"));
}

}  // namespace
}  // namespace ionaris
