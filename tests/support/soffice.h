#pragma once
// The office suite behind the workbook readers' conversion fallback, chosen by
// each test that can reach it: none, a stand-in of the test's own, or the real
// one (when installed), so that no result depends on what the machine has.

#include <filesystem>
#include <optional>

#include "core/Environnement.h"

namespace ionaris::test {

// No office suite: the conversion reports that LibreOffice is missing.
void sans_soffice(Environnement& env);
// The installed soffice, when there is one on PATH.
std::optional<std::filesystem::path> soffice_reel();

}  // namespace ionaris::test

// Skips the current test when LibreOffice is not installed.
#define IONARIS_EXIGER_SOFFICE()                                                            \
  do {                                                                                      \
    if (!::ionaris::test::soffice_reel())                                                   \
      GTEST_SKIP() << "LibreOffice (soffice) is not installed: the real conversion is not tried"; \
  } while (0)
