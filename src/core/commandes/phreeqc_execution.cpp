#include "core/commandes/phreeqc_execution.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <future>
#include <mutex>

#include "core/Environnement.h"
#include "core/blocs_en_ordre.h"
#include "core/Interaction.h"
#include "core/commandes/phreeqc_jointure.h"
#include "core/commandes/phreeqc_lancement.h"
#include "core/commandes/phreeqc_sortie.h"
#include "core/commandes/phreeqc_textes.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/remplacement.h"
#include "core/fichiers/fichiers_etat.h"
#include "core/base/texte_fichier.h"

namespace ionaris {

namespace fs = std::filesystem;
namespace tp = texte_phreeqc;

namespace {

std::string lignes(const std::vector<std::string>& v) {
  std::string r;
  for (const auto& s : v) r += "\n  " + s;
  return r;
}

std::optional<std::string> lire_octets(const fs::path& p) {
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return std::nullopt;
  std::string r;
  char b[1 << 16];
  size_t n;
  while ((n = std::fread(b, 1, sizeof b, f)) > 0) r.append(b, n);
  std::fclose(f);
  return r;
}

std::optional<fs::path> programme(const ContextePhreeqc& c) {
  std::vector<std::string> cherches;
  auto p = trouver_phreeqc(c.env, c.programme, &cherches);
  if (!p) {
    const MessageCatalogue& m = c.messages;
    c.ui.message_choix(m.message(121), "N",
                       m.message(tp::cherche_ici) + lignes(cherches) + "\n\n" + m.message(122) +
                           "\n\n" + m.message(123),
                       "Ok");
  }
  return p;
}

// The database: given; else, with the three files, asked for (the default when
// cancelled); else the default.
std::optional<fs::path> base(const ContextePhreeqc& c) {
  if (c.base) return c.base;
  std::vector<std::string> cherches;
  std::optional<fs::path> defaut = trouver_base_phreeqc(c.env, &cherches);
  const MessageCatalogue& m = c.messages;
  if (c.sortie == SortiePhreeqc::trois_fichiers) {
    ChoixFichier choix;
    choix.titre = m.message(tp::choix_base);
    choix.repertoire_initial = c.env.repertoire_programme.string();
    choix.filtre = m.message(tp::filtre_base) + "|*.dat";
    choix.nom_propose = "Wateq4f.dat";
    if (auto choisi = c.ui.choisir_fichier(choix)) return fs::path(*choisi);
  }
  if (!defaut)
    c.ui.message_choix(m.message(tp::base_absente), "N",
                       m.message(tp::cherche_ici) + lignes(cherches), "Ok");
  return defaut;
}


// A slice's own input, a scratch file: written plainly.
void ecrire_brut(const fs::path& p, std::string_view octets) {
  std::FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) return;
  std::fwrite(octets.data(), 1, octets.size(), f);
  std::fclose(f);
}

// The slices of a run, and the folders of earlier runs being removed meanwhile.
struct Tranches {
  std::vector<Tranche> t;
  std::future<void> menage;  // waited for when this goes
};

// What earlier runs left beside the slices' folder, in folders named after it.
void supprimer_anciennes(const fs::path& dossier, const std::string& prefixe) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (e.path().filename().string().rfind(prefixe, 0) == 0) fs::remove_all(e.path(), ec);
}

// The input cut at block starts into consecutive slices of the given sizes,
// each in a folder of its own under a fresh slices' folder. The earlier run's
// folder is moved aside and removed while this run goes on: emptying files
// one by one can take long on a busy disk.
Tranches preparer_tranches(const FichiersPhreeqc& f, const EntreePhreeqc& e,
                           const std::vector<int>& tailles) {
  Tranches r;
  if (tailles.size() <= 1) {
    r.t.push_back({f.entree, f.sortie, f.dossier, static_cast<int>(e.debuts.size())});
    return r;
  }
  std::error_code ec;
  static std::atomic<int> numero = 0;
  const std::string prefixe = f.tranches.filename().string() + ".";
  const fs::path ancien = f.dossier / (prefixe + std::to_string(::getpid()) + "-" +
                                       std::to_string(++numero));
  fs::rename(f.tranches, ancien, ec);
  r.menage = std::async(std::launch::async, supprimer_anciennes, f.dossier, prefixe);
  size_t a = 0;
  for (size_t k = 0; k < tailles.size(); ++k) {
    const size_t b = a + static_cast<size_t>(tailles[k]);
    const size_t debut = e.debuts[a], fin = b < e.debuts.size() ? e.debuts[b] : e.texte.size();
    const fs::path dossier = f.tranches / std::to_string(k + 1);
    fs::create_directories(dossier, ec);
    Tranche tr{dossier / "in.pqi", dossier / "out.pqo", dossier, tailles[k]};
    ecrire_brut(tr.entree, encoder_texte(std::string_view(e.texte).substr(debut, fin - debut)));
    r.t.push_back(std::move(tr));
    a = b;
  }
  return r;
}

