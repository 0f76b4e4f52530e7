// The export dialog, offscreen: captions and groups per mode, saving a file of the
// chosen type, and the clipboard's three renderings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMimeData>
#include <QRadioButton>

#include "core/base/MessageCatalogue.h"
#include "core/fichiers/ParameterFile.h"
#include "diagrams/dessin_commun.h"
#include "gui/application_gui.h"
#include "gui/presse_papier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Supplies a small known drawing, a red upper left quarter and one word, and checks what the
// export dialog makes of it. The bench gives the dialog a lookup that returns this drawing by
// name. Each test calls activer() with the name and a mode, 'F' for a file or 'C' for the
// clipboard, and where something is exported valider() follows. The red area and the word are what
// the checks look for in the output.
void dessin(char mode, DiagramCanvas& c, int w, int h) {
  DiagramPage p;
  debut_traite_canvas(c, p, mode, w, h, true);
  c.brosse() = Brosse{Couleur(255, 0, 0), StyleBrosse::plein};
  c.remplir_rectangle({0, 0, w / 2, h / 2});
  c.fonte().hauteur = p.dim(30);
  // The brush is still red here, so it is emptied to keep the word from being set on a red ground.
  c.brosse().style = StyleBrosse::vide;
  c.texte(p.dim(600), p.dim(600), "Schoeller");
}

struct Banc {
  test::DossierTemporaire d;
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  // Built from the temporary folder d, which must therefore stay declared above it.
  ParameterFile parametres{d / "~ionaris.~prm"};
  TForm6* dialogue;
  Banc() {
    // Qt needs the application object before any widget is made, so this comes ahead of the
    // dialog.
    application();
    const TrouverDessin trouver = [](const std::string& nom) -> std::optional<DessinFiche> {
      // Any other name yields no drawing.
      if (nom != "Schoeller") return std::nullopt;
      return dessin_muet(FormatExport::fixe, dessin);
    };
    dialogue = new TForm6(trouver, page, ui, messages, &parametres);
  }
  // The destructor's body runs before the members go, so the dialog is deleted while the page,
  // messages and parameters it was given still exist.
  ~Banc() { delete dialogue; }
};

TEST(TForm6, ModesShowTheirCaptionAndTheTypesOnlyWhenSaving) {
  Banc b;
  b.dialogue->activer("Schoeller", 'F');
  EXPECT_EQ(b.dialogue->windowTitle().toStdString(), b.messages.message(643));
  // isHidden() tells whether the group itself was hidden, whether or not the dialog is on screen.
  EXPECT_FALSE(b.dialogue->groupe_types->isHidden());
  EXPECT_EQ(b.dialogue->SpinEdit1->value(), 100);
  EXPECT_EQ(b.dialogue->SpinEdit1->singleStep(), 30);
  EXPECT_EQ(b.dialogue->type_choisi(), TypeImage::emf);
  EXPECT_FALSE(b.dialogue->apercu->pixmap().isNull());
  b.dialogue->activer("Schoeller", 'C');
  EXPECT_EQ(b.dialogue->windowTitle().toStdString(), b.messages.message(642));
  EXPECT_TRUE(b.dialogue->groupe_types->isHidden());
  EXPECT_TRUE(b.dialogue->resultat1->text().isEmpty());
  EXPECT_EQ(b.dialogue->RadioGroup1->buttons().size(), 7);
}

TEST(TForm6, OkSavesInTheChosenTypeAndShowsTheFile) {
  Banc b;
  b.dialogue->activer("Schoeller", 'F');
  b.dialogue->RadioGroup1->button(6)->setChecked(true);  // *.png
  b.dialogue->SpinEdit1->setValue(40);
  // The name is given without an extension, and the file must appear with the .png of the chosen
  // type.
  b.ui.fichiers.push_back({(b.d / "schoeller").string()});
  b.dialogue->valider();
  const auto f = b.d / "schoeller.png";
  ASSERT_TRUE(std::filesystem::exists(f));
  QImage image(f.c_str());
  // 40 percent of 1502 in whole numbers: 60080 / 100 gives 600, the fraction dropped.
  EXPECT_EQ(image.width(), 1502 * 40 / 100);
  EXPECT_EQ(image.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(b.dialogue->resultat2->text().toStdString(), f.string());
  EXPECT_EQ(b.dialogue->resultat1->text().toStdString(), b.messages.message(717));
}

TEST(TForm6, ClipboardHoldsPngSvgAndEmfOfTheSameDrawing) {
  Banc b;
  b.dialogue->activer("Schoeller", 'C');
  b.dialogue->valider();
  const QMimeData* m = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(m, nullptr);
  // Some platforms' clipboards do not hand back custom formats, so the test is skipped there and
  // not failed.
  if (!m->hasFormat("image/x-emf")) GTEST_SKIP() << "this clipboard keeps no formats";
  EXPECT_TRUE(m->data("image/png").startsWith("\x89PNG"));
  // Finding the word in the SVG shows that text is written as text and not as outlines.
  EXPECT_TRUE(m->data("image/svg+xml").contains("Schoeller"));
  // An EMF header carries its signature, a space and then EMF, at byte 40.
  EXPECT_EQ(m->data("image/x-emf").mid(40, 4), QByteArray(" EMF"));
  EXPECT_EQ(b.dialogue->resultat1->text().toStdString(), b.messages.message(638));
}

}  // namespace
}  // namespace ionaris
