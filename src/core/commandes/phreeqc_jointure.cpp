#include "core/commandes/phreeqc_jointure.h"

#include <algorithm>
#include <iterator>

#include "core/blocs_en_ordre.h"

namespace ionaris {

namespace {

// What one slice gives before the iteration totals of the slices before it are known.
struct Tranche {
  std::string texte;   // its piece of the joined output, totals not yet moved on
  long iterations = 0; // its own last total
  std::string resume;  // the summary of that piece, totals not yet moved on
  std::vector<LigneIndices> table;
  bool raccord_sur = true;  // its summary and table join the others' exactly
};

void sur_chaque_tranche(size_t n, const std::function<void(size_t)>& faire) {
  RepartitionBlocs r;
  r.fin = static_cast<int>(n);
  r.taille_bloc = 1;
  r.fils = std::min(static_cast<int>(n), fils_disponibles());
  repartir_blocs(r, [&](int, int debut, int fin) {
    for (int k = debut; k < fin; ++k) faire(static_cast<size_t>(k));
  }, [] { return true; });
}

Tranche preparer(std::string sortie, size_t k, size_t n, const std::vector<std::string>& mineraux,
                 const std::string& base, char sep) {
  Tranche t;
  const bool premiere = k == 0, derniere = k + 1 == n;
  const PieceSortie p = piece_jointe(sortie, premiere, derniere);
  t.texte = (p.debut == 0 && p.fin == sortie.size()) ? std::move(sortie)
                                                       : sortie.substr(p.debut, p.fin - p.debut);
  t.iterations = dernier_total_iterations(t.texte);
  bool complet = true;
  t.resume = resume_partiel(t.texte, premiere, derniere, &complet);
  // A block left open, a slice without solutions or the batch reactions in a
  // slice that is not the last: the summary of the joined text would not be
  // the pieces put end to end.
  t.raccord_sur = n == 1 || (p.solutions && (derniere || (complet && !contient_fin_resume(t.texte))));
  t.table = table_indices(t.resume, mineraux, base, sep);
  return t;
}

}  // namespace

SortiesJointes joindre_et_resumer(size_t n, const std::function<std::string(size_t)>& sortie,
                                  const std::vector<std::string>& mineraux,
                                  const std::string& base, char sep) {
  std::vector<Tranche> tranches(n);
  sur_chaque_tranche(n, [&](size_t k) { tranches[k] = preparer(sortie(k), k, n, mineraux, base, sep); });
  std::vector<long> decalages(n, 0);
  for (size_t k = 1; k < n; ++k) decalages[k] = decalages[k - 1] + tranches[k - 1].iterations;

  SortiesJointes j;
  j.sortie.resize(n);
  j.resume.resize(n);
  sur_chaque_tranche(n, [&](size_t k) {
    Tranche& t = tranches[k];
    j.sortie[k] = decaler_iterations(std::move(t.texte), decalages[k]);
    j.resume[k] = decaler_iterations(std::move(t.resume), decalages[k]);
  });
  const bool sur = std::all_of(tranches.begin(), tranches.end(),
                               [](const Tranche& t) { return t.raccord_sur; });
  if (!sur) {
    std::string tout;
    for (const auto& s : j.sortie) tout += s;
    j.resume = {resume_phreeqc(tout)};
    j.table = table_indices(j.resume.front(), mineraux, base, sep);
    return j;
  }
  j.table = std::move(tranches.front().table);
  for (size_t k = 1; k < n; ++k)
    j.table.insert(j.table.end(), std::make_move_iterator(tranches[k].table.begin() + 1),
                   std::make_move_iterator(tranches[k].table.end()));
  return j;
}

}  // namespace ionaris
