// The Stiff drawing: title, the word "Stiff", then per column the frames, the scale
// and the polygons of its waters (or their outlines and legend in compact mode);
// or the graph paper instead.
#include "diagrams/Diag_stiff.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/base/MessageCatalogue.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

constexpr Couleur gris_titre{128, 128, 128};

struct EtatStiff {
  DiagramCanvas& c;
  const DiagramPage& page;
  const ReglagesStiff& r;
  const ContexteStiff& ctx;
  const Document& doc;
  const MiseEnPageStiff& m;
  ModeCouleur mode = ModeCouleur::couleur;
  Couleur couleurs[4];
};

ModeCouleur mode_de(CouleurStiff c) {
  switch (c) {
    case CouleurStiff::noir_blanc: return ModeCouleur::noir_blanc;
    case CouleurStiff::gris: return ModeCouleur::gris;
    default: return ModeCouleur::couleur;
  }
}

// A fill through the colour mode: white in black and white, its grey in "gris".
Couleur fond_selon(Couleur c, ModeCouleur m) {
  if (m == ModeCouleur::noir_blanc) return blanc;
  if (m == ModeCouleur::gris) return gris_de(c);
  return c;
}

void texte(EtatStiff& e, int x, int y, std::string_view t, char h, char v) {
  ecrire_texte(e.c, e.page, x, y, t, h, v);
}

// Text whose middle is at logical y.
void texte_centre_v(EtatStiff& e, int x, int y, std::string_view t, char h) {
  const int demi = e.page.mid(e.c.hauteur_texte(t)) / 2;
  texte(e, x, y - demi, t, h, 't');
}

std::string nombre_court(double v, char sep) {
  char b[32];
  std::snprintf(b, sizeof b, "%.10g", std::abs(v));
  std::string s(b);
  for (char& ch : s)
    if (ch == '.') ch = sep;
  return s;
}

void cadre_et_echelle(EtatStiff& e, const ColonneStiff& col) {
  DiagramCanvas& c = e.c;
  const DiagramPage& p = e.page;
  const int xc = col.axe(), wd = col.largeur;
  const double k = e.r.max;
  c.fonte().hauteur = p.dim(e.r.taille_ions);
  c.fonte().gras = false;
  c.fonte().couleur = e.couleurs[2];
  for (int y : {col.haut, col.bas}) {
    const char v = y == col.haut ? 'h' : 't';
    texte(e, col.xl - 15, y, "Meq/L", 'g', v);
    texte(e, col.xl + wd + 15, y, "Meq/L", 'd', v);
  }
  if (!e.r.transparent) {
    c.brosse() = Brosse{blanc, StyleBrosse::plein};
    const int x = echelle_stiff(k, wd, k);
    c.remplir_rectangle({p.dim(xc - x), p.dim(col.haut), p.dim(xc + x), p.dim(col.bas)});
  }
  c.plume() = Plume{e.couleurs[2], 1, StylePlume::plein, ModePlume::masque};
  for (int y : {col.haut, col.bas}) c.ligne({p.dim(col.xl), p.dim(y)}, {p.dim(col.xl + wd), p.dim(y)});
  for (int i = 0;; ++i) {
    const double v = i * e.r.pas;
    if (v > k * (1 + 1e-9)) break;
    const int x = echelle_stiff(v, wd, k);
    c.plume().epaisseur = i == 0 ? p.dim(2) : 1;
    const std::string n = nombre_court(v, e.ctx.sep);
    for (int cote : {-1, 1}) {
      // The axis once: both sides of 0 are the same line.
      if (i == 0 && cote > 0) continue;
      c.ligne({p.dim(xc + cote * x), p.dim(col.haut)}, {p.dim(xc + cote * x), p.dim(col.bas)});
      texte(e, xc + cote * x, col.haut, n, 'c', 'h');
      texte(e, xc + cote * x, col.bas, n, 'c', 't');
    }
  }
}

