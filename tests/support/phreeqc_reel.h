#pragma once
// The real PHREEQC the test script builds into the build folder (or the one
// $IONARIS_PHREEQC names), for the tests that run it.

#include <filesystem>

namespace ionaris::test {

// Empty when there is none.
std::filesystem::path phreeqc_reel();
// The database of the shared fixtures.
std::filesystem::path base_wateq4f();

}  // namespace ionaris::test

// Skips the current test when no real PHREEQC or no database is there.
#define IONARIS_EXIGER_PHREEQC()                                                          \
  do {                                                                                    \
    if (::ionaris::test::phreeqc_reel().empty())                                          \
      GTEST_SKIP() << "no PHREEQC built (scripts/test builds it into build/phreeqc when " \
                      "../shared is present; or set IONARIS_PHREEQC)";                    \
    if (!std::filesystem::exists(::ionaris::test::base_wateq4f()))                        \
      GTEST_SKIP() << "shared fixtures absent: " << ::ionaris::test::base_wateq4f();      \
  } while (0)
