// The irrigation diagrams: their items and settings, the scales of the three
// backgrounds, and the drawing in the order the window paints it.
#include "diagrams/Graph_divers.h"

#include <cmath>

#include "diagrams/Graph_divers_dessin.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/dessin_commun.h"
#include "diagrams/emplacements_eaux.h"
#include "diagrams/palette_document.h"

namespace ionaris {

// The texts follow the order of TypeDivers, so a change to either order must be made in both.
const std::vector<std::string>& items_type_divers() {
  static const std::vector<std::string> v{"Riverside", "Wilcox log", "Wilcox"};
  return v;
}

const std::vector<std::string>& items_grandeur_sodium() {
  static const std::vector<std::string> v{"SAR = Na/SQR[(Ca+Mg)/2]", "Na% = 100 x (Na+K)/(Ca+Mg+Na+K)",
                                          "ESP = 100 x (b.SAR-a)/(1+b.SAR-a)  a=0.0126 b=0.01475"};
  return v;
}

const std::vector<std::string>& items_conductivite() {
  static const std::vector<std::string> v{"mesurée", "calculée"};
  return v;
}

const std::vector<std::string>& items_couleur_divers() {
  static const std::vector<std::string> v{"couleur", "n && b", "gris"};
  return v;
}

const std::vector<std::string>& items_etiquette_divers() {
  // Same order as EtiquetteDivers.
  static const std::vector<std::string> v{"rien", "libellé", "nom", "n°"};
  return v;
}

std::vector<Qualificatif> init_StringGrid_wilcox() {
  // Positions are axis values, not page units: on the Wilcox scale, 2620 and 97 fall at x 724, y
  // 121.
  return {{"Excellente", 209, 33}, {"Bonne", 1200, 8}, {"Admissible", 1035, 78},
          {"Médiocre", 2050, 86},  {"Mauvaise", 2620, 97}};
}

GrandeurSodium grandeur_tracee(const ReglagesDivers& r) {
  // Only this pair is replaced; ESP stays on Wilcox, and SAR on the logarithmic backgrounds.
  if (r.type == TypeDivers::wilcox && r.grandeur == GrandeurSodium::sar) return GrandeurSodium::na;
  return r.grandeur;
}

std::string reglage_divers_refuse(const ReglagesDivers& r) {
  // Only the first box at fault is named, even if several are.
  if (r.taille_titre <= 0) return "Titre";
  if (r.taille_etiquette <= 0) return "Taille";
  if (r.trait <= 0) return "Trait";
  return {};
}

ReglagesDivers reglages_divers(TypeDivers type) {
  ReglagesDivers r;
  r.type = type;
  // Wilcox starts on Na %, so grandeur_tracee has nothing to replace.
  r.grandeur = type == TypeDivers::wilcox ? GrandeurSodium::na : GrandeurSodium::sar;
  return r;
}

// --- scales ----------------------------------------------------------------------

int EchelleDivers::x(double v) const {
  // The logarithmic form needs v and x_min above 0. On Riverside, 100 gives log 5 / log 500 =
  // 0.259, so x = 381; on Wilcox, 1750 gives 550. Values outside the range are not clamped and
  // land outside the frame.
  const double t = logarithmique ? std::log10(v / x_min) / std::log10(x_max / x_min)
                                 : (v - x_min) / (x_max - x_min);
  return static_cast<int>(std::lround(t * cadre_cote)) + cadre_gauche;
}

int EchelleDivers::y(double v) const {
  // Page y grows downwards, so the height is subtracted: a SAR of 16 out of 32 gives 450.
  return cadre_bas - static_cast<int>(std::lround(v / y_max * cadre_cote));
}

EchelleDivers echelle_divers(TypeDivers type, GrandeurSodium g) {
  EchelleDivers e;
  switch (type) {
    case TypeDivers::riverside:
      e.logarithmique = true;
      e.x_min = 20;
      e.x_max = 10000;
      e.graduations_x = {20, 100, 250, 750, 2250, 5000, 10000};
      break;
    case TypeDivers::wilcox_log:
      e.logarithmique = true;
      e.x_min = 100;
      e.x_max = 5000;
      e.graduations_x = {100, 250, 750, 2250, 5000};
      break;
    case TypeDivers::wilcox:
      // The linear range 0 to 3500 comes from the defaults of EchelleDivers; only the eight
      // graduations are added.
      for (int v = 0; v <= 3500; v += 500) e.graduations_x.push_back(v);
      break;
  }
  // Percentages keep the default axis of 0 to 100. Callers pass the result of grandeur_tracee,
  // otherwise Wilcox with SAR would get an axis ending at 32.
  if (g == GrandeurSodium::sar) {
    e.y_max = 32;
    e.pas_y = 2;
    e.facteur = 1;
  }
  return e;
}

// --- point records -----------------------------------------------------------------

int point_proche_divers(const std::vector<PointDivers>& points, Point q) {
  int ligne = 0;
  long long meilleure = limite_point_divers;
  for (const PointDivers& p : points) {
    const long long dx = p.x - q.x, dy = p.y - q.y;
    const long long d = dx * dx + dy * dy;
    // The strict comparison keeps the earlier of two equally near points and excludes the limit
    // itself: offsets of 500 and 500 give 500000 and are not taken.
    if (d < meilleure) {
      meilleure = d;
      ligne = p.ligne;
    }
  }
  return ligne;
}

std::vector<PointDivers> points_divers(const ResultatDessin& r) {
  std::vector<PointDivers> v;
  v.reserve(r.points.size());
  for (const PointPlace& p : r.points) v.push_back({p.point.x, p.point.y, p.ligne});
  return v;
}

// --- the drawing -------------------------------------------------------------------

ResultatDessin dessiner_divers(const ContexteDessin& c, const ReglagesDivers& demandes, DiagramPage& page,
                               char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  ResultatDessin res;
  // Repairs go into a copy, so the caller's settings stay as they were. With label size and line
  // width both 0, the two become 25 and 2, but the message names only "Taille".
  ReglagesDivers r = demandes;
  const std::string refuse = reglage_divers_refuse(demandes);
  if (!refuse.empty()) {
    // The boxes that must be above 0 and are not drawn with their defaults.
    const ReglagesDivers defauts;
    if (r.taille_titre <= 0) r.taille_titre = defauts.taille_titre;
    if (r.taille_etiquette <= 0) r.taille_etiquette = defauts.taille_etiquette;
    if (r.trait <= 0) r.trait = defauts.trait;
    res.erreur = message_reglage_refuse(c.messages, refuse);
  }
  debut_traite_canvas(canvas, page, mode, largeur, hauteur, true, r.fonte);
  // Without a document the result holds at most the settings error.
  if (!c.doc) return res;
  const Palette palette = c.palette ? *c.palette : palette_piper(*c.doc);
  // Declared here so that the fallback table outlives the call that reads it.
  const IonTable ions_defaut;
  EtatDivers e{canvas, page, r, echelle_divers(r.type, grandeur_tracee(r)),
               contexte_groupes(*c.doc, palette, r.couleur), res, c.messages};
  // Later painting covers earlier painting, so points and legend come after the titles and
  // background.
  dessiner_titres(e);
  dessiner_fond(e);
  const EauxIrrigation eaux =
      lire_eaux_irrigation(c.doc->table, c.ions ? *c.ions : ions_defaut, r.conductivite, c.sep);
  dessiner_points_divers(e, *c.doc, eaux);
  if (r.legende) dessiner_legende_divers(e, *c.doc);
  const std::string refus = message_conductivites_refusees(eaux.refusees, r.conductivite, c.messages);
  // The first error is kept: this message becomes the error only if there is none, otherwise a new
  // information entry.
  if (!refus.empty()) (res.erreur.empty() ? res.erreur : res.informations.emplace_back()) = refus;
  return res;
}

namespace {
void completer_styles_divers(Document& doc, char) { completer_styles_vides(doc.piper_styles); }
}  // namespace

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to its unit.
const Diagramme<ReglagesDivers> diagramme_divers{nullptr, nullptr, nullptr, completer_styles_divers,
                                                 dessiner_divers, palette_piper};

}  // namespace ionaris
