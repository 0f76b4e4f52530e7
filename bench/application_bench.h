#pragma once
// A Qt application on the offscreen platform, for the benchmarks that draw text.

#include <QGuiApplication>
#include <memory>

namespace ionaris::bench {

struct Application {
  int argc = 1;
  char nom[6] = "bench";
  char* argv[2] = {nom, nullptr};
  std::unique_ptr<QGuiApplication> app;
  Application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
};

}  // namespace ionaris::bench