// The joined output of a sliced run written the way PHREEQC writes its own:
// into "out.pqo" itself, each piece at its place as it comes, from any thread.
// The file is written over from its start, not emptied first: a run stopped
// before the first piece leaves it as it was, and a file emptied then filled
// again is pushed whole to the disk when it is closed, a long wait on a busy
// disk for a file PHREEQC itself never syncs.
class SortieEnPlace {
 public:
  // `avant()` is waited for before the file is first written.
  SortieEnPlace(fs::path p, std::function<void()> avant)
      : chemin_(std::move(p)), avant_(std::move(avant)) {}
  ~SortieEnPlace() { fermer(); }
  SortieEnPlace(const SortieEnPlace&) = delete;
  SortieEnPlace& operator=(const SortieEnPlace&) = delete;
  void ecrire_a(uint64_t place, std::string_view piece) {
    std::call_once(ouvert_, [this] {
      avant_();
      fd_ = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    });
    for (size_t fait = 0; fd_ >= 0 && fait < piece.size();) {
      const ssize_t w = ::pwrite(fd_, piece.data() + fait, piece.size() - fait,
                                 static_cast<off_t>(place + fait));
      if (w < 0 && errno != EINTR) return;
      if (w > 0) fait += static_cast<size_t>(w);
    }
  }
  // Once every piece is written: the file ends where they end.
  void finir(uint64_t taille) {
    if (fd_ >= 0 && ::ftruncate(fd_, static_cast<off_t>(taille)) != 0) return;
  }
  // Once no piece is being written any more.
  void fermer() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  fs::path chemin_;
  std::function<void()> avant_;
  std::once_flag ouvert_;
  int fd_ = -1;
};

int processus_a_la_fois(const ContextePhreeqc& c) {
  return c.processus > 0 ? c.processus : fils_disponibles();
}

// Runs the slices with the progress panel; false when stopped or not started.
bool executer(ContextePhreeqc& c, const fs::path& prog, const fs::path& db,
              const std::vector<Tranche>& t, int total, ResultatPhreeqc& r,
              const std::function<void(size_t)>& finie) {
  const MessageCatalogue& m = c.messages;
  c.ui.progression_debut(m.message(tp::progression), total);
  SuiviTranches suivi;
  suivi.en_meme_temps = processus_a_la_fois(c);
  suivi.finie = finie;
  suivi.avancement = [&](int faites) {
    c.ui.progression(faites, total,
                     std::to_string(faites) + " / " + std::to_string(total) + " " +
                         m.message(tp::solutions_faites));
    return !c.ui.arret_demande();
  };
  const CompteRendu cr = executer_tranches(prog, db, t, suivi);
  c.ui.progression_fin();
  if (cr.fin == FinCalcul::arrete) {
    c.ui.information(m.message(tp::arrete));
    r.etat = EtatPhreeqc::arrete;
    return false;
  }
  if (cr.fin == FinCalcul::impossible) {
    const Tranche& t0 = t.front();
    c.ui.information(prog.string() + " " + t0.entree.string() + " " + t0.sortie.string() + " " +
                     db.string() + " " + m.message(124) + " (" + cr.erreur + ")");
    r.etat = EtatPhreeqc::lancement_impossible;
    return false;
  }
  for (int s : cr.statuts)
    if (s != 0) r.erreur_phreeqc = true;
  return true;
}

std::vector<std::string> mineraux(const ContextePhreeqc& c) {
  std::error_code ec;
  const fs::path liste = c.env.chemin(fichier_indices_phreeqc);
  if (!fs::exists(liste, ec)) return mineraux_par_defaut();
  return lire_liste_phreeqc(lire_lignes(liste).value_or(std::vector<std::string>{}));
}

