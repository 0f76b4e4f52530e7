#pragma once
// The interaction of the batch front: questions take their default answer,
// messages go to standard error one line each, nothing ever waits for a person.

#include <iosfwd>

#include "core/Interaction.h"

namespace ionaris {

class InteractionConsole : public Interaction {
 public:
  explicit InteractionConsole(std::ostream& erreurs, bool silencieux_progression = true);

  // The answer given to every question: 'O' (Yes) when offered, else the first button.
  char message_choix(const std::string& entete, const std::string& boutons,
                     const std::string& texte, const std::string& legende_non,
                     const std::string& legende_oui) override;
  void information(const std::string& texte) override;
  bool confirmation(const std::string& texte) override;
  std::vector<std::string> choisir_fichiers(const ChoixFichier& choix) override;
  void progression_debut(const std::string& titre, int total) override;
  void progression(int fait, int total, const std::string& remarque) override;
  void progression_fin() override;
  bool arret_demande() override { return false; }
  void presse_papier_texte(const std::string&) override {}
  void blocnote(const std::string& chemin, bool maximise) override;
  void ouvrir_document(const std::string& chemin) override;
  void bip() override {}
  void quitter_sans_sauver() override;

  // Answer used for questions (default 'O' when offered); set by command-line flags.
  char reponse_par_defaut = 'O';
  bool quitter_demande = false;

 private:
  void ecrire(const std::string& texte);
  std::ostream& erreurs_;
  bool silencieux_progression_;
};

}  // namespace ionaris
