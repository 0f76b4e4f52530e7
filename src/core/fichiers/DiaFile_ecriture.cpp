// Writing a .dia file: sections 1 to 11, in order.

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/blocs_en_ordre.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/dia_lignes.h"
#include "core/table/Document.h"
#include "core/table/texte_virgules.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

class Redacteur {
 public:
  explicit Redacteur(size_t taille_prevue) { texte_.reserve(taille_prevue); }

  // A line break inside a cell would cut the row in two on reading: it is
  // written as a blank. The row's text is searched once, not every cell.
  void rangee(const std::vector<std::string>& cellules) {
    const size_t debut = texte_.size();
    texte_ += ecrire_texte_virgules(cellules);
    const char* p = texte_.data() + debut;
    const size_t n = texte_.size() - debut;
    if (std::memchr(p, '\n', n) || std::memchr(p, '\r', n)) {
      texte_.resize(debut);
      std::vector<std::string> copie = cellules;
      for (auto& c : copie)
        for (char& x : c)
          if (x == '\r' || x == '\n') x = ' ';
      texte_ += ecrire_texte_virgules(copie);
    }
    fin_de_ligne();
  }
  void grille(const GrilleTexte& g, int premiere = 0) {
    for (int r = premiere; r < g.nb_lignes(); ++r) rangee(g.ligne(r));
  }
  // A value line stands as it is; a line break inside would cut it in two and
  // shift every line after it, so it is written as a blank.
  void valeur(std::string_view v) {
    for (char c : v) texte_ += (c == '\r' || c == '\n') ? ' ' : c;
    fin_de_ligne();
  }
  void entier(long long n) { valeur(std::to_string(n)); }
  void terminer() { valeur("~"); }
  std::string& texte() { return texte_; }

 private:
  void fin_de_ligne() { texte_ += "\r\n"; }
  std::string texte_;
};

// Room for rows [debut, fin) of a grid, with some to spare for quotes.
size_t taille_prevue(const GrilleTexte& g, int debut, int fin) {
  size_t t = 0;
  for (int r = debut; r < fin; ++r)
    for (const auto& c : g.ligne(r)) t += c.size() + 1;
  return t + t / 16 + 64;
}

void ecrire_etiquettes(Redacteur& w, const char* entete, const TableEtiquettes& t, bool lettre) {
  w.valeur(entete);
  for (int i = 1; i <= TableEtiquettes::indice_max; ++i) {
    const EtiquetteAnalyse& e = t[i];
    if (!e.deplacee) continue;
    w.entier(i);
    w.entier(e.point_x);
    w.entier(e.point_y);
    w.entier(e.etiquette_x);
    w.entier(e.etiquette_y);
    if (lettre) w.valeur(dia::premier_caractere(e.lettre));
  }
  w.terminer();
}

template <size_t N>
void ecrire_emplacements(Redacteur& w, const std::array<Emplacement, N>& e) {
  for (size_t k = 1; k < N; ++k) {
    w.valeur(e[k].texte);
    w.entier(e[k].ligne);
  }
}

}  // namespace

// Rows of the analysis table per piece of text; the pieces are written side
// by side on several threads.
constexpr int lignes_par_morceau = 256;

std::vector<std::string> morceaux_dia(const Document& doc) {
  // 1. the analysis table, header and rows 1 to N
  const GrilleTexte& t = doc.table.grille;
  const int n = std::min(doc.table.nb_analyses, t.nb_lignes() - 1);
  std::vector<std::string> morceaux(static_cast<size_t>(n / lignes_par_morceau + 2));
  repartir_blocs(
      {0, n + 1, lignes_par_morceau, fils_disponibles()},
      [&](int, int debut, int fin) {
        Redacteur w(taille_prevue(t, debut, fin));
        for (int r = debut; r < fin; ++r) w.rangee(t.ligne(r));
        morceaux[static_cast<size_t>(debut / lignes_par_morceau)] = std::move(w.texte());
      },
      [] { return true; });

  Redacteur w(64 * 1024);
  w.terminer();
  // 2. the group table
  w.grille(doc.groupes);
  w.terminer();
  // 3. Piper texts and style grid
  w.valeur(doc.piper_titre);
  w.valeur(doc.piper_titre2);
  w.valeur(doc.piper_cations);
  w.valeur(doc.piper_anions);
  w.grille(doc.piper_styles);
  w.terminer();
  // 4. the palette of groups 1 to 30
  for (int k = 1; k <= Document::nb_groupes; ++k) {
    w.entier(doc.palette[static_cast<size_t>(k)].fond);
    w.entier(doc.palette[static_cast<size_t>(k)].bord);
  }
  w.terminer();
  // 5. Schoeller-Berkaloff
  w.valeur(doc.schoeller_titre);
  w.grille(doc.schoeller_styles);
  ecrire_emplacements(w, doc.schoeller_emplacements);
  w.entier(doc.schoeller_nb);
  w.terminer();
  // 6. Stiff
  w.valeur(doc.stiff_titre);
  for (int c : doc.stiff_couleurs) w.entier(c);
  ecrire_emplacements(w, doc.stiff_emplacements);
  w.entier(doc.stiff_nb);
  w.terminer();
  // 7. XY style grid
  w.grille(doc.xy_styles);
  w.terminer();
  // 8. XY titles, list choices and scales
  w.valeur(doc.xy_titre_x);
  w.valeur(doc.xy_titre_y);
  w.entier(doc.xy_indice_x);
  w.entier(doc.xy_indice_y);
  w.grille(doc.xy_echelles);
  w.terminer();
  // 9. XY lines
  w.grille(doc.xy_droites);
  w.terminer();
  // 10. and 11. moved labels
  ecrire_etiquettes(w, DiaFile::entete_piper_A, doc.piper_etiquettes_A, true);
  ecrire_etiquettes(w, DiaFile::entete_piper_L, doc.piper_etiquettes_L, true);
  ecrire_etiquettes(w, DiaFile::entete_piper_C, doc.piper_etiquettes_C, true);
  ecrire_etiquettes(w, DiaFile::entete_xy, doc.xy_etiquettes, false);
  if (!doc.korjinski.empty()) {
    w.valeur(DiaFile::entete_korjinski);
    for (const std::string& l : doc.korjinski) w.valeur(l);
    w.terminer();
  }
  morceaux.back() = std::move(w.texte());
  return morceaux;
}

std::string texte_dia(const Document& doc) {
  const std::vector<std::string> morceaux = morceaux_dia(doc);
  size_t taille = 0;
  for (const std::string& m : morceaux) taille += m.size();
  std::string texte;
  texte.reserve(taille);
  for (const std::string& m : morceaux) texte += m;
  return texte;
}

std::size_t empreinte_dia(const Document& doc) {
  std::size_t h = 0;
  for (const std::string& m : morceaux_dia(doc)) h = h * 1000003u ^ std::hash<std::string>{}(m);
  return h;
}

ResultatDia DiaFile::ecrire_dia(const Document& doc, const std::filesystem::path& chemin) {
  std::string erreur;
  if (ecrire_atomique(chemin, encoder_morceaux(morceaux_dia(doc)), &erreur))
    return ResultatDia::ecrit;
  ui_.information(messages_.message(avis::non_enregistre, {chemin.string(), avis::en_langue(messages_, erreur)}));
  return ResultatDia::echec_ecriture;
}

}  // namespace ionaris
