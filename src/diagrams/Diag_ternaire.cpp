// The ternary mode: zone lines, points and zone texts in the 900-unit triangle.
#include "diagrams/Diag_ternaire.h"

#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_commandes.h"

namespace ionaris {

namespace {

// Draws the contents of the ternary triangle in three layers: zone lines, then analyses, then zone
// texts, so that later layers lie over earlier ones. The description holds its numbers as text
// cells, which are converted with a fallback value at each use. With symmetry on, lines and texts
// are mirrored around x = 500 and the points are filed as anion points instead of cation ones. The
// canvas keeps its pen, brush and font between calls, so each step sets what it needs before
// drawing.
constexpr Couleur rouge{255, 0, 0};

// Empty, non-finite or huge cells (1e6 and beyond) give the default, which also keeps the cast to
// int in range. Other values are rounded to the nearest integer.
int entier(const std::string& s, int defaut) {
  const std::string t = rogner(s);
  if (t.empty()) return defaut;
  const double v = lire_nombre(t, '.');
  return std::isfinite(v) && std::abs(v) < 1e6 ? static_cast<int>(std::llround(v)) : defaut;
}

int x_vu(const EtatDessinPiper& e, int x) { return e.r.ternaire.inverse ? 1000 - x : x; }

void lignes_zones(EtatDessinPiper& e) {
  const DescriptionTernaire& d = e.r.ternaire;
  DiagramCanvas& c = e.canvas;
  const int largeur = e.page.dim(entier(d.epaisseur, 3));
  // Row 0 is skipped; data rows start at 1, as in the zone texts below.
  for (int r = 1; r < d.lignes.nb_lignes(); ++r) {
    const auto cellule = [&](int col) { return entier(d.lignes.cellule(col, r), 0); };
    const Point a{e.page.dim(x_vu(e, cellule(cl_x1))), e.page.dim(cellule(cl_y1) + e.d)};
    const Point b{e.page.dim(x_vu(e, cellule(cl_x2))), e.page.dim(cellule(cl_y2) + e.d)};
    const bool courante = e.r.panneau_zones && r == e.r.ligne_courante;
    // A thin line on a small page could scale to width 0, so at least one device unit is kept.
    c.plume() = Plume{courante ? rouge : e.r.couleur_zones, std::max(largeur, 1), StylePlume::plein,
                      ModePlume::copie};
    if (!d.tirets) {
      c.ligne(a, b);
      continue;
    }
    for (const auto& [p, q] : tirets_zone(a, b, e.page.dim(12))) c.ligne(p, q);
  }
}

void points_ternaires(EtatDessinPiper& e, const Figure& f, const ColonnesDessinPiper& col,
                      char mode, ResultatDessin& res) {
  const Document& doc = *e.ctx.doc;
  // Declared at function level because the reference below may bind to it and is used until the
  // end.
  IonTable ions_defaut;
  const IonTable& ions = e.ctx.ions ? *e.ctx.ions : ions_defaut;
  const PlacesTernaires places = places_ternaires(doc.table, e.r.ternaire, ions, e.ctx.sep);
  // Points are kept as cation-triangle points, or anion ones when mirrored, so the
  // "Piper" cell's letter shows their label.
  const char figure = e.r.ternaire.inverse ? 'A' : 'C';
  // A pointer to member, so the same choice serves both to read a row's label here and to tell
  // later users of the recorded point which table holds it.
  TableEtiquettes Document::*table =
      figure == 'A' ? &Document::piper_etiquettes_A : &Document::piper_etiquettes_C;
  CacheGroupes cache;
  std::vector<EtiquetteEnAttente> etiquettes;
  // Index 0 is not a row, hence the -1; an empty list gives -1 and the loop does not run. The
  // upper bound keeps the label index within its table.
  const int n = std::min(static_cast<int>(places.places.size()) - 1, TableEtiquettes::indice_max);
  for (int l = 1; l <= n; ++l) {
    const auto& place = places.places[static_cast<size_t>(l)];
    if (!place) continue;
    const Point p = point_triangle(f, place->p, place->q);
    // Recorded before drawing and whatever dessiner_analyse returns, so the list of points can be
    // longer than the count of drawn ones.
    e.points->push_back(PointPlace{table, l, p, figure});
    if (dessiner_analyse(e, col, cache, l, p, (doc.*table)[l], figure, etiquettes)) ++res.points_dessines;
  }
  // The labels after every point, as in the Piper figures.
  dessiner_etiquettes(e, etiquettes);
  if (mode == mode_ecran && !places.exclues.empty()) {
    const std::string debut = e.ctx.messages ? e.ctx.messages->message(msg_analyses_exclues)
                                             : "Analyses laissées hors du diagramme ternaire :";
    res.informations.push_back(message_exclues(doc.table, places.exclues, debut));
  }
}

void textes_zones(EtatDessinPiper& e) {
  const DescriptionTernaire& d = e.r.ternaire;
  const int surfaces = entier(d.nombres[2], 0);
  if (surfaces <= 1) return;
  DiagramCanvas& c = e.canvas;
  const int s = entier(d.taille, 25);
  c.fonte().hauteur = e.page.dim(s);
  const int n = std::min(surfaces, d.zones.nb_lignes() - 1);
  for (int r = 1; r <= n; ++r) {
    const std::string& px = d.zones.cellule(cz_x, r);
    // An empty x or exactly "0" means no text for this zone; a cell such as "0.0" is still drawn.
    if (est_vide(px) || rogner(px) == "0") continue;
    const std::string& texte = d.zones.cellule(cz_texte, r);
    const int x = entier(px, 0), y = entier(d.zones.cellule(cz_y, r), 0) + e.d;
    const int longueur = nombre_caracteres(texte);
    const Couleur couleur = e.r.panneau_zones && r == e.r.zone_courante ? rouge : noir;
    // Counts 12 units per character to find the mirrored left edge. Five characters at x = 200
    // span 200 to 260, so the mirrored text starts at 1000 - 200 - 60 = 740 and ends at 800.
    const int gauche = d.inverse ? 1000 - x - 12 * longueur : x;
    c.fonte().couleur = couleur;
    // The clear brush keeps the text background, and the inside of the box or ellipse below, from
    // covering lines and points.
    c.brosse().style = StyleBrosse::vide;
    c.alignement() = {};
    c.texte(e.page.dim(gauche), e.page.dim(y), texte);
    if (!e.r.encadrer && !e.r.entourer) continue;
    // The box is centred on the estimated middle of the text and its width follows the text size,
    // not its length: x = 200, five characters and size 25 give 217 to 242.
    const int g = d.inverse ? 1000 - x - 6 * longueur - s / 2 : x + 6 * longueur - s / 2 - 1;
    const int dr = d.inverse ? g + s + 1 : x + 6 * longueur + s / 2;
    const Rect boite{e.page.dim(g), e.page.dim(y), e.page.dim(dr), e.page.dim(y + s)};
    c.plume() = Plume{couleur, 1, StylePlume::plein, ModePlume::copie};
    if (e.r.encadrer) c.rectangle(boite);
    if (e.r.entourer) c.ellipse(boite);
  }
  c.fonte().couleur = noir;
}

}  // namespace

std::vector<std::pair<Point, Point>> tirets_zone(Point a, Point b, int piece) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double longueur = std::sqrt(dx * dx + dy * dy);
  // A piece of zero or less gives one piece, the whole line. Otherwise a length of 100 with pieces
  // of 12 rounds to 8, made odd as 9, and pieces 0, 2, 4, 6 and 8 are drawn.
  long long k = piece > 0 ? std::llround(longueur / piece) : 1;
  // At least 1, so a line of zero length does not divide by zero; the upper limit bounds the size
  // of the result.
  k = std::clamp<long long>(k, 1, 100000);
  if (k % 2 == 0) ++k;
  std::vector<std::pair<Point, Point>> v;
  // Each cut is measured from a, not from the previous one, so rounding does not accumulate and i
  // = k lands exactly on b.
  const auto point = [&](long long i) {
    return Point{a.x + static_cast<int>(std::lround(dx * static_cast<double>(i) / static_cast<double>(k))),
                 a.y + static_cast<int>(std::lround(dy * static_cast<double>(i) / static_cast<double>(k)))};
  };
  for (long long i = 0; i < k; i += 2) v.emplace_back(point(i), point(i + 1));
  return v;
}

void dessiner_ternaire(EtatDessinPiper& e, const Figure& f, const ColonnesDessinPiper& col,
                       char mode, ResultatDessin& res) {
  lignes_zones(e);
  points_ternaires(e, f, col, mode, res);
  textes_zones(e);
}

ReglagesPiper reglages_ternaire(const DescriptionTernaire& d) {
  ReglagesPiper r;
  r.mode = ModePiper::ternaire;
  r.ternaire = d;
  // The defaults of ReglagesPiper serve as fallback, so an empty legend cell leaves the usual
  // place and size.
  r.legende_x = entier(d.legende_x, r.legende_x);
  r.legende_y = entier(d.legende_y, r.legende_y);
  r.taille_legende = entier(d.taille_legende, r.taille_legende);
  return r;
}

}  // namespace ionaris
