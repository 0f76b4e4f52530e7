// The XY window and the command line draw from one registry entry: a fresh
// window's boxes hold the entry's defaults, and what the window exports is what
// ionaris-cli draw xy writes for the .dia the window saved, its scales, line,
// moved label, columns and axis title included.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QProcess>
#include <QSpinBox>

#include "diagrams/Diag_XY_souris.h"
#include "diagrams/registre_diagrammes.h"
#include "gui/Diag_XY.h"
#include "gui/lancement.h"
#include "gui/presse_papier.h"

namespace ionaris {
namespace {

using test::Lancement;
namespace fs = std::filesystem;

// A window of its own on an empty table, its page set.
struct FenetreSeule {
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  std::unique_ptr<TForm2> f;
  FenetreSeule() {
    test::application();
    doc.nouveau_tableau({});
    LiensXY l;
    l.doc = &doc;
    l.ions = &ions;
    f = std::make_unique<TForm2>(
        ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
    page.fixer_page(600, 600);
  }
};

TEST(TForm2Registre, AFreshWindowsBoxesHoldTheDefaults) {
  FenetreSeule s;
  const EntreeDiagramme& e = *diagramme_cli("xy");
  Reglages attendus = e.defauts();
  e.lire(s.doc, attendus);  // the saved part, as the window set it in the document
  ASSERT_TRUE(s.f->valider()) << (s.ui.informations.empty() ? "" : s.ui.informations.back());
  const ReglagesXY& a = std::any_cast<const ReglagesXY&>(attendus);
  EXPECT_TRUE(s.f->reglages() == a);
  // Titles follow the columns the window starts on.
  EXPECT_EQ(a.titre_x, "Ca");
  EXPECT_EQ(a.texte_titre, "HCO3=f(Ca)");
}

TEST(TForm2Registre, ABoxThatDoesNotReadStopsTheDrawingAndKeepsTheSettings) {
  FenetreSeule s;
  for (const char* faux : {"4O", "", "12.5"}) {
    s.f->Edit_taille_titre->setText("60");
    s.f->Edit_taille_legende->setText(faux);
    s.ui.informations.clear();
    EXPECT_FALSE(s.f->valider()) << faux;
    EXPECT_EQ(s.ui.informations.size(), 1u) << faux;
    // All or nothing: the title size read before the bad box is not stored either.
    EXPECT_EQ(s.f->reglages().taille_titre, ReglagesXY{}.taille_titre) << faux;
    EXPECT_EQ(s.f->reglages().taille_legende, ReglagesXY{}.taille_legende) << faux;
  }
}

// Writes what `ionaris-cli draw` writes for the file, and returns its bytes.
std::string dessin_cli(const Lancement& l, const fs::path& dia, const std::vector<QString>& options) {
  const fs::path svg = l.home / "cli_xy.svg";
  QStringList args = {"--home", QString::fromStdString(l.home.chemin().string()), "draw", "xy",
                      QString::fromStdString(dia.string()), "-o", QString::fromStdString(svg.string())};
  for (const QString& o : options) args << o;
  QProcess q;
  q.start(QString(IONARIS_BINARY_DIR) + "/src/app/ionaris-cli", args);
  EXPECT_TRUE(q.waitForFinished(60000));
  EXPECT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
  return test::lire_octets(svg);
}

TEST(TForm2Registre, TheWindowsExportIsWhatTheCommandLineDrawsOfItsFile) {
  Lancement l;
  const fs::path exemple = test::donnees_source() / "exemples" / "exemple.dia";
  l.demarrer({"ionaris", exemple.string()});
  l.w().bouton("Button_xy")->click();
  TForm2& f = *l.f->xy;
  Document& doc = l.prg->doc;
  // What the file keeps of the window: its columns, its scales, a line of the
  // line grid, a moved label (shown by number, the default the command line draws).
  f.RadioGroup_afficher->button(static_cast<int>(AfficherXY::numero))->setChecked(true);
  f.choisir_x("Cl");
  f.choisir_y("Na");
  f.Edit_X->setText("Chlorures dissous");
  for (const auto& [ligne, maxi, pas] : {std::tuple{1, "175", "25"}, std::tuple{2, "90", "15"}}) {
    doc.xy_echelles.ecrire(ech_mini, ligne, "0");
    doc.xy_echelles.ecrire(ech_maxi, ligne, maxi);
    doc.xy_echelles.ecrire(ech_pas, ligne, pas);
    doc.xy_echelles.ecrire(ech_deb_pas, ligne, "0");
  }
  GrilleTexte& droites = doc.xy_droites;
  droites.ecrire(dr_affiche, 1, "x");
  droites.ecrire(dr_x1, 1, "0");
  droites.ecrire(dr_y1, 1, "10");
  droites.ecrire(dr_x2, 1, "150");
  droites.ecrire(dr_y2, 1, "80");
  droites.ecrire(dr_texte, 1, "ligne enregistrée");
  droites.ecrire(dr_xt, 1, "300");
  droites.ecrire(dr_yt, 1, "500");
  ASSERT_TRUE(f.valider());
  // The third analysis is labelled (its "XY" cell) and its label moved.
  const int etiquetee = 3;
  const int col_xy = doc.table.indice_colonne_silencieux("XY");
  ASSERT_GE(col_xy, 0);
  doc.table.ecrire(col_xy, etiquetee, "oui");
  deplacer_etiquette_xy(doc, etiquetee, {700, 200});
  ASSERT_TRUE(f.valider());
  const fs::path dia = l.home / "enregistre.dia";
  DiaFile fichier(l.prg->env, l.ui, l.prg->catalogue);
  ASSERT_EQ(fichier.ecrire_dia(doc, dia), ResultatDia::ecrit);

  // The window as it is when the file is opened again: the diagram's title, which
  // the file does not keep, made again from the saved axis titles.
  f.recharger_document();
  const std::string fenetre = l.exporter_svg(f.nom_fiche());
  EXPECT_NE(fenetre.find("175"), std::string::npos);  // the saved scale, not a zoom
  EXPECT_NE(fenetre.find("ligne enregistrée"), std::string::npos);
  EXPECT_NE(fenetre.find("Chlorures dissous"), std::string::npos);
  EXPECT_EQ(fenetre, dessin_cli(l, dia, {"--x", "Cl", "--y", "Na"}));
}

}  // namespace
}  // namespace ionaris
