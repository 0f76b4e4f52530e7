// The diagram window base, offscreen: page at creation, the screen image, zoom keys
// and buttons, Escape and F4, printing with its question.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>

#include "core/base/MessageCatalogue.h"
#include "diagrams/dessin_commun.h"
#include "gui/FenetreDiagramme.h"
#include "gui/application_gui.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Drives the base window without a visible screen and watches what it asks to be drawn. A test
// window records the mode and size of each drawing call, and a bench supplies the page, the
// scripted dialogue and the return callback that the window works with. Keys and button clicks go
// in, and the tests read the page size, the recorded calls and the pixels of the image. Printing
// first draws a preview in mode 'E', then asks, draws in mode 'P' if the answer is yes, and puts
// the former page back.
struct Appel {
  char mode;
  int largeur, hauteur;
};

// Replaces the real diagram by a blue square from 400 to 600 in page units. The call is recorded
// before the drawing starts, so the list keeps the order of the requests.
class FenetreEssai : public FenetreDiagramme {
 public:
  using FenetreDiagramme::FenetreDiagramme;
  std::vector<Appel> appels;
  void traite_canvas(char mode, DiagramCanvas& c, int w, int h) override {
    appels.push_back({mode, w, h});
    debut_traite_canvas(c, page(), mode, w, h, true);
    c.brosse() = Brosse{Couleur(0, 0, 255), StyleBrosse::plein};
    c.remplir_rectangle({page().dim(400), page().dim(400), page().dim(600), page().dim(600)});
  }
};

// The order of the members matters. The application must exist before a widget is built, and the
// window receives pointers to the page, the dialogue and the messages, so it is declared last:
// built after them and destroyed before them.
struct Banc {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  int retours = 0;
  FenetreEssai fenetre{"Essai", ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; },
                                                  [this] { ++retours; }}};
  void touche(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // sendEvent delivers the key at once and straight to the window, so no focus or event loop is
    // needed and the effect can be checked on the next line.
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(&fenetre, &e);
  }
};

TEST(FenetreDiagramme, CreationTakesThePageFromTheScreenHeight) {
  Banc b;
  b.fenetre.init_fenetre_graphe();
  const int h = QGuiApplication::primaryScreen()->geometry().height();
  // Integer arithmetic, multiplied before it is divided: a screen 800 high gives 21600 / 30 = 720.
  // Both page sizes come from the height, so the width of the screen plays no part.
  EXPECT_EQ(b.page.PageWidth, h * 27 / 30);
  EXPECT_EQ(b.page.BaseHeight, h * 27 / 30);
  EXPECT_EQ(b.fenetre.palette().color(QPalette::Window), QColor(186, 184, 135));
}

TEST(FenetreDiagramme, ScreenImageIsThePageDrawnInModeE) {
  Banc b;
  b.page.fixer_page(500, 300);
  b.fenetre.creer_image_ecran();
  ASSERT_EQ(b.fenetre.appels.size(), 1u);
  EXPECT_EQ(b.fenetre.appels[0].mode, 'E');
  EXPECT_EQ(b.fenetre.image_ecran().size(), QSize(500, 300));
  // On a page 500 wide the square covers about 200 to 300, so (250, 250) is inside it and (100,
  // 100) is on the background.
  EXPECT_EQ(b.fenetre.pixel_ecran({250, 250}), Couleur(0, 0, 255));
  EXPECT_EQ(b.fenetre.pixel_ecran({100, 100}), blanc);
  EXPECT_EQ(b.fenetre.pixel_ecran({0, 0}), noir);  // the page frame of the screen
  // Columns run from 0 to 499, so x = 500 is outside the image and gives an empty result.
  EXPECT_FALSE(b.fenetre.pixel_ecran({500, 10}));
}

TEST(FenetreDiagramme, ZoomKeysAndButtonsStepThePageAndRedraw) {
  Banc b;
  b.page.fixer_page(720, 720);
  b.touche(Qt::Key_PageDown);
  // One step is a factor of 1.2: 720 x 1.2 = 864, and the step back divides by the same factor.
  EXPECT_EQ(b.page.PageWidth, 864);
  EXPECT_EQ(b.fenetre.image_ecran().width(), 864);
  b.touche(Qt::Key_PageUp);
  EXPECT_EQ(b.page.PageWidth, 720);
  b.fenetre.findChild<QPushButton*>("zoom_plus")->click();
  EXPECT_EQ(b.page.PageWidth, 864);
  // Three steps, three drawings. Setting the page size directly does not draw, so the count is
  // still 3 after the refused step below.
  EXPECT_EQ(b.fenetre.appels.size(), 3u);
  // Refused: no redraw, the warning sounds.
  b.page.fixer_page(2146, 2146);
  b.touche(Qt::Key_PageDown);
  EXPECT_EQ(b.page.PageWidth, 2146);
  EXPECT_EQ(b.fenetre.appels.size(), 3u);
  EXPECT_GT(b.ui.bips, 0);
}

