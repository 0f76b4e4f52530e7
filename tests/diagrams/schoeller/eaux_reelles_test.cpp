// Two published groundwaters: their meq/L worked out by hand must put every point
// of their polylines where the logarithmic scales say, within one logical unit.

#include <gtest/gtest.h>

#include <cmath>

#include "../eaux/eaux_aide.h"
#include "diagrams/Diag_schoeller.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

TEST(SchoellerEauxReelles, EveryPointLandsOnItsHandComputedHeight) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  Document doc = document_vide();
  const auto analyses = ajouter_eaux_reelles(doc, "Schoeller", 7, 1);
  ASSERT_EQ(analyses.size(), 2u);
  const IonTable ions;
  DiagramPage page;
  DiagSchoeller diag(ContexteSchoeller{&doc, &ions, nullptr, '.'}, page);
  RecordingCanvas canvas;
  const int cote = 1500;  // 1.5 device units per logical unit
  diag.traite_canvas('E', canvas, cote, cote);

  const double m = 0.001, M = 300;
  const int x_echelles[7] = {140, 220, 300, 380, 460, 540, 620};
  for (size_t i = 0; i < analyses.size(); ++i) {
    const AnalyseReelle& a = analyses[i];
    const MeqMain q = meq_a_la_main(a);
    // Single ions on their mg/L scales (factor e of each scale), sums in meq/L.
    const double sur_echelle[7] = {a.ca / (40.1 / 2), a.mg / (24.3 / 2), q.na + q.k, a.cl / 35.5,
                                   a.so4 / (96.1 / 2), q.hco3, a.no3 / 62};
    const TraceEau& t = diag.trace(static_cast<int>(7 + i));
    for (int e = 0; e < 7; ++e) {
      ASSERT_TRUE(t.points[static_cast<size_t>(e)]) << i << " " << e;
      const Point p = *t.points[static_cast<size_t>(e)];
      const double y = 980 - std::log10(sur_echelle[e] / m) / std::log10(M / m) * 861;
      EXPECT_NEAR(p.y / 1.5, y, 1.0) << "water " << i << " scale " << e;
      EXPECT_NEAR(p.x / 1.5, x_echelles[e], 1.0);
    }
    // The legend line of the slot.
    const int y_legende = 200 + 30 * static_cast<int>(7 + i);
    bool legende = false;
    for (const Trace* tr : canvas.de_genre(GenreTrace::texte))
      if (tr->texte == " eau" + std::to_string(i + 1))
        legende = std::abs(tr->points[0].y / 1.5 - y_legende) <= 1 && std::abs(tr->points[0].x / 1.5 - 760) <= 1;
    EXPECT_TRUE(legende) << i;
  }
}

}  // namespace
}  // namespace ionaris::test
