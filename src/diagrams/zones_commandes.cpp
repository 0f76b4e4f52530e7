// Detecting, colouring and assigning zones.
#include "diagrams/zones_commandes.h"

#include <algorithm>
#include <cmath>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_ternaires.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

// The catalogue given, else a bare one: the program's French texts.
const MessageCatalogue& catalogue_ou_francais(const MessageCatalogue* m) {
  static const MessageCatalogue francais;
  // The static object lives until the program ends, so the returned reference stays valid.
  return m ? *m : francais;
}

bool assez_de_zones(const DescriptionTernaire& d, Interaction& ui, const MessageCatalogue* messages) {
  if (nb_zones(d) > 1) return true;
  ui.information(catalogue_ou_francais(messages).message(avis::une_seule_zone));
  return false;
}

std::string texte(const MessageCatalogue* m, int n, const char* defaut) {
  return m ? m->message(n) : std::string(defaut);
}

void balayage_test(PeintreSurfaces* peintre) {
  if (peintre) parcourir_triangle([&](int x, int y) { peintre->marquer(x, y); });
}

// Colours each sample from the current zone table. TestZones keeps a reference to d.zones, so the
// table must not change during the scan.
void balayage_couleurs(const DescriptionTernaire& d, PeintreSurfaces* peintre) {
  if (!peintre) return;
  const TestZones test(d.lignes, d.zones);
  parcourir_triangle([&](int x, int y) {
    // With symmetry the sample is taken as seen and brought back to the unmirrored frame: 53
    // becomes 947. The zone test and the painter get the same x.
    const int xz = d.inverse ? 1000 - x : x;
    peintre->colorer(xz, y, test.zone_du_point(xz, y).groupe);
  });
}

}  // namespace

int nb_zones(const DescriptionTernaire& d) {
  const double v = lire_nombre(rogner(d.nombres[1]), '.');
  // The clamp comes before the rounding so that the result fits an int: 1e9 gives 1000000, and 2.5
  // rounds to 3. A value that is not finite counts as 0 zones, which makes the commands refuse.
  return std::isfinite(v) ? static_cast<int>(std::llround(std::clamp(v, -1.0, 1e6))) : 0;
}

int detecter_surfaces(DescriptionTernaire& d, Interaction& ui, const MessageCatalogue* messages,
                      PeintreSurfaces* peintre) {
  if (!assez_de_zones(d, ui, messages)) return -1;
  const MessageCatalogue& m = catalogue_ou_francais(messages);
  // Any answer but 'O' leaves here, before the description is touched.
  if (ui.message_choix(m.message(avis::detection_surfaces), "ON", m.message(avis::zones_perdues)) != 'O')
    return -1;
  const std::vector<DroiteZone> droites = droites_zones(d.lignes);
  ui.information(m.message(avis::decompte_surfaces, {std::to_string(droites.size())}));
  balayage_test(peintre);
  // Replaces the whole zone table, so groups and texts entered earlier are lost; this is why the
  // confirmation comes first.
  reconstruire_zones(d.zones, signatures_triangle(droites));
  // Row 0 is not a zone, hence the − 1.
  const int k = d.zones.nb_lignes() - 1;
  // The counts follow the table, so that a saved file reads every zone back.
  d.nombres[1] = d.nombres[2] = std::to_string(k);
  ui.information(m.message(avis::surfaces_detectees, {std::to_string(k)}));
  if (k > groupe_maximal)
    ui.information(texte(messages, msg_plus_de_30_surfaces,
                         "Plus de 30 surfaces élémentaires : les premières partagent le groupe 30.") +
                   " (" + std::to_string(k) + ")");
  // Must follow reconstruire_zones, as the colours are the groups of the new table.
  balayage_couleurs(d, peintre);
  ui.information(m.message(avis::fin_test_zones, {std::to_string(k)}));
  return k;
}

bool colorer_surfaces(const DescriptionTernaire& d, Interaction& ui, const MessageCatalogue* messages,
                      PeintreSurfaces* peintre) {
  if (!assez_de_zones(d, ui, messages)) return false;
  balayage_test(peintre);
  balayage_couleurs(d, peintre);
  ui.information(catalogue_ou_francais(messages).message(avis::reperer_couleurs));
  return true;
}

// Works row by row: place the analysis, find its zone, write the group, count it. The zones are
// looked up once, before the loop, and nothing is asked, so the caller must have checked the zone
// count and obtained any consent.
ResultatAffectation affecter_zones_lot(AnalysisTable& table, const DescriptionTernaire& d,
                                       const IonTable& ions, char sep) {
  ResultatAffectation r;
  r.fait = true;
  // Negative when the table has no such column: the counts are still made but no group is written.
  const int cg = table.indice_colonne_silencieux("Groupe");
  const TestZones test(d.lignes, d.zones);
  const ColonnesTernaire c = colonnes_ternaire(table, d, ions);
  for (int l = 1; l <= table.nb_analyses; ++l) {
    // No symmetry is asked for, since only p->zone is used and the zone test works in the
    // unmirrored frame.
    const std::optional<PlaceTernaire> p = place_ternaire(table, c, l, sep, false);
    if (!p) {
      r.exclues.push_back(l);
      continue;
    }
    const ZoneDuPoint z = test.zone_du_point(p->zone.x, p->zone.y);
    if (cg >= 0) table.ecrire(cg, l, z.groupe);
    // An analysis outside every zone adds to group "30" here and to rank 0 below, so par_rang
    // tells it from one in a real zone of group 30.
    ++r.par_groupe[z.groupe];
    ++r.par_rang[z.rang];
  }
  return r;
}

ResultatAffectation affecter_zones(AnalysisTable& table, const DescriptionTernaire& d,
                                   const IonTable& ions, char sep, Interaction& ui,
                                   const MessageCatalogue* messages) {
  // An empty result has fait = false, which tells a refusal from a run that placed nothing.
  if (!assez_de_zones(d, ui, messages)) return {};
  const MessageCatalogue& m = catalogue_ou_francais(messages);
  if (ui.message_choix(m.message(avis::affectation_zones), "ON", m.message(avis::zones_perdues)) != 'O')
    return {};
  ResultatAffectation r = affecter_zones_lot(table, d, ions, sep);
  const std::string exclues = message_exclues(
      table, r.exclues,
      texte(messages, msg_analyses_exclues, "Analyses laissées hors du diagramme ternaire :"));
  if (!exclues.empty()) ui.information(exclues);
  return r;
}

int rang_zone_sous(const DescriptionTernaire& d, double x, double y) {
  // Built anew at each call, so the answer follows the latest edits of the line and zone tables.
  const TestZones test(d.lignes, d.zones);
  return test.zone_du_point(d.inverse ? 1000 - x : x, y).rang;
}

// The mirror is its own inverse: 300 gives 700 and 700 gives 300, so the same call converts either
// way.
int x_non_miroir(const DescriptionTernaire& d, int x) { return d.inverse ? 1000 - x : x; }

}  // namespace ionaris
