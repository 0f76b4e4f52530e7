// The Korjinski drawing's waters: the three quantities of each flagged analysis,
// its group's symbol from the XY style grid, its label; the unknown groups gathered
// for one message, and the minima and maxima read.

#include <algorithm>
#include <map>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/korjinski_dessin.h"
#include "diagrams/palette_document.h"

namespace ionaris {

namespace {

// The column of the label choice, -1 for "rien".
int colonne_etiquette(const AnalysisTable& t, AfficherKorjinski a) {
  switch (a) {
    case AfficherKorjinski::rien: return -1;
    case AfficherKorjinski::libelle: return t.indice_colonne_silencieux("Libellé");
    case AfficherKorjinski::nom: return t.indice_colonne_silencieux("Nom");
    case AfficherKorjinski::numero: return t.indice_colonne_silencieux("n");
    case AfficherKorjinski::date: return t.indice_colonne_silencieux("Date");
  }
  return -1;
}

// Whether the group names a row of the group table; an empty group is the palette's entry 0.
bool groupe_connu(const GrilleTexte& groupes, const std::string& g) {
  if (g.empty()) return true;
  for (int l = 1; l < groupes.nb_lignes(); ++l)
    if (rogner(groupes.cellule(0, l)) == g) return true;
  return false;
}

// What a group draws with, found once per drawing: a table of thousands of waters
// holds a few groups.
struct DessinGroupe {
  bool connu = true;
  StyleSymbole style;
  BordFond couleurs;
};

struct Extremes {
  double mini = 100000, maxi = -100000;
  void voir(double v) { mini = std::min(mini, v), maxi = std::max(maxi, v); }
};

}  // namespace

void dessiner_eaux(Dessin& e) {
  const ContexteDessin& ctx = e.ctx;
  if (!ctx.doc) return;
  const Document& doc = *ctx.doc;
  const AnalysisTable& t = doc.table;
  const int col_k = t.indice_colonne_silencieux("Korjinski");
  const int col_g = t.indice_colonne_silencieux("Groupe");
  const IonTable ions_defaut;
  const ColonnesKorjinski c = ColonnesKorjinski::chercher(t, ctx.ions ? *ctx.ions : ions_defaut);
  // A file without colours draws with the default palette, as the Piper diagram does.
  const Palette palette = ctx.palette ? *ctx.palette : palette_piper(doc);
  const ContexteGroupes groupes = contexte_groupes(doc, palette, ModeCouleur::couleur);
  std::map<std::string, std::string> inconnus;  // group → its analyses
  std::map<std::string, DessinGroupe> par_groupe;
  auto dessin_groupe = [&](const std::string& g) -> const DessinGroupe& {
    auto it = par_groupe.find(g);
    if (it != par_groupe.end()) return it->second;
    DessinGroupe d;
    d.connu = groupe_connu(doc.groupes, g);
    const int s = ligne_style(doc.xy_styles, g);
    if (s > 0)
      if (auto lu = lire_style_symbole(doc.xy_styles, s)) d.style = *lu;
    d.style.croix = false;
    d.couleurs = groupes.couleurs(g);
    return par_groupe.emplace(g, d).first->second;
  };
  const int col_etiquette = colonne_etiquette(t, e.r.afficher);
  const int col_n = colonne_etiquette(t, AfficherKorjinski::numero);
  std::array<Extremes, 3> lus;
  e.canvas.fonte().hauteur = e.page.dim(e.r.taille_etiquettes);
  for (int l = 1; col_k >= 0 && l <= t.nb_analyses; ++l) {
    if (est_vide(t.cellule(col_k, l))) continue;
    EauKorjinski w;
    w.ligne = l;
    w.x = valeur_quantite(t, c, l, e.r.axes.x, ctx.sep);
    w.y = valeur_quantite(t, c, l, e.r.axes.y, ctx.sep);
    w.z = valeur_quantite(t, c, l, e.r.axes.z, ctx.sep);
    lus[0].voir(w.x), lus[1].voir(w.y), lus[2].voir(w.z);
    const Point logique{e.px(w.x), e.py(w.y)};
    w.p = e.ecran(logique.x, logique.y);
    const std::string g = col_g >= 0 ? rogner(t.cellule(col_g, l)) : std::string();
    const DessinGroupe& dg = dessin_groupe(g);
    if (!dg.connu) {
      std::string& liste = inconnus[g];
      liste += (liste.empty() ? "" : ", ") + (col_n >= 0 ? t.cellule(col_n, l) : std::to_string(l));
      e.res.eaux.push_back(w);
      continue;
    }
    // Off the page (a quantity of −9999 among them): nothing to draw.
    const bool sur_page = logique.x >= 0 && logique.x <= 1000 && logique.y >= 0 &&
                          logique.y <= e.page.mid(e.page.PageHeight);
    if (sur_page) {
      dessiner_symbole(e.canvas, e.page, w.p.x, w.p.y, dg.style, dg.couleurs);
      e.canvas.fonte().couleur = e.r.couleur_etiquettes;
      const std::string& texte = col_etiquette >= 0 ? t.cellule(col_etiquette, l) : std::string();
      if (!texte.empty()) {
        e.canvas.brosse().style = StyleBrosse::vide;
        e.canvas.alignement() = Alignement{AlignH::gauche, AlignV::haut};
        e.canvas.texte(w.p.x + e.page.dim(dg.style.taille) + 2, w.p.y, texte);
      }
      w.dessinee = true;
    }
    e.res.eaux.push_back(w);
  }
  for (const auto& [g, liste] : inconnus)
    e.res.messages.push_back("Groupe inconnu <" + g + "> : " + liste);
  for (size_t i = 0; i < 3; ++i) e.res.min_lu[i] = lus[i].mini, e.res.max_lu[i] = lus[i].maxi;
}


}  // namespace ionaris
