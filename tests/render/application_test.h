#pragma once
// One QGuiApplication for a render test program, offscreen, made before the first
// test needs fonts.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace ionaris::test {

class EnvironnementQt : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

inline const bool environnement_qt_inscrit =
    (::testing::AddGlobalTestEnvironment(new EnvironnementQt), true);

}  // namespace ionaris::test
