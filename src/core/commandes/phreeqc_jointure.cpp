/*
 * Turns the outputs of slices run side by side into the text, summary and table of one run. A
 * slice added gets its own thread, which reads, trims and summarises its output, then waits on the
 * slices before it for their iteration totals and text sizes. These give the shift of its counts
 * and the place of its pieces, passed to the write callback. The threads share `morceaux_` under
 * `m_`, with `cv_` announcing each change; after the last addition, `terminer` joins them and
 * assembles the table.
 */
#include "core/commandes/phreeqc_jointure.h"

#include <algorithm>
#include <iterator>

namespace ionaris {

JointureProgressive::JointureProgressive(size_t n, std::vector<std::string> mineraux,
                                         std::string base, char sep,
                                         EcriturePieces ecrire)
    : n_(n),
      mineraux_(std::move(mineraux)),
      base_(std::move(base)),
      sep_(sep),
      ecrire_(std::move(ecrire)),
      morceaux_(n) {}

JointureProgressive::~JointureProgressive() {
  // Abandoning comes first: a thread waiting for a slice that was never added would otherwise
  // block the join for good.
  abandonner();
  attendre_les_fils();
}

void JointureProgressive::ajouter(size_t k, std::function<std::string()> lire) {
  const std::lock_guard<std::mutex> l(m_);
  fils_.emplace_back([this, k, lire = std::move(lire)] {
    try {
      prendre(k, lire);
    } catch (...) {
      const std::lock_guard<std::mutex> g(m_);
      // The first error is kept for `terminer` to rethrow; abandoning wakes the slices that would
      // wait for this one's figures.
      if (!erreur_) erreur_ = std::current_exception();
      abandon_ = true;
      cv_.notify_all();
    }
  });
}

void JointureProgressive::abandonner() {
  const std::lock_guard<std::mutex> l(m_);
  abandon_ = true;
  cv_.notify_all();
}

// Sum of a field over the slices before k, once they have all set it: with sizes 100 and 250,
// slice 2 starts at 350. Slice 0 gets 0 at once. Empty only when abandoned with a figure still
// lacking.
template <class T>
std::optional<T> JointureProgressive::somme_avant(size_t k, std::optional<T> Morceau::*champ) {
  std::unique_lock<std::mutex> l(m_);
  auto connus = [&] {
    return std::all_of(morceaux_.begin(), morceaux_.begin() + static_cast<long>(k),
                       [&](const Morceau& m) { return (m.*champ).has_value(); });
  };
  cv_.wait(l, [&] { return abandon_ || connus(); });
  if (!connus()) return std::nullopt;
  T somme = 0;
  for (size_t j = 0; j < k; ++j) somme += *(morceaux_[j].*champ);
  return somme;
}

void JointureProgressive::prendre(size_t k, const std::function<std::string()>& lire) {
  std::string sortie = lire();
  {
    const std::lock_guard<std::mutex> l(m_);
    if (abandon_) return;
  }
  const bool premiere = k == 0, derniere = k + 1 == n_;
  const PieceSortie p = piece_jointe(sortie, premiere, derniere);
  std::string texte = (p.debut == 0 && p.fin == sortie.size())
                          ? std::move(sortie)
                          : sortie.substr(p.debut, p.fin - p.debut);
  sortie = std::string();
  {
    const std::lock_guard<std::mutex> l(m_);
    // Published before any wait, and from the unshifted text, so that later slices add up each
    // slice's own count.
    morceaux_[k].iterations = dernier_total_iterations(texte);
    cv_.notify_all();
  }
  bool complet = true;
  std::string resume = resume_partiel(texte, premiere, derniere, &complet);
  // A block left open, a slice without solutions or the batch reactions in a
  // slice that is not the last: the summary of the joined text would not be
  // the pieces put end to end.
  const bool sur =
      n_ == 1 || (p.solutions && (derniere || (complet && !contient_fin_resume(texte))));
  std::vector<LigneIndices> table = table_indices(resume, mineraux_, base_, sep_);

  const std::optional<long> decalage = somme_avant(k, &Morceau::iterations);
  if (!decalage) return;
  texte = decaler_iterations(std::move(texte), *decalage);
  resume = decaler_iterations(std::move(resume), *decalage);
  {
    const std::lock_guard<std::mutex> l(m_);
    Morceau& m = morceaux_[k];
    // Sizes are taken after the shift, which may change the text's length: places must match what
    // is written.
    m.taille_sortie = texte.size();
    m.taille_resume = resume.size();
    m.table = std::move(table);
    m.raccord_sur = sur;
    cv_.notify_all();
  }
  const std::optional<uint64_t> place_sortie = somme_avant(k, &Morceau::taille_sortie);
  const std::optional<uint64_t> place_resume = somme_avant(k, &Morceau::taille_resume);
  if (!place_sortie || !place_resume) return;
  if (ecrire_) ecrire_(Piece{k, *place_sortie, *place_resume, texte, resume});
}

void JointureProgressive::attendre_les_fils() {
  std::vector<std::thread> fils;
  {
    const std::lock_guard<std::mutex> l(m_);
    // Joined outside the lock, which the threads themselves need to finish.
    fils.swap(fils_);
  }
  for (auto& f : fils)
    if (f.joinable()) f.join();
}

SortiesJointes JointureProgressive::terminer(const std::function<std::string(uint64_t)>& joint) {
  {
    const std::lock_guard<std::mutex> l(m_);
    // A slice never added would be waited for without end.
    if (fils_.size() < n_) abandon_ = true;
    cv_.notify_all();
  }
  attendre_les_fils();
  if (erreur_) std::rethrow_exception(erreur_);
  SortiesJointes j;
  if (abandon_) return j;
  for (const Morceau& m : morceaux_) j.taille_sortie += m.taille_sortie.value_or(0);
  const bool sur = std::all_of(morceaux_.begin(), morceaux_.end(),
                               [](const Morceau& m) { return m.raccord_sur; });
  if (!sur) {
    // The pieces' summaries can't be put end to end, so the whole joined text is summarised again.
    j.resume_entier = resume_phreeqc(joint(j.taille_sortie));
    j.table = table_indices(*j.resume_entier, mineraux_, base_, sep_);
    return j;
  }
  for (size_t k = 0; k < n_; ++k) {
    Morceau& m = morceaux_[k];
    auto debut = m.table.begin() + (k == 0 ? 0 : 1);  // one header row
    j.table.insert(j.table.end(), std::make_move_iterator(debut),
                   std::make_move_iterator(m.table.end()));
  }
  return j;
}

}  // namespace ionaris
