#pragma once
// An interaction for tests: answers come from a script, every question and
// message is recorded so that a test can assert what the person would have seen.

#include <deque>
#include <string>
#include <vector>

#include "core/Interaction.h"

namespace ionaris::test {

struct Question {
  std::string genre;  // "choix", "information", "confirmation", "fichier", "blocnote", ...
  std::string entete;
  std::string boutons;
  std::string texte;
};

class InteractionScriptee : public Interaction {
 public:
  // Answers to message_choix and confirmation, in order ('O', 'N', 'E'); when the
  // script runs out, `reponse_par_defaut` is used.
  std::deque<char> reponses;
  char reponse_par_defaut = 'O';
  std::deque<std::vector<std::string>> fichiers;
  // The stop flag answers true from this poll on (counted from 1); 0 = never.
  int arret_au_sondage = 0;

  std::vector<Question> questions;
  std::vector<std::string> informations;  // texts of information() and confirmation()
  std::vector<std::string> presse_papier;
  std::vector<std::string> ouverts;  // files given to blocnote / ouvrir_document
  std::vector<std::string> remarques_progression;
  std::vector<std::pair<int, std::string>> echantillons;  // row and name of each echantillon_en_cours
  int sondages = 0;
  int bips = 0;
  bool quitte = false;

  char message_choix(const std::string& entete, const std::string& boutons,
                     const std::string& texte, const std::string& legende_non,
                     const std::string& legende_oui) override;
  void information(const std::string& texte) override;
  bool confirmation(const std::string& texte) override;
  std::vector<std::string> choisir_fichiers(const ChoixFichier& choix) override;
  void progression_debut(const std::string& titre, int total) override;
  void progression(int fait, int total, const std::string& remarque) override;
  void progression_fin() override {}
  void echantillon_en_cours(int ligne, const std::string& nom) override { echantillons.emplace_back(ligne, nom); }
  bool arret_demande() override;
  void presse_papier_texte(const std::string& texte) override { presse_papier.push_back(texte); }
  void blocnote(const std::string& chemin, bool) override { ouverts.push_back(chemin); }
  void ouvrir_document(const std::string& chemin) override { ouverts.push_back(chemin); }
  void bip() override { ++bips; }
  void quitter_sans_sauver() override { quitte = true; }

  // True when some recorded question or message contains `morceau`.
  bool a_dit(const std::string& morceau) const;

 private:
  char prochaine_reponse();
};

}  // namespace ionaris::test