TEST(FenetreDiagramme, EscapeReturnsAndF4Redraws) {
  Banc b;
  b.page.fixer_page(200, 200);
  b.touche(Qt::Key_F4);
  EXPECT_EQ(b.fenetre.appels.size(), 1u);
  b.touche(Qt::Key_Escape);
  EXPECT_EQ(b.retours, 1);
}

TEST(FenetreDiagramme, PrintingShowsAPortraitPreviewAsksAndRestoresThePage) {
  test::DossierTemporaire d;
  for (char reponse : {'N', 'O'}) {
    Banc b;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(QString::fromStdString((d / (std::string("p") + reponse + ".pdf")).string()));
    // This hook hands over a ready printer. It points to a local variable, which must live until
    // imprimer() returns.
    b.fenetre.imprimante_choisie = [&] { return &imprimante; };
    b.page.fixer_page(720, 720);
    b.ui.reponses = {reponse};
    b.fenetre.imprimer();
    // Even after a refusal there are two drawings: the preview, and the screen image made again at
    // the former size.
    ASSERT_GE(b.fenetre.appels.size(), 2u);
    EXPECT_EQ(b.fenetre.appels[0].mode, 'E');
    // The preview has the proportions of an upright A4 sheet, 210 x 297 doubled, whatever the page
    // size was before.
    EXPECT_EQ(b.fenetre.appels[0].largeur, 420);
    EXPECT_EQ(b.fenetre.appels[0].hauteur, 594);
    ASSERT_FALSE(b.ui.questions.empty());
    EXPECT_NE(b.ui.questions.back().texte.find("\n\n"), std::string::npos);
    const bool imprime = std::any_of(b.fenetre.appels.begin(), b.fenetre.appels.end(),
                                     [](const Appel& a) { return a.mode == 'P'; });
    // A drawing in mode 'P' appears exactly when the answer is 'O'.
    EXPECT_EQ(imprime, reponse == 'O');
    EXPECT_EQ(b.page.PageWidth, 720);
    EXPECT_EQ(b.fenetre.image_ecran().width(), 720);
    if (reponse == 'O') {
      EXPECT_TRUE(std::filesystem::exists(d / "pO.pdf"));
      EXPECT_GT(b.fenetre.appels[1].largeur, 2000);  // printer dots, not screen pixels
    }
  }
}

// "Imprimer" and Ctrl+P open the print dialog; without a printer it proposes a
// PDF file, and what the dialog decides is printed (or nothing, when cancelled).
TEST(FenetreDiagramme, PrintingGoesThroughThePrintDialog) {
  test::DossierTemporaire d;
  for (const bool accepte : {false, true}) {
    Banc b;
    b.page.fixer_page(720, 720);
    int dialogues = 0;
    const QString pdf = QString::fromStdString((d / (accepte ? "oui.pdf" : "non.pdf")).string());
    // Takes the place of the real dialog, which would wait for a user. It receives the printer
    // already prepared, changes it as a user would, and its return value says whether the dialog
    // was accepted.
    b.fenetre.dialogue_impression = [&](QPrinter& i) {
      ++dialogues;
      if (QPrinterInfo::availablePrinters().isEmpty()) {
        EXPECT_EQ(i.outputFormat(), QPrinter::PdfFormat);
        EXPECT_TRUE(i.outputFileName().endsWith("Essai.pdf"));
      }
      // Output is sent to a file in the temporary folder even on a machine that has printers.
      i.setOutputFormat(QPrinter::PdfFormat);
      i.setOutputFileName(pdf);
      return accepte;
    };
    b.ui.reponses = {'O'};
    b.touche(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogues, 1);
    // The button must lead to the same dialog as the key, hence the second count.
    b.fenetre.findChild<QPushButton*>("Imprimer")->click();
    EXPECT_EQ(dialogues, 2);
    EXPECT_EQ(std::filesystem::exists(std::filesystem::path(pdf.toStdString())), accepte);
    // The question names the file the dialog chose.
    EXPECT_EQ(b.ui.a_dit(pdf.toStdString()), accepte);
  }
}

TEST(FenetreDiagramme, CtrlQAsksTheProgramToQuit) {
  Banc b;
  int fins = 0;
  // The window does not end the program itself but calls this function, which lets the test count
  // the request.
  b.fenetre.quitter_programme = [&] { ++fins; };
  b.touche(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(fins, 1);
}

}  // namespace
}  // namespace ionaris
