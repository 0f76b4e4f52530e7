#pragma once
// The Interaction of the windows: the question dialog TForm9, message boxes,
// file dialogs, the clipboard, the editor and the desktop opener.

#include <QString>
#include <functional>

#include "core/Environnement.h"
#include "core/Interaction.h"

class QWidget;

namespace ionaris {

class MessageCatalogue;
class TForm9;

// "Libellé|*.dia;*.txt|Tous (*.*)|*.*" -> "Libellé (*.dia *.txt);;Tous (*.*) (*)"
QString filtre_qt(const std::string& filtre);

class InteractionQt : public Interaction {
 public:
  InteractionQt(TForm9* dialogue, const Environnement& env, QWidget* parent = nullptr);
  // The question dialog is made after the main window: it joins here then.
  void fixer_dialogue(TForm9* dialogue) { dialogue_ = dialogue; }

  char message_choix(const std::string& entete, const std::string& boutons,
                     const std::string& texte, const std::string& legende_non,
                     const std::string& legende_oui) override;
  void information(const std::string& texte) override;
  bool confirmation(const std::string& texte) override;
  std::vector<std::string> choisir_fichiers(const ChoixFichier& choix) override;
  void progression_debut(const std::string& titre, int total) override;
  void progression(int fait, int total, const std::string& remarque) override;
  void progression_fin() override;
  bool arret_demande() override;
  void presse_papier_texte(const std::string& texte) override;
  void blocnote(const std::string& chemin, bool maximise) override;
  void ouvrir_document(const std::string& chemin) override;
  void bip() override;
  void quitter_sans_sauver() override;

  void fixer_parent(QWidget* parent) { parent_ = parent; }
  // What "leave at once" does; the application's quit by default.
  std::function<void()> sur_quitter;

 private:
  TForm9* dialogue_;
  const Environnement& env_;
  QWidget* parent_;
};

// Starts a program without waiting; false when it could not start.
bool lancer_detache(const std::vector<std::string>& argv, const QString& repertoire = {});

}  // namespace ionaris
