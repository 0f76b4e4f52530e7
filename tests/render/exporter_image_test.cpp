// Image export: the metafile sizes, the file names, each file type read back by an
// independent reader, and the same marks in the same places on screen, in PNG and
// in EMF.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <regex>

#include "core/base/MessageCatalogue.h"
#include "core/fichiers/ParameterFile.h"
#include "diagrams/outils_externes.h"
#include "render/application_test.h"
#include "render/exporter_image.h"
#include "render/scene_test.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// The export finds the test scene under one window name only.
TrouverDessin seul(const std::string& fiche, FormatExport format) {
  // The window name and format are captured by value, so the returned function stays valid after
  // the arguments are gone. For another name it returns nullopt, which the export reports as a
  // sheet that does not exist.
  return [fiche, format](const std::string& nom) -> std::optional<DessinFiche> {
    if (nom != fiche) return std::nullopt;
    return dessin_muet(format, test::dessiner_scene);
  };
}

TEST(TailleExport, SquareStiffAndSmallestSizes) {
  DiagramPage page;
  EXPECT_EQ(taille_export(FormatExport::fixe, 100, page), (TailleExport{39720, 1502, 1502}));
  page.LastWidth = 509;
  page.LastHeight = 720;
  // The width comes from a whole-number division: 39720 / 720 = 55, then 55 × 509 = 27995.
  // Multiplying first would give 28079, so the order of the operations matters.
  EXPECT_EQ(taille_export(FormatExport::derniere_page, 100, page), (TailleExport{27995, 1059, 1502}));
  EXPECT_EQ(taille_export(FormatExport::fixe, 100, page).largeur, 1502);  // the last aspect ignored
  // The percentage acts on the pixels only: the metafile size stays 39720. The pixel side does not
  // go below 150 here, so 0 percent still yields a usable image.
  EXPECT_EQ(taille_export(FormatExport::fixe, 0, page), (TailleExport{39720, 150, 150}));
  EXPECT_EQ(taille_export(FormatExport::fixe, 10, page), (TailleExport{39720, 150, 150}));
  EXPECT_EQ(taille_export(FormatExport::fixe, 190, page).hauteur, 2853);
  // The preview keeps the aspect of the drawing within a height of 300: 300 × 1059 / 1502 is a
  // little over 211, and the fraction is dropped.
  EXPECT_EQ(largeur_apercu(300, taille_export(FormatExport::derniere_page, 100, page)), 211);
  page.LastHeight = 0;  // never drawn: no division by zero
  // With a last height of zero the aspect is unknown, and the size falls back to the full square
  // width.
  EXPECT_EQ(taille_export(FormatExport::derniere_page, 100, page).largeur, 1502);
}

TEST(TailleExport, SizeBoxMustHoldAnInteger) {
  // Surrounding blanks are accepted. Since 0 is a valid answer, a caller must test whether there
  // is a result, not whether it is zero.
  EXPECT_EQ(lire_pourcentage(" 130 "), 130);
  EXPECT_EQ(lire_pourcentage("0"), 0);
  std::string erreur;
  // The error text is optional: it is filled when a pointer is given, and the empty string below
  // is refused without one.
  EXPECT_FALSE(lire_pourcentage("1,5", &erreur));
  EXPECT_EQ(erreur, "'1,5' n'est pas une valeur entière correcte");
  EXPECT_FALSE(lire_pourcentage(""));
}

TEST(NomFichier, TheChosenTypeGivesTheExtension) {
  struct Cas {
    const char *nom, *attendu;
    TypeImage type;
  };
  // The cases cover an extension to replace, a missing one, a dot that belongs to a folder and not
  // to the file name, and an extension in capitals.
  const Cas cas[] = {{"dessin.old", "dessin.jpg", TypeImage::jpg},
                     {"dessin", "dessin.jpg", TypeImage::jpg},
                     {"/tmp/a.b/dessin", "/tmp/a.b/dessin.emf", TypeImage::emf},
                     {"x.EMF", "x.wmf", TypeImage::wmf},
                     {"piper.jpg", "piper.svg", TypeImage::svg}};
  for (const auto& k : cas) EXPECT_EQ(nom_avec_extension(k.nom, k.type), k.attendu) << k.nom;
  // Recognising a type from a name ignores case, and an unknown extension gives no type instead of
  // a default one.
  EXPECT_EQ(type_depuis_nom("A.PdF"), TypeImage::pdf);
  EXPECT_FALSE(type_depuis_nom("a.txt"));
  EXPECT_EQ(items_types_image().size(), 7u);
  // The position in the list shown to the user is also the number type_image takes, so both must
  // keep the same order: entry 3 is bmp in each.
  EXPECT_EQ(items_types_image()[3], "*.bmp");
  EXPECT_EQ(type_image(3), TypeImage::bmp);
}

