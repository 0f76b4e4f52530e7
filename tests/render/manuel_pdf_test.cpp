// The manuals set as PDF: pages numbered, every section of the Markdown in the text.
#include "render/manuel_pdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "render/application_test.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

// The tests obtain a PDF, either set from Markdown on the spot or already built, have pdftotext
// extract its text and search that text for the expected passages. The shell command's standard
// output is collected into a string, on which both tests depend. Without pdftotext the text checks
// are skipped, though the first test has by then checked the file's signature.
std::string sortie_de(const std::string& commande) {
  std::string r;
  // The pointer closes the pipe with pclose on each way out. The exit status is not kept, so a
  // failed command shows only through missing output.
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(commande.c_str(), "r"), pclose);
  if (!p) return r;
  char tampon[4096];
  while (size_t n = fread(tampon, 1, sizeof tampon, p.get())) r.append(tampon, n);
  return r;
}

bool pdftotext_present() { return !sortie_de("command -v pdftotext").empty(); }

TEST(ManuelPdf, LesTitresEtLesNumerosDePage) {
  test::DossierTemporaire d;
  std::string md = "# Essai\n\n## Premier chapitre\n\nUn texte accentué : é è à.\n\n";
  // The filler makes the text run over several pages, which the form feed searched for below
  // depends on.
  for (int i = 0; i < 200; ++i) md += "Une ligne de remplissage numéro " + std::to_string(i) + ".\n\n";
  md += "## Dernier chapitre\n\nFin.\n";
  const fs::path pdf = d / "m.pdf";
  QString erreur;
  ASSERT_TRUE(ecrire_manuel_pdf(QString::fromStdString(md), "Essai", QString::fromStdString(pdf.string()), &erreur))
      << erreur.toStdString();
  std::ifstream f(pdf, std::ios::binary);
  std::string debut(5, '\0');
  f.read(debut.data(), 5);
  EXPECT_EQ(debut, "%PDF-");
  if (!pdftotext_present()) GTEST_SKIP() << "pdftotext (poppler-utils) absent: the text is not checked";
  // The final dash sends the text to standard output, where sortie_de can collect it.
  const std::string texte = sortie_de("pdftotext '" + pdf.string() + "' -");
  for (const char* morceau : {"Premier chapitre", "accentué : é è à", "Dernier chapitre", "— 1 /"})
    EXPECT_NE(texte.find(morceau), std::string::npos) << morceau;
  EXPECT_NE(texte.find("\f"), std::string::npos) << "several pages";
  // The folder does not exist, so the writer must report failure by its return value, here without
  // an error string.
  EXPECT_FALSE(ecrire_manuel_pdf("x", "x", QString::fromStdString((d / "absent" / "m.pdf").string())));
}

// The shipped manuals, made by the build: every chapter is there.
TEST(ManuelPdf, LesManuelsConstruits) {
  if (!pdftotext_present()) GTEST_SKIP() << "pdftotext (poppler-utils) absent";
  const fs::path rep = fs::path(IONARIS_BINARY_DIR) / "data";
  for (const char* nom : {"Manuel_IONARIS", "Manuel_IONARIS.en"}) {
    const fs::path pdf = rep / (std::string(nom) + ".pdf");
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const std::string texte = sortie_de("pdftotext '" + pdf.string() + "' -");
    std::ifstream md(fs::path(IONARIS_SOURCE_DATA_DIR) / "manuel" / (std::string(nom) + ".md"));
    std::string ligne;
    int titres = 0;
    while (std::getline(md, ligne))
      if (ligne.rfind("## ", 0) == 0) {
        ++titres;
        EXPECT_NE(texte.find(ligne.substr(3)), std::string::npos) << nom << ": " << ligne;
      }
    // An unreadable Markdown file yields no lines, and the loop would then pass without checking
    // anything.
    EXPECT_GT(titres, 0);
  }
}

}  // namespace
}  // namespace ionaris