void noms_ions(EtatStiff& e, const ColonneStiff& col, int y) {
  const int d = e.m.niveaux;
  e.c.fonte().hauteur = e.page.dim(e.r.taille_ions);
  e.c.fonte().gras = false;
  e.c.fonte().couleur = e.couleurs[2];
  const char* gauche[3] = {"Na+K", "Ca", "Mg"};
  const char* droite[3] = {"Cl", "HCO3+CO3", "SO4+NO3"};
  for (int i = 0; i < 3; ++i) {
    texte_centre_v(e, col.xl - 6, y + (i + 1) * d, gauche[i], 'g');
    texte_centre_v(e, col.xl + col.largeur + 6, y + (i + 1) * d, droite[i], 'd');
  }
}

std::vector<Point> en_device(const DiagramPage& p, const std::array<Point, 6>& s) {
  std::vector<Point> v;
  for (const Point& x : s) v.push_back({p.dim(x.x), p.dim(x.y)});
  return v;
}

}  // namespace

void ranger_eaux_stiff(Document& doc, char sep) {
  const EmplacementsEaux em = lire_emplacements(doc.table, "Stiff", nb_eaux_stiff, sep);
  ranger_emplacements(em, doc.stiff_emplacements);
  doc.stiff_nb = em.nb_occupes;
}

