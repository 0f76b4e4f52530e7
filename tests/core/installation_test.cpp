// What an installation gives the desktop: launcher, .dia file type, icon and
// software-centre description, installed from the build whatever its options.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

// The shell's own lookup decides, and its exit status is 0 only when the program is found. The
// name is pasted into the command as it stands, so pass a bare program name.
bool programme_present(const std::string& nom) {
  return std::system(("command -v " + nom + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Installation, FichiersDuBureauToujoursInstalles) {
  if (!programme_present("cmake")) GTEST_SKIP() << "cmake is not on PATH";
  test::DossierTemporaire prefixe;
  // Installs only the desktop component, into a temporary prefix that leaves the system alone.
  // Error output is not redirected, so the reason for a failed install shows in the test log.
  const std::string commande = "cmake --install '" + std::string(IONARIS_BINARY_DIR) +
                               "' --component desktop --prefix '" + prefixe.chemin().string() +
                               "' >/dev/null";
  ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
  const fs::path share = prefixe / "share";
  const fs::path attendus[] = {share / "applications/org.ionaris.Ionaris.desktop",
                               share / "mime/packages/ionaris-dia.xml",
                               share / "icons/hicolor/scalable/apps/ionaris.svg",
                               share / "metainfo/org.ionaris.Ionaris.metainfo.xml"};
  for (const auto& f : attendus) EXPECT_TRUE(fs::is_regular_file(f)) << f;

  const std::string lanceur = test::lire_octets(attendus[0]);
  // The line breaks on both sides make this match a whole line, so a longer icon name would fail.
  EXPECT_NE(lanceur.find("\nIcon=ionaris\n"), std::string::npos);
  EXPECT_NE(lanceur.find("\nMimeType=application/x-ionaris-dia;\n"), std::string::npos);
  EXPECT_NE(test::lire_octets(attendus[2]).find("<svg"), std::string::npos);

  // The checks above have already run by now; only the validation is skipped.
  if (!programme_present("appstreamcli")) GTEST_SKIP() << "appstreamcli is not installed";
  // --no-net keeps the result independent of network access.
  const std::string valider = "appstreamcli validate --no-net '" + attendus[3].string() + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(valider.c_str()), 0) << valider;
  // Returns without a skip, so the test still counts as passed when this last tool is absent.
  if (!programme_present("desktop-file-validate")) return;
  EXPECT_EQ(std::system(("desktop-file-validate '" + attendus[0].string() + "'").c_str()), 0);
}

}  // namespace
}  // namespace ionaris
