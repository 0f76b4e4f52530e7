#include "core/commandes/phreeqc_sortie.h"

#include <string.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/base/cellules.h"

namespace ionaris {

namespace {

constexpr std::string_view solution_initiale = "Initial solution";
constexpr std::string_view fin_resume = "Beginning of batch-reaction calculations";
constexpr std::string_view distribution = "Distribution of species";
constexpr std::string_view saturation = "Saturation indices";
constexpr std::string_view tirets = "------";
constexpr size_t npos = std::string_view::npos;

// The first `motif` in t from `depuis` on, npos when none. The outputs run to
// hundreds of megabytes: the C library's search goes through them several
// times faster than a character-by-character one.
size_t chercher(std::string_view t, std::string_view motif, size_t depuis = 0) {
  if (depuis > t.size()) return npos;
  const void* p = ::memmem(t.data() + depuis, t.size() - depuis, motif.data(), motif.size());
  return p ? static_cast<size_t>(static_cast<const char*>(p) - t.data()) : npos;
}

size_t debut_ligne(std::string_view t, size_t p) {
  const size_t n = p == 0 ? npos : t.rfind('\n', p - 1);
  return n == npos ? 0 : n + 1;
}

// Index just past the line holding p (past its "\n", or the end).
size_t fin_ligne(std::string_view t, size_t p) {
  const size_t n = t.find('\n', p);
  return n == npos ? t.size() : n + 1;
}

std::string_view sans_fin_de_ligne(std::string_view l) {
  while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.remove_suffix(1);
  return l;
}

// Copies [debut, fin) of t, the lines holding "------" with the title in front.
void copier(std::string& r, std::string_view t, size_t debut, size_t fin, std::string_view titre) {
  std::string_view zone = t.substr(0, fin);
  while (debut < fin) {
    const size_t p = chercher(zone, tirets, debut);
    if (p == npos) break;
    const size_t d = debut_ligne(zone, p), f = fin_ligne(zone, p);
    r.append(zone.substr(debut, d - debut));
    r.append(titre);
    r.append(zone.substr(d, f - d));
    debut = f;
  }
  if (debut < fin) r.append(zone.substr(debut, fin - debut));
}

}  // namespace

const std::vector<std::string>& mineraux_par_defaut() {
  static const std::vector<std::string> m = {"Anhydrite",  "Aragonite",  "Calcite", "CO2(g)",
                                             "Dolomite",   "Fluorite",   "Gypsum",  "Halite",
                                             "Chalcedony", "Chrysotile", "Quartz",  "Sepiolite(d)",
                                             "Sepiolite",  "SiO2(a)",    "Talc",    "Mirabilite"};
  return m;
}

bool contient_fin_resume(std::string_view sortie) { return chercher(sortie, fin_resume) != npos; }

std::string resume_partiel(std::string_view sortie, bool premiere, bool derniere, bool* complet) {
  // Nothing after the batch reactions belongs to the summary.
  std::string_view t = sortie;
  if (derniere)
    if (size_t b = chercher(t, fin_resume); b != npos) t = t.substr(0, debut_ligne(t, b));
  if (complet) *complet = true;
  std::string r;
  r.reserve(t.size() / 2);
  size_t pos = 0;
  bool premier = premiere;
  for (;;) {
    const size_t i = chercher(t, solution_initiale, pos);
    if (i == npos) break;
    const size_t li = debut_ligne(t, i), fi = fin_ligne(t, i);
    if (premier)
      r.append(90, '_').append("\n\n");
    else
      r.append(90, '=').append("\n\n\n").append(90, '_').append("\n\n");
    premier = false;
    std::string_view titre = sans_fin_de_ligne(
        t.substr(i + solution_initiale.size(), fi - i - solution_initiale.size()));
    if (titre.size() > 255) titre = titre.substr(0, 255);
    r.append(t.substr(li, fi - li));

    const size_t d = chercher(t, distribution, fi);
    copier(r, t, fi, d == npos ? t.size() : debut_ligne(t, d), titre);
    const size_t s = d == npos ? npos : chercher(t, saturation, d);
    if (s == npos) {
      if (complet) *complet = false;
      break;
    }
    const size_t ls = debut_ligne(t, s);
    const size_t suivante = chercher(t, solution_initiale, fin_ligne(t, s));
    pos = suivante == npos ? t.size() : debut_ligne(t, suivante);
    copier(r, t, ls, pos, titre);
  }
  return r;
}

std::string resume_phreeqc(std::string_view sortie) { return resume_partiel(sortie, true, true, nullptr); }

namespace {

// All the patterns of the table searched in one pass over the summary: the
// solution header and each mineral name followed by a blank (Aho-Corasick).
class Recherche {
 public:
  explicit Recherche(const std::vector<std::string>& motifs) {
    noeuds_.emplace_back();
    for (size_t k = 0; k < motifs.size(); ++k) ajouter(motifs[k], static_cast<int>(k));
    construire();
    // The moves in one flat table of small integers, which stays in the cache.
    for (const Noeud& n : noeuds_) {
      for (int a : n.aller) aller_.push_back(static_cast<uint32_t>(a));
      trouve_.push_back(!n.sorties.empty());
    }
  }
  uint32_t suivant(uint32_t etat, unsigned char c) const { return aller_[etat * 256 + c]; }
  bool trouve(uint32_t etat) const { return trouve_[etat]; }
  const std::vector<int>& trouves(uint32_t etat) const { return noeuds_[etat].sorties; }

