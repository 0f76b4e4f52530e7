/*
 * Stands in for the dialogs when no person is there: texts pass through ecrire to one stream, and
 * questions are answered at once from reponse_par_defaut. File choices come back empty, as if
 * cancelled. A wish to quit only raises quitter_demande, which the owner has to read. The stream
 * is held by reference and must outlive the object.
 */
#include "core/InteractionConsole.h"

#include <ostream>

namespace ionaris {

InteractionConsole::InteractionConsole(std::ostream& erreurs, bool silencieux_progression)
    : erreurs_(erreurs), silencieux_progression_(silencieux_progression) {}

// Dialog texts carry CR and LF for layout; on a terminal each message is one line.
void InteractionConsole::ecrire(const std::string& texte) {
  // Runs of blanks and line ends shrink to one space: "A\r\n\r\nB" becomes "A B". A text of blanks
  // alone writes nothing.
  std::string ligne;
  ligne.reserve(texte.size());
  bool blanc = false;
  for (char c : texte) {
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    if (c == ' ' && blanc) continue;
    blanc = (c == ' ');
    ligne += c;
  }
  while (!ligne.empty() && ligne.front() == ' ') ligne.erase(ligne.begin());
  while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
  if (!ligne.empty()) erreurs_ << ligne << '\n';
}

char InteractionConsole::message_choix(const std::string& entete, const std::string& boutons,
                                       const std::string& texte, const std::string&,
                                       const std::string&) {
  ecrire(entete + " " + texte);
  // The default counts only if its button is offered: with 'N' as default and buttons "OE" the
  // answer is 'O'. "K" alone gives 'E'.
  if (boutons.find(reponse_par_defaut) != std::string::npos) return reponse_par_defaut;
  if (boutons.find('O') != std::string::npos) return 'O';
  if (boutons.find('N') != std::string::npos) return 'N';
  return 'E';
}

void InteractionConsole::information(const std::string& texte) { ecrire(texte); }

bool InteractionConsole::confirmation(const std::string& texte) {
  ecrire(texte);
  // Any default other than 'O' means No.
  return reponse_par_defaut == 'O';
}

std::vector<std::string> InteractionConsole::choisir_fichiers(const ChoixFichier&) { return {}; }

void InteractionConsole::progression_debut(const std::string& titre, int) {
  if (!silencieux_progression_) ecrire(titre);
}
void InteractionConsole::progression(int, int, const std::string&) {}
void InteractionConsole::progression_fin() {}

void InteractionConsole::blocnote(const std::string& chemin, bool) { ecrire(chemin); }
void InteractionConsole::ouvrir_document(const std::string& chemin) { ecrire(chemin); }

void InteractionConsole::quitter_sans_sauver() { quitter_demande = true; }

}  // namespace ionaris
