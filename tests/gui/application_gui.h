#pragma once
// One QApplication for a GUI test program, made before the first test and
// destroyed after the last, before the library's own statics go.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace ionaris::test {

class EnvironnementWidgets : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char nom[] = "test";
    static char* argv[] = {nom, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

inline const bool environnement_widgets_inscrit =
    (::testing::AddGlobalTestEnvironment(new EnvironnementWidgets), true);

inline QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace ionaris::test