 private:
  struct Noeud {
    std::array<int, 256> aller;
    int repli = 0;
    std::vector<int> sorties;
    Noeud() { aller.fill(-1); }
  };

  void ajouter(const std::string& m, int id) {
    int e = 0;
    for (unsigned char c : m) {
      if (noeuds_[static_cast<size_t>(e)].aller[c] < 0) {
        noeuds_[static_cast<size_t>(e)].aller[c] = static_cast<int>(noeuds_.size());
        noeuds_.emplace_back();
      }
      e = noeuds_[static_cast<size_t>(e)].aller[c];
    }
    noeuds_[static_cast<size_t>(e)].sorties.push_back(id);
  }

  // Breadth first: every missing move goes where the longest suffix would.
  void construire() {
    std::vector<int> file;
    for (int& a : noeuds_[0].aller) {
      if (a < 0)
        a = 0;
      else
        file.push_back(a);
    }
    for (size_t q = 0; q < file.size(); ++q) {
      const int u = file[q];
      Noeud& n = noeuds_[static_cast<size_t>(u)];
      const Noeud& r = noeuds_[static_cast<size_t>(n.repli)];
      n.sorties.insert(n.sorties.end(), r.sorties.begin(), r.sorties.end());
      for (int c = 0; c < 256; ++c) {
        int& a = noeuds_[static_cast<size_t>(u)].aller[static_cast<size_t>(c)];
        const int par_repli = noeuds_[static_cast<size_t>(noeuds_[static_cast<size_t>(u)].repli)]
                                  .aller[static_cast<size_t>(c)];
        if (a < 0) {
          a = par_repli;
        } else {
          noeuds_[static_cast<size_t>(a)].repli = par_repli;
          file.push_back(a);
        }
      }
    }
  }

