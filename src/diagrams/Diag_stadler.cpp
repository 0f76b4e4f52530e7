// The Stabler drawing: title, the word "Stabler", then per water its name and its
// two bars, segment after segment.
#include "diagrams/Diag_stadler.h"

#include <algorithm>
#include <cmath>

#include "diagrams/Diag_stiff.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {
constexpr Couleur gris_mot{128, 128, 128};
// Cations and anions as the shares take them (the tie order), and where each goes.
constexpr std::array<int, 5> ordre_cations{st_ca, st_mg, st_na, st_k, st_h3o};
constexpr std::array<int, 5> ordre_anions{st_cl, st_alcalinite, st_so4, st_no3, st_oh};
}  // namespace

const char* nom_ion_stabler(int ion) {
  static const char* const noms[nb_ions_stabler] = {"Ca", "Mg", "K", "Na", "H+",
                                                    "Alcalinité", "SO4", "NO3", "Cl", "OH-"};
  return ion >= 0 && ion < nb_ions_stabler ? noms[ion] : "";
}

const std::array<CouleursSegment, nb_ions_stabler>& couleurs_stabler_defaut() {
  static const std::array<CouleursSegment, nb_ions_stabler> c{{
      {{0, 128, 0}, noir},        // Ca green
      {{128, 128, 0}, noir},      // Mg olive
      {{128, 0, 128}, noir},      // K purple
      {{255, 255, 0}, noir},      // Na yellow
      {{255, 0, 0}, noir},        // H+ red
      {{255, 0, 255}, noir},      // alkalinity fuchsia
      {{0, 255, 255}, noir},      // SO4 aqua
      {{0, 255, 0}, noir},        // NO3 lime
      {{0, 128, 128}, noir},      // Cl teal
      {{0, 0, 128}, blanc},       // OH- navy
  }};
  return c;
}

std::string reglage_stabler_refuse(const ReglagesStabler& r) {
  if (r.pas <= 0) return "Hauteur d'un élément";
  if (r.taille_noms <= 0) return "Taille";
  if (r.taille_titre <= 0) return "Titre";
  return {};
}

std::array<int, 5> parts_stabler(const std::array<double, 5>& meq, const std::array<int, 5>& ordre) {
  std::array<int, 5> p{};
  double s = 0;
  for (double v : meq) s += v;
  if (s <= 0.00001) return p;
  for (size_t i = 0; i < 5; ++i) p[i] = static_cast<int>(std::nearbyint(meq[i] / s * 100));
  // The largest, the first in `ordre` among equals, makes the sum 100.
  size_t grand = static_cast<size_t>(ordre[0]);
  for (int i : ordre)
    if (p[static_cast<size_t>(i)] > p[grand]) grand = static_cast<size_t>(i);
  int autres = 0;
  for (size_t i = 0; i < 5; ++i)
    if (i != grand) autres += p[i];
  p[grand] = 100 - autres;
  return p;
}

ColonnesStabler colonnes_stabler(const AnalysisTable& t, const IonTable& ions, const std::string& alcalinite) {
  ColonnesStabler c;
  const char* noms[nb_ions_stabler] = {"Ca", "Mg", "K", "Na", "H3O+", "", "SO4", "NO3", "Cl", "OH-"};
  for (int i = 0; i < nb_ions_stabler; ++i)
    c.ions[static_cast<size_t>(i)] = colonne_ion(t, ions, i == st_alcalinite ? alcalinite.c_str() : noms[i]);
  return c;
}

std::array<double, nb_ions_stabler> meq_stabler(const AnalysisTable& t, const ColonnesStabler& c, int l, char sep) {
  std::array<double, nb_ions_stabler> v{};
  for (size_t i = 0; i < v.size(); ++i) v[i] = meq_l(t, c.ions[i], l, sep);
  return v;
}

std::array<int, nb_ions_stabler> parts_eau(const std::array<double, nb_ions_stabler>& meq) {
  std::array<int, nb_ions_stabler> parts{};
  for (const auto* ordre : {&ordre_cations, &ordre_anions}) {
    // The five values indexed by their place in the tie order.
    std::array<double, 5> v{};
    for (size_t i = 0; i < 5; ++i) v[i] = meq[static_cast<size_t>((*ordre)[i])];
    const auto p = parts_stabler(v, {0, 1, 2, 3, 4});
    for (size_t i = 0; i < 5; ++i) parts[static_cast<size_t>((*ordre)[i])] = p[i];
  }
  return parts;
}

MiseEnPageStabler mise_en_page_stabler(int hauteur, int n, int pas) {
  MiseEnPageStabler m;
  const ColonnesBandes b = repartir_bandes(hauteur, pas, n);
  m.laissees = b.laissees;
  if (b.nb_colonnes == 1) {
    m.colonnes.push_back({350, 300, b.premiere, 0});
  } else {
    m.colonnes.push_back({170, 240, b.premiere, 0});
    m.colonnes.push_back({670, 240, b.seconde, b.premiere});
  }
  m.haut = (hauteur - b.premiere * pas) / 2;
  return m;
}

