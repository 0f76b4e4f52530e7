/*
 * Each prompt is logged in questions before its answer is taken, so a test can check the wording
 * even when the script has run out. Choices and confirmations draw on one shared queue, so their
 * answers must be queued in the order the calls come; file picks have a queue of their own.
 */
#include "support/InteractionScriptee.h"

namespace ionaris::test {

char InteractionScriptee::prochaine_reponse() {
  if (reponses.empty()) return reponse_par_defaut;
  char r = reponses.front();
  reponses.pop_front();
  return r;
}

char InteractionScriptee::message_choix(const std::string& entete, const std::string& boutons,
                                        const std::string& texte, const std::string&,
                                        const std::string&) {
  questions.push_back({"choix", entete, boutons, texte});
  return prochaine_reponse();
}

void InteractionScriptee::information(const std::string& texte) {
  questions.push_back({"information", {}, "K", texte});
  informations.push_back(texte);
}

bool InteractionScriptee::confirmation(const std::string& texte) {
  questions.push_back({"confirmation", {}, "ON", texte});
  informations.push_back(texte);
  // Any reply but 'O' counts as a refusal, 'E' included.
  return prochaine_reponse() == 'O';
}

std::vector<std::string> InteractionScriptee::choisir_fichiers(const ChoixFichier& choix) {
  questions.push_back({"fichier", choix.titre, {}, choix.filtre});
  // With no picks left the result is an empty list; reponse_par_defaut plays no part here.
  if (fichiers.empty()) return {};
  auto r = fichiers.front();
  fichiers.pop_front();
  return r;
}

void InteractionScriptee::progression_debut(const std::string& titre, int) {
  remarques_progression.push_back(titre);
}

void InteractionScriptee::progression(int, int, const std::string& remarque) {
  if (!remarque.empty()) remarques_progression.push_back(remarque);
}

bool InteractionScriptee::arret_demande() {
  ++sondages;
  // With arret_au_sondage at 3, polls 1 and 2 return false, the third and later ones true.
  return arret_au_sondage > 0 && sondages >= arret_au_sondage;
}

bool InteractionScriptee::a_dit(const std::string& morceau) const {
  for (const auto& q : questions)
    if (q.texte.find(morceau) != std::string::npos || q.entete.find(morceau) != std::string::npos)
      return true;
  return false;
}

}  // namespace ionaris::test
