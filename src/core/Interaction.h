#pragma once
// How core code talks to the person in front of the program. The windows answer
// with real dialogs, ionaris-cli with defaults and standard error, the tests with
// scripted answers. No core routine opens a window itself.

#include <optional>
#include <string>
#include <vector>

namespace ionaris {

struct ChoixFichier {
  std::string titre;
  std::string repertoire_initial;
  // Filter in the program's own notation: "Libellé|*.dia|Tous les fichiers (*.*)|*.*"
  std::string filtre;
  std::string nom_propose;
  bool enregistrer = false;
  bool plusieurs = false;
  bool dossier = false;  // a folder is chosen, not a file
};

class Interaction {
 public:
  virtual ~Interaction() = default;

  // The program's question dialog. `boutons` holds the letters "O" (Yes), "N" (No),
  // "E" (Cancel), "K" (OK); empty captions fall back to messages 287 (No) and 286 (Yes).
  // Answers 'O' for Yes, 'N' for No, 'E' for anything else.
  virtual char message_choix(const std::string& entete, const std::string& boutons,
                             const std::string& texte, const std::string& legende_non = {},
                             const std::string& legende_oui = {}) = 0;

  // A plain message box with an OK button.
  virtual void information(const std::string& texte) = 0;

  // A Yes/No confirmation: true for Yes.
  virtual bool confirmation(const std::string& texte) = 0;

  // Open or save dialogs; empty when the person cancels.
  virtual std::vector<std::string> choisir_fichiers(const ChoixFichier& choix) = 0;
  std::optional<std::string> choisir_fichier(const ChoixFichier& choix) {
    auto r = choisir_fichiers(choix);
    if (r.empty()) return std::nullopt;
    return r.front();
  }

  // The progress panel: a count out of a total and a remark line. It only
  // shows; it lets no event through, so it may be called while other threads
  // write the table.
  virtual void progression_debut(const std::string& titre, int total) = 0;
  virtual void progression(int fait, int total, const std::string& remarque) = 0;
  virtual void progression_fin() = 0;
  // The analysis a long run is on (its row, and its name when known), for the
  // progress panel and the file label; nothing by default.
  virtual void echantillon_en_cours(int /*ligne*/, const std::string& /*nom*/) {}

  // Polled by long work once per row: lets pending events through and tells
  // whether the person confirmed a stop request.
  virtual bool arret_demande() = 0;

  virtual void presse_papier_texte(const std::string& texte) = 0;

  // Shows a text file in the text editor without waiting.
  virtual void blocnote(const std::string& chemin, bool maximise = false) = 0;
  // Opens a document in the desktop's program for it, without waiting.
  virtual void ouvrir_document(const std::string& chemin) = 0;

  virtual void bip() = 0;

  // The person asked to leave at once, without saving (the missing-column dialog).
  virtual void quitter_sans_sauver() = 0;
};

}  // namespace ionaris
