#pragma once
// The interaction of long work started from the main window: questions go to
// the interaction the window was given; the progress panel, its ESC button and
// the stop flag are the window's own.

#include <QElapsedTimer>

#include "core/Interaction.h"

namespace ionaris {

class TForm1;

class InteractionFenetre : public Interaction {
 public:
  static constexpr int intervalle_evenements_ms = 15;

  InteractionFenetre(Interaction& questions, TForm1& fenetre) : q_(questions), fenetre_(fenetre) {}

  char message_choix(const std::string& entete, const std::string& boutons, const std::string& texte,
                     const std::string& legende_non, const std::string& legende_oui) override {
    return q_.message_choix(entete, boutons, texte, legende_non, legende_oui);
  }
  void information(const std::string& texte) override { q_.information(texte); }
  bool confirmation(const std::string& texte) override { return q_.confirmation(texte); }
  std::vector<std::string> choisir_fichiers(const ChoixFichier& choix) override {
    return q_.choisir_fichiers(choix);
  }
  void progression_debut(const std::string& titre, int total) override;
  void progression(int fait, int total, const std::string& remarque) override;
  void progression_fin() override;
  void echantillon_en_cours(int ligne, const std::string& nom) override;
  bool arret_demande() override;
  void presse_papier_texte(const std::string& texte) override { q_.presse_papier_texte(texte); }
  void blocnote(const std::string& chemin, bool maximise) override { q_.blocnote(chemin, maximise); }
  void ouvrir_document(const std::string& chemin) override { q_.ouvrir_document(chemin); }
  void bip() override { q_.bip(); }
  void quitter_sans_sauver() override { q_.quitter_sans_sauver(); }

 private:
  Interaction& q_;
  TForm1& fenetre_;
  QElapsedTimer depuis_evenements_;
};

}  // namespace ionaris