  std::vector<Noeud> noeuds_;
  std::vector<uint32_t> aller_;
  std::vector<char> trouve_;
};

// The second word of a line, words being separated by runs of blanks.
std::string_view deuxieme_mot(std::string_view l) {
  size_t i = l.find_first_not_of(' ');
  if (i == npos) return {};
  i = l.find(' ', i);
  if (i == npos) return {};
  i = l.find_first_not_of(' ', i);
  if (i == npos) return {};
  const size_t f = l.find(' ', i);
  return l.substr(i, f == npos ? npos : f - i);
}

// The solution description of a header line: after "Initial solution", from
// after its first "." on, tabs as blanks, trimmed.
std::string nom_solution(std::string_view ligne) {
  std::string t(ligne.substr(ligne.find(solution_initiale) + solution_initiale.size()));
  for (char& c : t)
    if (c == '\t') c = ' ';
  if (size_t p = t.find('.'); p != std::string::npos) t.erase(0, p + 1);
  return rogner(t);
}

}  // namespace

std::vector<LigneIndices> table_indices(std::string_view resume,
                                        const std::vector<std::string>& mineraux,
                                        const std::string& base, char sep) {
  std::vector<LigneIndices> table;
  LigneIndices entete{"nom[" + base + "]"};
  entete.insert(entete.end(), mineraux.begin(), mineraux.end());
  table.push_back(std::move(entete));

  std::vector<std::string> motifs{std::string(solution_initiale)};
  for (const auto& m : mineraux) motifs.push_back(m + " ");
  const Recherche recherche(motifs);

  std::vector<int> trouves;  // the patterns of the current line
  size_t debut = 0;
  uint32_t etat = 0;
  auto finir_ligne = [&](size_t fin) {
    std::string_view ligne = sans_fin_de_ligne(resume.substr(debut, fin - debut));
    for (int id : trouves)
      if (id == 0) {
        LigneIndices rang(mineraux.size() + 1);
        rang[0] = nom_solution(ligne);
        table.push_back(std::move(rang));
      }
    for (int id : trouves) {
      if (id == 0 || table.size() < 2) continue;
      std::string v(deuxieme_mot(ligne));
      for (char& c : v)
        if (c == '.') c = sep;
      table.back()[static_cast<size_t>(id)] = std::move(v);
    }
    trouves.clear();
  };
  for (size_t i = 0; i < resume.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(resume[i]);
    if (c == '\n') {
      finir_ligne(i);
      debut = i + 1;
      etat = 0;
      continue;
    }
    etat = recherche.suivant(etat, c);
    if (recherche.trouve(etat))
      for (int id : recherche.trouves(etat)) trouves.push_back(id);
  }
  if (debut < resume.size()) finir_ligne(resume.size());
  return table;
}

std::string texte_indices(const std::vector<LigneIndices>& table) {
  std::string r;
  for (const auto& rang : table) {
    for (const auto& c : rang) r.append(c).push_back('\t');
    r.push_back('\n');
  }
  return r;
}

namespace {

// Where one run's solutions begin (the line of its first solution header) and
// end (the rule before "End of simulation.").
struct Parties {
  size_t debut = npos, fin = npos;
};

Parties parties(std::string_view s) {
  Parties p;
  const size_t i = chercher(s, solution_initiale);
  if (i == npos) return p;
  p.debut = debut_ligne(s, i);
  size_t f = chercher(s, "End of simulation", p.debut);
  if (f == npos) {
    p.fin = s.size();
    return p;
  }
  f = debut_ligne(s, f);
  // The rule above the words belongs to the end.
  if (f > 0) {
    const size_t avant = debut_ligne(s, f - 1);
    std::string_view regle = sans_fin_de_ligne(s.substr(avant, f - avant));
    if (!regle.empty() && regle.find_first_not_of('-') == npos) f = avant;
  }
  p.fin = f;
  return p;
}

constexpr std::string_view iterations = "Iterations  = ";

// PHREEQC counts its iterations over the whole run: "Iterations  =   7 (135
// overall)", the total left out while it equals the solution's own count.
// Goes through a slice's totals, written moved on by `decalage` (those of the
// slices before it) into `r` when one is given; returns its last total.
long parcourir_iterations(std::string_view s, long decalage, std::string* r) {
  long total = decalage;
  size_t debut = 0;
  for (size_t p = chercher(s, iterations); p != npos; p = chercher(s, iterations, p + 1)) {
    const size_t d = p + iterations.size(), f = fin_ligne(s, p);
    const std::string_view reste = sans_fin_de_ligne(s.substr(d, f - d));
    const char* a = reste.data();
    const char* z = a + reste.size();
    while (a < z && *a == ' ') ++a;
    long n = 0;
    const auto [fin_n, e1] = std::from_chars(a, z, n);
    if (e1 != std::errc()) continue;
    long cumul = n;
    if (std::string_view(fin_n, static_cast<size_t>(z - fin_n)).rfind(" (", 0) == 0)
      std::from_chars(fin_n + 2, z, cumul);
    total = cumul + decalage;
    if (decalage == 0 || !r) continue;
    char ligne[64];
    const int l = total == n ? std::snprintf(ligne, sizeof ligne, "%3ld", n)
                             : std::snprintf(ligne, sizeof ligne, "%3ld (%ld overall)", n, total);
    r->append(s.substr(debut, d - debut));
    r->append(ligne, static_cast<size_t>(l));
    debut = d + reste.size();
  }
  if (r) r->append(s.substr(debut));
  return total;
}

}  // namespace

PieceSortie piece_jointe(std::string_view sortie, bool premiere, bool derniere) {
  const Parties p = parties(sortie);
  if (p.debut == npos) return {0, sortie.size(), false};
  return {premiere ? 0 : p.debut, derniere ? sortie.size() : p.fin, true};
}

long dernier_total_iterations(std::string_view piece) { return parcourir_iterations(piece, 0, nullptr); }

std::string decaler_iterations(std::string piece, long decalage) {
  if (decalage == 0) return piece;
  std::string r;
  r.reserve(piece.size() + piece.size() / 64);
  parcourir_iterations(piece, decalage, &r);
  return r;
}

std::string joindre_sorties(const std::vector<std::string>& sorties) {
  if (sorties.size() == 1) return sorties.front();
  std::string r;
  size_t taille = 0;
  for (const auto& s : sorties) taille += s.size();
  r.reserve(taille);
  long iterations_avant = 0;
  for (size_t k = 0; k < sorties.size(); ++k) {
    const PieceSortie p = piece_jointe(sorties[k], k == 0, k + 1 == sorties.size());
    const std::string_view piece = std::string_view(sorties[k]).substr(p.debut, p.fin - p.debut);
    if (!p.solutions) {
      r.append(piece);
      continue;
    }
    iterations_avant = parcourir_iterations(piece, iterations_avant, &r);
  }
  return r;
}

int compter_solutions(std::string_view s) {
  int n = 0;
  for (size_t p = chercher(s, solution_initiale); p != npos;
       p = chercher(s, solution_initiale, p + 1))
    if (p == 0 || s[p - 1] == '\n') ++n;
  return n;
}

}  // namespace ionaris