// Each channel is compared on its own and alpha is ignored. A tolerance of 40 absorbs compression
// and the rounding of outside readers, while the probe colours still differ from each other by
// more than that in at least one channel.
bool proche(QRgb a, QRgb b, int tolerance = 40) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Probe points of the scene on a 1000-unit page, and the colour expected there.
struct Sonde {
  int x, y;
  QRgb couleur;
};
// The point (40, 960) expects bare white, so a missing or black page background is caught as well
// as a misplaced mark.
const Sonde sondes[] = {{200, 200, qRgb(255, 0, 0)},   {750, 750, qRgb(0, 0, 255)},
                        {40, 960, qRgb(255, 255, 255)}, {950, 500, qRgb(98, 127, 250)},
                        {550, 500, qRgb(51, 231, 101)}, {350, 500, qRgb(255, 115, 50)}};

void verifier_sondes(const QImage& image, const char* quoi) {
  // Probe positions are used directly as pixel positions, which holds only for an image 1000 wide.
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_EQ(image.width(), 1000) << quoi;
  for (const auto& s : sondes)
    EXPECT_TRUE(proche(image.pixel(s.x, s.y), s.couleur))
        << quoi << " at " << s.x << "," << s.y << ": " << std::hex << image.pixel(s.x, s.y);
}