ResultatStiff DiagStiff::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  ResultatStiff res;
  const ReglagesStiff& r =
      reglages_gardes(reglages, valides_, reglage_stiff_refuse(reglages), ctx_.messages, res.erreur);
  page_.LastWidth = largeur;
  page_.LastHeight = hauteur;
  debut_traite_canvas(canvas, page_, mode, largeur, hauteur, !r.transparent && !r.que_polygones,
                      r.fonte);
  if (r.grilles) {
    const double echelle = mode == mode_imprimante ? std::max(r.f_mul, 1.0) / std::max(r.f_div, 1.0) : 1.0;
    for (const TraitGrille& t : traits_grille(r.grille, r.interligne, page_, echelle)) {
      canvas.plume() = Plume{t.gras ? r.couleur_gras : r.couleur_grille,
                             t.gras ? 2 * r.epaisseur_grille : r.epaisseur_grille, StylePlume::plein,
                             ModePlume::copie};
      canvas.ligne(t.a, t.b);
    }
    return res;
  }
  if (!ctx_.doc) return res;
  const Document& doc = *ctx_.doc;
  const EmplacementsEaux em = lire_emplacements(doc.table, "Stiff", nb_eaux_stiff, ctx_.sep);
  res.aucune_eau = em.nb_occupes == 0 && doc.table.nb_analyses > 0;
  const std::vector<int> lignes = lignes_par_bande(em);
  const int n = static_cast<int>(lignes.size());

  const MiseEnPageStiff m = mise_en_page_stiff(page_.mid(hauteur), n, r);
  EtatStiff e{canvas, page_, r, ctx_, doc, m, mode_de(r.couleur), {}};
  for (int i = 0; i < 4; ++i)
    e.couleurs[i] = couleur_texte(Couleur::depuis_entier(doc.stiff_couleurs[static_cast<size_t>(i)]), e.mode);
  const int t0 = m.colonnes.empty() ? 0 : m.colonnes.front().haut;
  const bool textes = !r.que_polygones;

  if (r.titre && textes) {
    canvas.fonte().hauteur = page_.dim(r.taille_titre);
    canvas.fonte().gras = r.gras;
    canvas.fonte().couleur = noir;
    canvas.brosse().style = StyleBrosse::vide;
    canvas.texte_rect({10, page_.dim(t0 - m.marge), page_.dim(950), page_.dim(t0 - m.marge + r.taille_titre)},
                      doc.stiff_titre, r.alignement);
  }
  if (r.mot_stiff && textes) {
    canvas.fonte().hauteur = page_.dim(32);
    canvas.fonte().gras = true;
    canvas.fonte().couleur = couleur_texte(gris_titre, e.mode);
    texte(e, 30, t0, "Stiff", 'd', 'h');
  }

  IonTable ions_defaut;
  const ColonnesStiff col_ions = colonnes_stiff(doc.table, ctx_.ions ? *ctx_.ions : ions_defaut);
  const Palette palette = ctx_.palette ? *ctx_.palette : palette_defaut();
  const ContexteGroupes groupes{&doc.groupes, &palette, ModeCouleur::couleur};
  const int col_groupe = doc.table.indice_colonne_silencieux("Groupe");
  const int col_nom = colonne_texte_eau(doc.table, r.afficher);
  int legendes_hors_page = 0;
  for (size_t ci = 0; ci < m.colonnes.size(); ++ci) {
    const ColonneStiff& col = m.colonnes[ci];
    if (textes) cadre_et_echelle(e, col);
    for (int j = 1; j <= col.nb; ++j) {
      const int y = haut_bande(m, col, j, r.compact);
      if (textes && (!r.compact || j == 1)) noms_ions(e, col, y);
      const int ligne = lignes[static_cast<size_t>(col.premiere_bande + j - 1)];
      const ValeursStiff v = valeurs_stiff(doc.table, col_ions, ligne, ctx_.sep);
      res.lue = std::max(res.lue, v.plus_grande());
      ++res.eaux;
      const std::string nom = texte_eau(doc.table, col_nom, ligne);
      const std::string groupe = col_groupe >= 0 ? doc.table.cellule(col_groupe, ligne) : std::string();
      const Couleur fond_groupe = groupes.couleurs(groupe).fond;
      if (textes && !r.compact) {
        canvas.fonte().hauteur = page_.dim(r.taille_noms);
        canvas.fonte().gras = true;
        canvas.fonte().couleur = e.couleurs[3];
        texte_centre_v(e, col.xl - 30, y + 2 * m.niveaux, nom, 'g');
      }
      const auto sommets = en_device(page_, sommets_stiff(y, m.niveaux, col.xl, col.largeur, r.max, v));
      if (!r.compact) {
        const Couleur fond = r.couleur == CouleurStiff::groupe
                                 ? fond_groupe
                                 : fond_selon(Couleur::depuis_entier(doc.stiff_couleurs[1]), e.mode);
        canvas.brosse() = Brosse{fond, StyleBrosse::plein};
        canvas.plume() = Plume{e.couleurs[0], page_.dim(2), StylePlume::plein,
                               r.transparent ? ModePlume::masque : ModePlume::copie};
        canvas.polygone(sommets);
        continue;
      }
      const Couleur trait = couleur_texte(fond_groupe, e.mode);
      canvas.brosse() = Brosse{blanc, StyleBrosse::vide};
      canvas.plume() = Plume{trait, page_.dim(r.epaisseur_compact), StylePlume::plein,
                             r.transparent ? ModePlume::masque : ModePlume::copie};
      canvas.polygone(sommets);
      if (!textes) continue;
      const int rang = (m.colonnes.size() == 1 ? n : n / 2) - j + 2;
      const int yl = col.haut - r.interligne_noms * rang;
      if (yl - 10 - r.interligne_noms < 0) {
        ++legendes_hors_page;
        continue;
      }
      const int x0 = col.xl - 30 + (m.colonnes.size() == 1 ? 200 : 100);
      canvas.plume() = Plume{trait, page_.dim(r.epaisseur_compact), StylePlume::plein, ModePlume::copie};
      canvas.ligne({page_.dim(x0), page_.dim(yl - 10)}, {page_.dim(x0 + 60), page_.dim(yl - 10)});
      canvas.fonte().hauteur = page_.dim(r.taille_noms);
      canvas.fonte().gras = true;
      canvas.fonte().couleur = trait;
      texte(e, x0 + 60, yl, " " + nom, 'd', 'h');
    }
  }
  res.laissees = m.laissees + legendes_hors_page;
  if (res.laissees > 0 && res.erreur.empty()) res.erreur = message_laissees(ctx_.messages, res.laissees);
  return res;
}

}  // namespace ionaris