SegmentStabler segment_position(int x, int haut, int bas, int largeur_barre, int part, int largeur_texte,
                                int fin_precedente, bool exterieur, bool cations) {
  SegmentStabler s;
  s.x = x;
  s.haut = haut;
  s.bas = bas;
  s.largeur = largeur_barre * part / 100;
  s.x_texte = std::max({x + s.largeur / 2 - largeur_texte / 2, x, fin_precedente});
  if (!exterieur) {
    s.y_texte = haut + 5;
    s.dessous = true;
  } else if (cations) {
    s.y_texte = haut;
    s.dessous = false;
  } else {
    s.y_texte = haut + 20;
    s.dessous = true;
  }
  return s;
}

void DiagStabler::segment_stabler(DiagramCanvas& c, int& x, int haut, int bas, int largeur_barre, int part,
                                  const CouleursSegment& couleurs, const std::string& nom, int& fin, bool cations) {
  const ReglagesStabler& r = valides_;
  c.fonte().hauteur = page_.dim(15);
  c.fonte().gras = false;
  const int largeur_texte = page_.mid(c.largeur_texte(nom));
  const SegmentStabler s =
      segment_position(x, haut, bas, largeur_barre, part, largeur_texte, fin, r.exterieur, cations);
  if (part > 0) {
    c.brosse() = Brosse{couleurs.fond, StyleBrosse::plein};
    c.remplir_rectangle({page_.dim(s.x), page_.dim(s.haut), page_.dim(s.x + s.largeur), page_.dim(s.bas)});
    c.brosse().style = StyleBrosse::vide;
    c.fonte().couleur = r.exterieur ? r.couleur_texte : couleurs.texte;
    ecrire_texte(c, page_, s.x_texte, s.y_texte, nom, 'd', s.dessous ? 't' : 'h');
    fin = s.x_texte + largeur_texte;
  }
  x = s.x + s.largeur;
}

ResultatStabler DiagStabler::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  ResultatStabler res;
  const ReglagesStabler& r =
      reglages_gardes(reglages, valides_, reglage_stabler_refuse(reglages), ctx_.messages, res.erreur);
  page_.LastWidth = largeur;
  page_.LastHeight = hauteur;
  debut_traite_canvas(canvas, page_, mode, largeur, hauteur, false, r.fonte);
  if (!ctx_.doc) return res;
  const Document& doc = *ctx_.doc;
  const EmplacementsEaux em = lire_emplacements(doc.table, "Stiff", nb_eaux_stiff, ctx_.sep);
  res.aucune_eau = em.nb_occupes == 0 && doc.table.nb_analyses > 0;
  const std::vector<int> lignes = lignes_par_bande(em);
  const MiseEnPageStabler m = mise_en_page_stabler(page_.mid(hauteur), static_cast<int>(lignes.size()), r.pas);

  canvas.brosse().style = StyleBrosse::vide;
  if (r.titre) {
    canvas.fonte().hauteur = page_.dim(r.taille_titre);
    canvas.fonte().gras = r.gras;
    canvas.fonte().couleur = r.couleur_texte;
    canvas.texte_rect({10, page_.dim(m.haut - 80), page_.dim(950), page_.dim(m.haut - 80 + r.taille_titre)},
                      r.texte_titre, r.alignement);
  } else {
    canvas.fonte().fixer_taille_points(12);
  }
  if (r.mot_stabler) {
    canvas.fonte().couleur = gris_mot;
    ecrire_texte(canvas, page_, 30, m.haut, "Stabler", 'd', 'h');
  }

  IonTable ions_defaut;
  const ColonnesStabler col = colonnes_stabler(doc.table, ctx_.ions ? *ctx_.ions : ions_defaut, r.colonne_alcalinite);
  const int col_nom = colonne_texte_eau(doc.table, r.afficher);
  for (const ColonneStabler& c : m.colonnes) {
    for (int j = 1; j <= c.nb; ++j) {
      const int y = m.haut + (j - 1) * r.pas;
      const int ligne = lignes[static_cast<size_t>(c.premiere_bande + j - 1)];
      ++res.eaux;
      canvas.fonte().hauteur = page_.dim(r.taille_noms);
      canvas.fonte().gras = false;
      canvas.fonte().couleur = r.couleur_texte;
      ecrire_texte(canvas, page_, c.x0, y, texte_eau(doc.table, col_nom, ligne) + " ", 'g', 't');
      const auto parts = parts_eau(meq_stabler(doc.table, col, ligne, ctx_.sep));
      for (int barre = 0; barre < 2; ++barre) {
        int x = c.x0, fin = c.x0;
        const int haut = y + 20 * barre;
        for (int i = barre * 5; i < barre * 5 + 5; ++i) {
          const std::string nom = i == st_alcalinite ? r.texte_alcalinite : nom_ion_stabler(i);
          segment_stabler(canvas, x, haut, haut + 20, c.largeur, parts[static_cast<size_t>(i)],
                          r.couleurs[static_cast<size_t>(i)], nom, fin, barre == 0);
        }
      }
    }
  }
  res.laissees = m.laissees;
  if (res.laissees > 0 && res.erreur.empty()) res.erreur = message_laissees(ctx_.messages, res.laissees);
  return res;
}

}  // namespace ionaris
