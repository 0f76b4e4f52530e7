/*
 * Ties the session and the spreadsheet link together in both directions: the context's callbacks
 * forward to the session, and the session's workbook reader forwards to the link.
 */
#include "core/commandes/tableur_session.h"

#include "core/commandes/session.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

// The callbacks hold `s` by reference, so the session must outlive the context and whatever copies
// it.
ContexteTableur contexte_tableur(Session& s, const IonTable& ions, const MessageCatalogue& messages,
                                 Interaction& ui, std::function<void()> quitter) {
  ContexteTableur c(s.document(), ions, s.env(), messages, ui, s.options);
  c.colonnes_supplementaires = lire_colonnes_supplementaires(s.env().chemin("colonnes_supplementaires.txt"));
  // `avec_h` is read at each call, so a later change of the setting is followed.
  c.calculer = [&s] { s.recalculer(s.avec_h); };
  c.lire_fichier = [&s] { s.lire_fichier(true); };
  c.relire_dia = [&s](const std::string& chemin) { s.lire_chemin(chemin, true, {}); };
  c.quitter = std::move(quitter);
  c.enregistrer_avant_remplacement = [&s](const std::string& e) { return s.enregistrer_avant_remplacement(e); };
  c.lire_parametre = [&s](const std::string& cle, const std::string& defaut) {
    return s.parametres().lire_parametre(cle, defaut);
  };
  c.ecrire_parametre = [&s](const std::string& cle, const std::string& valeur) {
    s.parametres().ecrire_parametre(cle, valeur);
  };
  return c;
}

void brancher_classeurs(Session& s, LienTableur& lien) {
  // `lien` is held by reference and must live as long as this reader can be called.
  s.lecteurs.classeur = [&lien](const std::string& chemin) { lien.traiter_fichiers({chemin}); };
}

}  // namespace ionaris
