// TForm1 and the spreadsheet link: its context, what the main window shows of
// it, and the workbook buttons.
#include <QPushButton>
#include <filesystem>

#include "core/fichiers/tableur.h"
#include "gui/Diag_eaux.h"
#include "gui/InteractionFenetre.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/chaines_qt.h"

namespace ionaris {

// Connects the spreadsheet link to the session and to the main window. The context carries what
// the link asks for, such as calculating, reading a file or a parameter, while the view callbacks
// carry what it wants shown. The context gets its callbacks before the link is built from it, and
// the session's workbook reader is set last, once the link exists. appliquer_mode_tableur then
// shows or hides the workbook buttons according to the spreadsheet chosen.
void TForm1::brancher_tableur() {
  ctx_tableur_ = std::make_unique<ContexteTableur>(prg_.doc, prg_.ions, prg_.env, prg_.catalogue, *interaction_,
                                                   session_->options);
  ContexteTableur& c = *ctx_tableur_;
  c.colonnes_supplementaires = lire_colonnes_supplementaires(prg_.env.chemin("colonnes_supplementaires.txt"));
  c.calculer = [this] { calculer(session_->avec_h); };
  c.lire_fichier = [this] { session_->lire_fichier(true); };
  c.relire_dia = [this](const std::string& chemin) { session_->lire_chemin(chemin, true, session_->m(178)); };
  c.quitter = [this] { sortie(); };
  c.enregistrer_avant_remplacement = [this](const std::string& entete) {
    return session_->enregistrer_avant_remplacement(entete);
  };
  c.lire_parametre = [this](const std::string& cle, const std::string& defaut) {
    return session_->parametres().lire_parametre(cle, defaut);
  };
  c.ecrire_parametre = [this](const std::string& cle, const std::string& valeur) {
    session_->parametres().ecrire_parametre(cle, valeur);
  };
  lien_ = std::make_unique<LienTableur>(c);

  VueTableur& v = lien_->vue;
  v.compte = [this](const std::string&) { af_nb_analyse(); };
  v.libelle_fichier = [this](const std::string& texte) {
    // With an error code, exists() returns false instead of throwing when the text cannot be
    // looked up as a path, and the text is then shown unchanged.
    std::error_code ec;
    // A path shows shortened; a count of files read shows as it is.
    if (std::filesystem::exists(texte, ec)) {
      // The full path is kept in the session, since the label holds only a version shortened to
      // largeur_chemin.
      session_->chemin_affiche = texte;
      fichier_->setText(qs(chemin_court(texte, session_->largeur_chemin)));
    } else {
      fichier_->setText(qs(texte));
    }
    setWindowTitle(qs(session_->titre_fenetre()));
  };
  v.titres_fenetres = [this](const std::string& nom) {
    prg_.doc.nom_fichier = nom;
    if (titres_fenetres) titres_fenetres(nom);
  };
  v.chargement = [this](bool oui, const std::string& chemin) { montrer_chargement(oui, chemin); };
  v.voir_excel = [this](const std::string& legende, const std::string& aide) {
    QPushButton* b = bouton("Button_voir_excel");
    // The help text, when there is one, replaces the caption and is also the tooltip; an empty one
    // leaves the caption and clears the tooltip.
    b->setText(qs(aide.empty() ? legende : aide));
    b->setToolTip(qs(aide));
  };
  v.fichier_recent = [this](const std::string& chemin) {
    session_->recents().ajouter_recent(chemin);
    construire_recents();
  };
  v.afficher_choix_feuille = [this] {
    session_->secours_sauvegarde();
    // fenetre_principale_active below is the callback that enables the table again.
    setEnabled(false);
    if (montrer_choix_feuille) montrer_choix_feuille();
  };
  v.fenetre_principale_active = [this] {
    setEnabled(true);
    activateWindow();
  };
  v.table_changee = [this] {
    modele_->rafraichir();
    vue_->appliquer_largeurs(prg_.doc.table.largeurs);
    af_nb_analyse();
  };
  // The link works on a list of files, so a single workbook is passed as a list of one.
  session_->lecteurs.classeur = [this](const std::string& chemin) { lien_->traiter_fichiers({chemin}); };
}

void TForm1::appliquer_mode_tableur() {
  // The three workbook buttons share one visibility, taken from the link mode of the chosen
  // spreadsheet.
  const bool visibles = etat_mode_lien(mode_lien(session_->options.tableur)).boutons_visibles;
  for (const char* nom : {"Button_excel", "Button_excel_norme", "Button_voir_excel"})
    if (QPushButton* b = bouton(nom)) b->setVisible(visibles);
}

void TForm1::repertoire_office() { lien_->repertoire_office(); }
void TForm1::terminer_tableurs() { lien_->terminer_processus_tableur(); }

}  // namespace ionaris