// The console processes on the run's slices, each slice's output summarised
// and joined into "out.pqo" as soon as its process ends, then "resume.pq" and
// "indices.txt"; false when the run was stopped or could not start.
bool calculer(ContextePhreeqc& c, const FichiersPhreeqc& f, const EntreePhreeqc& entree,
              const std::function<void()>& premiers_fichiers, const fs::path& prog,
              const fs::path& db, ResultatPhreeqc& r) {
  const int total = static_cast<int>(entree.debuts.size());
  const Tranches tranches = preparer_tranches(
      f, entree, decouper_tranches(total, c.tranches, processus_a_la_fois(c), c.tranche_minimum));
  const std::vector<Tranche>& t = tranches.t;
  const bool tranchee = t.size() > 1;
  if (!tranchee) premiers_fichiers();  // the process reads "in.pqi" and writes "out.pqo"
  SortieEnPlace sortie(f.sortie, premiers_fichiers);
  RemplacementProgressif resume(f.resume);
  JointureProgressive j(t.size(), mineraux(c), db.filename().string(), c.env.sep,
                        [&](const Piece& p) {
                          if (tranchee) sortie.ecrire_a(p.place_sortie, p.sortie);
                          resume.ecrire_a(p.place_resume, p.resume);
                        });
  // A slice's output is read on its own thread; once in the joined one, it goes.
  auto finie = [&](size_t k) {
    j.ajouter(k, [&t, k, tranchee] {
      std::string s = lire_octets(t[k].sortie).value_or(std::string());
      std::error_code ec;
      if (tranchee) fs::remove(t[k].sortie, ec);
      return s;
    });
  };
  if (!executer(c, prog, db, t, total, r, finie)) return false;
  SortiesJointes s = j.terminer([&](uint64_t taille) {
    if (tranchee) sortie.finir(taille);
    sortie.fermer();
    return lire_octets(f.sortie).value_or(std::string());
  });
  if (tranchee) sortie.finir(s.taille_sortie);
  // The summary put in place while the table is written: their syncs overlap.
  auto resume_ecrit = std::async(std::launch::async, [&] {
    if (s.resume_entier)
      ecrire_atomique(f.resume, *s.resume_entier);
    else
      resume.terminer();
  });
  r.indices = texte_indices(s.table);
  ecrire_atomique(f.indices, encoder_texte(r.indices));
  resume_ecrit.get();
  return true;
}

}  // namespace

ResultatPhreeqc lancer_phreeqc(ContextePhreeqc& c, const FichiersPhreeqc& f,
                               const EntreePhreeqc& entree,
                               const std::function<void()>& premiers_fichiers,
                               ResultatPhreeqc r) {
  const MessageCatalogue& m = c.messages;
  const auto prog = programme(c);
  if (!prog) {
    r.etat = EtatPhreeqc::programme_absent;
    return r;
  }
  const auto db = base(c);
  if (!db) {
    r.etat = EtatPhreeqc::base_absente;
    return r;
  }
  std::error_code ec;
  fs::remove(f.dossier / "out.pq", ec);

  if (!calculer(c, f, entree, premiers_fichiers, *prog, *db, r)) return r;
  if (r.erreur_phreeqc) c.ui.information(m.message(tp::erreur_phreeqc) + " " + f.sortie.string());
  if (c.sortie == SortiePhreeqc::trois_fichiers) c.ui.blocnote(f.sortie.string());
  if (c.indices_vers_constantes) c.indices_vers_constantes(r.indices);
  if (c.sortie == SortiePhreeqc::fichiers_seuls) {
    r.etat = EtatPhreeqc::fait;
    return r;
  }
  c.ui.presse_papier_texte(r.indices);
  if (c.sortie == SortiePhreeqc::trois_fichiers) {
    c.ui.blocnote(f.resume.string());
    c.ui.blocnote(f.indices.string());
  } else {
    c.ui.information(m.message(tp::copies_presse_papier));
  }
  r.etat = EtatPhreeqc::fait;
  return r;
}

void ouvrir_front_end(ContextePhreeqc& c, const fs::path& entree) {
  const MessageCatalogue& m = c.messages;
  const fs::path fichier = c.env.chemin(fichier_winphreeqc);
  std::error_code ec;
  if (!fs::exists(fichier, ec)) {
    c.ui.ouvrir_document(entree.string());
    return;
  }
  const fs::path dossier = lire_ligne(c.env, fichier_winphreeqc, 1);
  const fs::path exe = dossier / lire_ligne(c.env, fichier_winphreeqc, 2);
  c.ui.information(m.message(tp::du_fichier) + fichier.string() + m.message(tp::ligne_commande) +
                   "\n\n  " + exe.string() + " \"" + entree.string() + "\"  \n\n" +
                   m.message(tp::cliquer_ok));
  const bool lance = fs::is_regular_file(exe, ec) &&
                     lancer_sans_attendre({exe.string(), entree.string()}, dossier);
  if (lance) return;
  if (c.ui.message_choix(
          m.message(tp::lancement_front_end), "ONE",
          m.message(tp::fichier_errone) + "\n\n" + m.message(tp::editer_fichier) + "\n\n") == 'O')
    c.ui.blocnote(fichier.string());
}

}  // namespace ionaris
