/*
 * Takes a selection of analyses through a whole PHREEQC run. traite_phreeqc picks the rows, builds
 * the input text, reports what could not be sent, and then either opens the front end or hands
 * over to lancer_phreeqc while another thread writes the first files. Problems with the selection
 * or the temperature end the call before a file is written. decouper_tranches is plain arithmetic
 * on counts and shares no state with the rest.
 */
#include "core/commandes/phreeqc.h"

#include <algorithm>
#include <future>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/blocs_en_ordre.h"
#include "core/commandes/phreeqc_entree.h"
#include "core/commandes/phreeqc_execution.h"
#include "core/commandes/phreeqc_textes.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

namespace fs = std::filesystem;
namespace tp = texte_phreeqc;

namespace {

// Nothing chosen in mode "N": the empty table, or no "Phreeq" cell filled.
void signaler_rien_choisi(const ContextePhreeqc& c) {
  const MessageCatalogue& m = c.messages;
  if (c.table.nb_analyses < 1)
    c.ui.message_choix(m.message(119), "N", m.message(120) + "\n\n \n\n", "Ok");
  else
    c.ui.message_choix(m.message(116), "N", m.message(117) + "\n\n" + m.message(118) + "\n\n",
                       "Ok");
}

// One message for every value that was not a number and went as "n.a.".
void signaler_remplacees(const ContextePhreeqc& c, const std::vector<ValeurRemplacee>& r) {
  if (r.empty()) return;
  const MessageCatalogue& m = c.messages;
  std::string texte = m.message(tp::non_numeriques) + "\n";
  for (const ValeurRemplacee& v : r)
    texte += "\n" + m.message(tp::analyse_numero) + " " + std::to_string(v.ligne) + "  " + v.nom +
             "  " + v.colonne + " = \"" + v.valeur + "\"";
  c.ui.message_choix(m.message(tp::non_numeriques_titre), "N", texte, "Ok");
}

std::vector<std::string> liste_du_home(const Environnement& env, const char* nom) {
  std::error_code ec;
  const fs::path p = env.chemin(nom);
  // The error_code overload keeps a failing file system from throwing. A missing or unreadable
  // file gives an empty list, hence no additional elements.
  if (!fs::exists(p, ec)) return {};
  auto lignes = lire_lignes(p);
  return lignes ? lire_liste_phreeqc(*lignes) : std::vector<std::string>{};
}

}  // namespace

std::vector<int> decouper_tranches(int n, int demande, int processeurs, int minimum) {
  std::vector<int> tailles;
  // Each part is the difference of two rounded running totals, so the parts add up to the total
  // exactly: 10 in 3 parts gives 3, 3 and 4.
  auto partager = [&tailles](int total, int parts) {
    for (int k = 0; k < parts; ++k)
      tailles.push_back(static_cast<int>(static_cast<long>(total) * (k + 1) / parts -
                                         static_cast<long>(total) * k / parts));
  };
  if (n < 1) return {std::max(n, 0)};
  if (demande > 0) {
    // Never more slices than analyses, so none is empty.
    partager(n, std::min(demande, n));
    return tailles;
  }
  minimum = std::max(minimum, 1);
  if (processeurs < 2 || n < 2 * minimum) return {n};
  int reste = n;
  // With n = 1000, 4 processors and a minimum of 50: 1000/8 gives four slices of 125, then 500/8
  // gives four of 62. The 252 left would give 31, below the minimum, so the loop ends and partager
  // makes four slices of 63.
  for (int t = reste / (2 * processeurs); t >= minimum; t = reste / (2 * processeurs)) {
    tailles.insert(tailles.end(), static_cast<size_t>(processeurs), t);
    reste -= t * processeurs;
  }
  partager(reste, std::clamp(reste / minimum, 1, processeurs));
  return tailles;
}

ResultatPhreeqc traite_phreeqc(ContextePhreeqc& c, char mode, int premiere, int derniere) {
  ResultatPhreeqc r;
  const MessageCatalogue& m = c.messages;
  const std::vector<int> lignes =
      selection_phreeqc(c.table, premiere, derniere, c.toutes_les_lignes);
  r.analyses = static_cast<int>(lignes.size());
  // Mode 'O' goes on with an empty selection, and the front end then opens an input without
  // solutions.
  if (mode != 'O' && lignes.empty()) {
    signaler_rien_choisi(c);
    r.etat = EtatPhreeqc::rien_choisi;
    return r;
  }

  ReglagesEntree reglages;
  reglages.sep = c.env.sep;
  reglages.temperature_calcul = c.temperature;
  reglages.elements = liste_du_home(c.env, fichier_elements_phreeqc);
  EntreePhreeqc entree = ecrire_entree_phreeqc(c.table, lignes, reglages, m.message(tp::ph_zero));
  if (entree.temperature_invalide) {
    c.ui.information(m.message(tp::temperature_invalide) + "\n\n" + m.message(tp::analyse_numero) +
                     " " + std::to_string(entree.ligne_temperature) + "  T°C = \"" +
                     entree.temperature_lue + "\"");
    r.etat = EtatPhreeqc::temperature_invalide;
    return r;
  }
  for (const auto& t : entree.ph_zero) c.ui.information(t);
  signaler_remplacees(c, entree.remplacees);

  FichiersPhreeqc f(c.repertoire.empty() ? c.env.repertoire_programme : c.repertoire);
  // "in.pqi", and for the console run "out.pqo" holding its own path, are
  // written while the run starts (the slices have files of their own); they
  // are there before this returns, whatever the run became.
  const std::shared_future<void> ecriture =
      std::async(std::launch::async, [&] {
        // This thread uses f, entree and mode by reference. They are declared before the future,
        // whose destruction waits for the task, so they outlive it even if an exception leaves the
        // function.
        ecrire_atomique(f.entree, encoder_texte(entree.texte));
        if (mode != 'O') ecrire_atomique(f.sortie, f.sortie.string() + "\n");
      }).share();
  // wait() does not rethrow a failure of the writing thread; the get() after the run does.
  auto premiers_fichiers = [&ecriture] { ecriture.wait(); };
  if (mode == 'O') {
    premiers_fichiers();
    ouvrir_front_end(c, f.entree);
    r.etat = EtatPhreeqc::front_end;
    return r;
  }
  // r is passed in because it already holds the number of analyses.
  r = lancer_phreeqc(c, f, entree, premiers_fichiers, r);
  ecriture.get();
  return r;
}

ResultatPhreeqc envoyer_analyse_phreeqc(ContextePhreeqc& c, int ligne) {
  // Equal bounds make selection_phreeqc take the row without looking at its "Phreeq" cell.
  return traite_phreeqc(c, 'N', ligne, ligne);
}

}  // namespace ionaris
