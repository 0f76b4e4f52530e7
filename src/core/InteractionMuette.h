#pragma once
// A person who says nothing and sees nothing: every question gets the same
// answer, every message and progress step is dropped. For work with nobody in
// front of it (benchmarks), and the base of interactions that keep messages.

#include <string>
#include <vector>

#include "core/Interaction.h"

namespace ionaris {

class InteractionMuette : public Interaction {
 public:
  // 'O' (Yes), 'N' (No) or 'E' (Cancel); confirmations are Yes only for 'O'.
  explicit InteractionMuette(char reponse) : reponse_(reponse) {}

  char message_choix(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&) override {
    return reponse_;
  }
  void information(const std::string&) override {}
  bool confirmation(const std::string&) override { return reponse_ == 'O'; }
  std::vector<std::string> choisir_fichiers(const ChoixFichier&) override { return {}; }
  void progression_debut(const std::string&, int) override {}
  void progression(int, int, const std::string&) override {}
  void progression_fin() override {}
  bool arret_demande() override { return false; }
  void presse_papier_texte(const std::string&) override {}
  void blocnote(const std::string&, bool) override {}
  void ouvrir_document(const std::string&) override {}
  void bip() override {}
  void quitter_sans_sauver() override {}

 private:
  char reponse_;
};

}  // namespace ionaris