TEST(MemesMarques, ScreenPngAndEmfPutTheMarksInTheSamePlaces) {
  const TraiteCanvas scene = test::dessiner_scene;
  verifier_sondes(rendre_image(scene, 'E', 1000, 1000), "screen");
  const std::string png = rendre(TypeImage::png, scene, 'F', 1000, 1000);
  verifier_sondes(QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG"), "png");

  const std::string lecteur = test::programme_trouve("emf2svg-conv");
  // The skip comes after the screen and PNG probes, so those are checked even on a machine without
  // the converter.
  if (lecteur.empty()) GTEST_SKIP() << "emf2svg-conv absent";
  test::DossierTemporaire d;
  ASSERT_TRUE(enregistrer_image(d / "scene.emf", TypeImage::emf, scene, 'F', 1000, 1000));
  ASSERT_EQ(test::executer({lecteur, "-i", (d / "scene.emf").string(), "-o", (d / "scene.svg").string()}), 0);
  // The EMF is not rasterised directly: the outside converter turns it into SVG, and that SVG is
  // drawn at the probe size.
  verifier_sondes(test::rasteriser_svg(test::contenu(d / "scene.svg"), 1000, 1000), "emf");
}

TEST(TypesFichier, EmfReadBackHasTheLegendTextsAndTheFills) {
  const std::string lecteur = test::programme_trouve("emf2svg-conv");
  if (lecteur.empty()) GTEST_SKIP() << "emf2svg-conv absent";
  test::DossierTemporaire d;
  ASSERT_TRUE(enregistrer_image(d / "s.emf", TypeImage::emf, test::dessiner_scene, 'F', 1502, 1502));
  ASSERT_EQ(test::executer({lecteur, "-i", (d / "s.emf").string(), "-o", (d / "s.svg").string()}), 0);
  const std::string svg = test::contenu(d / "s.svg");
  EXPECT_NE(svg.find("Karst"), std::string::npos);
  EXPECT_NE(svg.find("Alluvions"), std::string::npos);
  // Polygons: the blue square, 3 symbols and 2 legend symbols.
  EXPECT_EQ(test::occurrences(svg, std::regex("<polygon|<path")), 6) << svg;
  // The hexadecimal form of (98, 127, 250) is 62 7F FA. The match ignores case because the
  // converter chooses how it writes the digits.
  EXPECT_GE(test::occurrences(svg, std::regex("fill=\"#627FFA\"", std::regex::icase)), 2);
}

TEST(TypesFichier, WmfReadBackHasTheLegendTextsAndTheFills) {
  const std::string lecteur = test::programme_trouve("wmf2svg");
  if (lecteur.empty()) GTEST_SKIP() << "wmf2svg absent";
  test::DossierTemporaire d;
  ASSERT_TRUE(enregistrer_image(d / "s.wmf", TypeImage::wmf, test::dessiner_scene, 'F', 1502, 1502));
  ASSERT_EQ(test::executer({lecteur, "-o", (d / "s.svg").string(), (d / "s.wmf").string()}), 0);
  const std::string svg = test::contenu(d / "s.svg");
  EXPECT_NE(svg.find("Karst"), std::string::npos);
  EXPECT_NE(svg.find("Alluvions"), std::string::npos);
  EXPECT_EQ(test::occurrences(svg, std::regex("<polygon")), 6) << svg;
  // The reader names colours by the nearest name: group 4's fill (98, 127, 250) is
  // "cornflowerblue", on the diagram and in the legend.
  EXPECT_EQ(test::occurrences(svg, std::regex("fill:cornflowerblue")), 2);
  // The word boundary keeps longer colour names that begin with "red" from being counted.
  EXPECT_EQ(test::occurrences(svg, std::regex("fill:red\\b")), 1);
}

TEST(TypesFichier, JpegIsQualityHundredWithoutChromaSubsampling) {
  const std::string identify = test::programme_trouve("identify");
  if (identify.empty()) GTEST_SKIP() << "identify absent";
  test::DossierTemporaire d;
  ASSERT_TRUE(enregistrer_image(d / "s.jpg", TypeImage::jpg, test::dessiner_scene, 'F', 1000, 1000));
  // The last argument names the file that receives the program's output, which is then searched as
  // text.
  ASSERT_EQ(test::executer({identify, "-verbose", (d / "s.jpg").string()}, d / "id.txt"), 0);
  const std::string id = test::contenu(d / "id.txt");
  EXPECT_NE(id.find("Quality: 100"), std::string::npos) << id;
  // A factor of 1x1 for all three components means that the colour channels are stored at the same
  // resolution as the brightness.
  EXPECT_TRUE(std::regex_search(id, std::regex("sampling-factor: 1x1,1x1,1x1"))) << id;
  EXPECT_NE(id.find("1000x1000"), std::string::npos);
  verifier_sondes(QImage((d / "s.jpg").c_str()), "jpeg");
}

TEST(TypesFichier, BmpAndPngHoldTheDrawing) {
  test::DossierTemporaire d;
  for (TypeImage t : {TypeImage::bmp, TypeImage::png}) {
    const auto f = d / (std::string("s") + extension_image(t));
    ASSERT_TRUE(enregistrer_image(f, t, test::dessiner_scene, 'F', 1000, 1000));
    QImage image(f.c_str());
    // A file that cannot be read gives a null image, without any exception, so this has to be
    // checked before pixels are probed.
    ASSERT_FALSE(image.isNull()) << f;
    verifier_sondes(image, extension_image(t));
  }
  // The first two bytes prove that the file really is a bitmap: QImage can recognise a format by
  // its content and would also read a PNG stored under this name.
  EXPECT_EQ(test::contenu(d / "s.bmp").substr(0, 2), "BM");
}

TEST(TypesFichier, SvgIsVectorWithTheTextsAndRendersTheMarks) {
  const std::string svg = rendre(TypeImage::svg, test::dessiner_scene, 'F', 1000, 1000);
  // The name can be found only if the labels are written as text; letters turned into outlines
  // would look the same but fail here.
  EXPECT_NE(svg.find("Karst"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);  // no bitmap in disguise
  verifier_sondes(test::rasteriser_svg(svg, 1000, 1000), "svg");
}

TEST(TypesFichier, PdfHoldsTheTextsAndRendersTheMarks) {
  const std::string pdftotext = test::programme_trouve("pdftotext");
  const std::string pdftoppm = test::programme_trouve("pdftoppm");
  if (pdftotext.empty() || pdftoppm.empty()) GTEST_SKIP() << "poppler absent";
  test::DossierTemporaire d;
  ASSERT_TRUE(enregistrer_image(d / "s.pdf", TypeImage::pdf, test::dessiner_scene, 'F', 1000, 1000));
  ASSERT_EQ(test::executer({pdftotext, (d / "s.pdf").string(), (d / "s.txt").string()}), 0);
  const std::string texte = test::contenu(d / "s.txt");
  EXPECT_NE(texte.find("Karst"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Alluvions"), std::string::npos);
  // With -singlefile the tool adds no page number to the output name, which is why page.png is
  // opened below.
  ASSERT_EQ(test::executer({pdftoppm, "-png", "-r", "96", "-singlefile", (d / "s.pdf").string(), (d / "page").string()}), 0);
  QImage page((d / "page.png").c_str());
  ASSERT_FALSE(page.isNull());
  // The page size in the PDF and the resolution may not give exactly 1000 pixels, so the page is
  // scaled to the width the probes require.
  verifier_sondes(page.scaled(1000, 1000), "pdf");
}

TEST(ExporterImage, SavingAsksForTheNameAndRemembersTheFolder) {
  test::DossierTemporaire d;
  test::InteractionScriptee ui;
  // The scripted answer to the save dialog carries a foreign extension; the chosen type replaces
  // it, so the file written is dessin.jpg.
  ui.fichiers.push_back({(d / "dessin.old").string()});
  const TrouverDessin trouver = seul("Piper", FormatExport::fixe);
  DiagramPage page;
  page.fixer_page(864, 864);
  // The 864 page is put aside before the page becomes 1502. The export must bring back the one put
  // aside, so PageWidth is 864 afterwards and not 1502.
  page.mettre_de_cote();
  page.fixer_page(1502, 1502);
  MessageCatalogue messages;
  ParameterFile parametres(d / "~ionaris.~prm");
  ContexteExport c{trouver, &page, &ui, &messages, &parametres, {}};
  const ResultatExport r = exporter_image(c, "Piper", 'F', "100", TypeImage::jpg);
  EXPECT_TRUE(r.fait);
  EXPECT_EQ(r.fichier, d / "dessin.jpg");
  EXPECT_TRUE(std::filesystem::exists(d / "dessin.jpg"));
  EXPECT_EQ(r.etiquette1, messages.message(717));
  EXPECT_EQ(r.etiquette2, (d / "dessin.jpg").string());
  // The folder is remembered, without the file name.
  EXPECT_EQ(parametres.lire_parametre("rep_image", ""), d.chemin().string());
  EXPECT_EQ(page.PageWidth, 864);  // restored
  EXPECT_EQ(r.apercu.width(), 1502);
  ASSERT_FALSE(ui.questions.empty());
}

TEST(ExporterImage, CancelUnknownNameAndClipboard) {
  test::InteractionScriptee ui;
  const TrouverDessin trouver = seul("Stiff", FormatExport::derniere_page);
  DiagramPage page;
  MessageCatalogue messages;
  RenduPressePapier recu;
  // There is no parameter file here, so the export has to work with a null pointer. The callback
  // stores what would go to the clipboard in recu, which must outlive the context.
  ContexteExport c{trouver, &page, &ui, &messages, nullptr, [&](const RenduPressePapier& r) { recu = r; }};
  // Cancelled save dialog: nothing written, not done.
  EXPECT_FALSE(exporter_image(c, "Stiff", 'F', "100", TypeImage::emf).fait);
  // Unknown name: the message, an empty drawing.
  exporter_image(c, "Durov", 'E', "100", TypeImage::emf);
  EXPECT_TRUE(ui.a_dit("La fiche <Durov> n'existe pas !"));
  // Clipboard: the same drawing as PNG, SVG and EMF.
  const ResultatExport r = exporter_image(c, "Stiff", 'C', "40", TypeImage::emf);
  EXPECT_TRUE(r.fait);
  EXPECT_EQ(r.etiquette1, messages.message(638));
  // The first byte of the PNG signature is not a letter, so the comparison starts at the second.
  EXPECT_EQ(recu.png.substr(1, 3), "PNG");
  EXPECT_NE(recu.svg.find("Karst"), std::string::npos);
  // The EMF header holds its signature at byte 40, and the leading blank is part of it.
  EXPECT_EQ(recu.emf.substr(40, 4), std::string(" EMF"));
  // Dividing 39720 by 720 drops a remainder of 120, so even a square last page comes out slightly
  // narrower than the fixed size.
  EXPECT_EQ(recu.image.width(), taille_export(FormatExport::derniere_page, 40, page).largeur);  // 39720 ÷ 720 × 720 = 39600
  EXPECT_EQ(recu.image.width(), 599);
  // A size box that is no integer stops before drawing.
  EXPECT_FALSE(exporter_image(c, "Stiff", 'C', "abc", TypeImage::emf).fait);
  EXPECT_TRUE(ui.a_dit("'abc' n'est pas une valeur entière correcte"));
}

TEST(ExporterImage, ThePreviewLeavesTheLastPageAsTheWindowDrewIt) {
  // A sheet drawing keeps each page it draws on as the last one, as Stiff's does;
  // the page last shown on screen is 509 x 720.
  DiagramPage page;
  page.LastWidth = 509;
  page.LastHeight = 720;
  const TrouverDessin trouver = [&page](const std::string&) -> std::optional<DessinFiche> {
    return DessinFiche{FormatExport::derniere_page, [&page](char m, DiagramCanvas& c, int l, int h) {
                         // Drawing overwrites the last page size through the captured reference,
                         // so the export has to save and restore both values around each drawing.
                         page.LastWidth = l;
                         page.LastHeight = h;
                         test::dessiner_scene(m, c, l, h);
                         return ResultatDessin{};
                       }};
  };
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  ContexteExport c{trouver, &page, &ui, &messages, nullptr, {}};
  // The dialog's preview, then the file, then a second export: the same aspect each time.
  for (int fois = 0; fois < 3; ++fois) {
    const ResultatExport r = exporter_image(c, "Stiff", 'E', "100", TypeImage::svg);
    // If the size of an export stayed behind as the last page, the next one would compute 39720 /
    // 1502 = 26 and 26 × 1059 = 27534 instead of 27995, and the aspect would drift with each turn.
    EXPECT_EQ(r.taille, (TailleExport{27995, 1059, 1502})) << fois;
  }
  EXPECT_EQ(page.LastWidth, 509);
  EXPECT_EQ(page.LastHeight, 720);
}

}  // namespace
}  // namespace ionaris
