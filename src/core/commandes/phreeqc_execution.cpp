#include "core/commandes/phreeqc_execution.h"

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/commandes/phreeqc_jointure.h"
#include "core/commandes/phreeqc_lancement.h"
#include "core/commandes/phreeqc_sortie.h"
#include "core/commandes/phreeqc_textes.h"
#include "core/base/MessageCatalogue.h"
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

// The input cut at block starts into `n` consecutive slices of near-equal size.
std::vector<Tranche> preparer_tranches(const FichiersPhreeqc& f, const EntreePhreeqc& e, int n) {
  std::vector<Tranche> t;
  if (n <= 1) {
    t.push_back({f.entree, f.sortie, f.dossier, static_cast<int>(e.debuts.size())});
    return t;
  }
  std::error_code ec;
  const size_t total = e.debuts.size();
  for (int k = 0; k < n; ++k) {
    const size_t a = total * static_cast<size_t>(k) / static_cast<size_t>(n);
    const size_t b = total * static_cast<size_t>(k + 1) / static_cast<size_t>(n);
    const size_t debut = e.debuts[a], fin = b < total ? e.debuts[b] : e.texte.size();
    const fs::path dossier = f.tranches / std::to_string(k + 1);
    fs::create_directories(dossier, ec);
    Tranche tr{dossier / "in.pqi", dossier / "out.pqo", dossier, static_cast<int>(b - a)};
    ecrire_atomique(tr.entree, encoder_texte(std::string_view(e.texte).substr(debut, fin - debut)));
    t.push_back(std::move(tr));
  }
  return t;
}

// Runs the slices with the progress panel; false when stopped or not started.
bool executer(ContextePhreeqc& c, const fs::path& prog, const fs::path& db,
              const std::vector<Tranche>& t, int total, ResultatPhreeqc& r) {
  const MessageCatalogue& m = c.messages;
  c.ui.progression_debut(m.message(tp::progression), total);
  const CompteRendu cr = executer_tranches(prog, db, t, [&](int faites) {
    c.ui.progression(faites, total,
                     std::to_string(faites) + " / " + std::to_string(total) + " " +
                         m.message(tp::solutions_faites));
    return !c.ui.arret_demande();
  });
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

}  // namespace

ResultatPhreeqc lancer_phreeqc(ContextePhreeqc& c, const FichiersPhreeqc& f,
                               const EntreePhreeqc& entree, ResultatPhreeqc r) {
  const MessageCatalogue& m = c.messages;
  ecrire_atomique(f.sortie, f.sortie.string() + "\n");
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

  const int total = static_cast<int>(entree.debuts.size());
  const std::vector<Tranche> t = preparer_tranches(f, entree, nombre_tranches(total, c.tranches));
  if (!executer(c, *prog, *db, t, total, r)) return r;
  if (r.erreur_phreeqc) c.ui.information(m.message(tp::erreur_phreeqc) + " " + f.sortie.string());
  const fs::path liste = c.env.chemin(fichier_indices_phreeqc);
  std::vector<std::string> mineraux = mineraux_par_defaut();
  if (fs::exists(liste, ec))
    mineraux = lire_liste_phreeqc(lire_lignes(liste).value_or(std::vector<std::string>{}));
  // Each slice read and summarised on a thread of its own; a run that was not
  // sliced already has its output in place.
  SortiesJointes j = joindre_et_resumer(
      t.size(), [&](size_t k) { return lire_octets(t[k].sortie).value_or(std::string()); }, mineraux,
      db->filename().string(), c.env.sep);
  if (t.size() > 1) ecrire_atomique(f.sortie, j.sortie);
  if (c.sortie == SortiePhreeqc::trois_fichiers) c.ui.blocnote(f.sortie.string());

  ecrire_atomique(f.resume, j.resume);
  r.indices = texte_indices(j.table);
  ecrire_atomique(f.indices, encoder_texte(r.indices));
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
