// The file commands of the main window: read, append, save, reload, recent files.
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/commandes/ligne_commande.h"
#include "core/commandes/session.h"
#include "core/table/Document.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {
// The search is case-sensitive, so callers pass text already put through majuscules and write the
// extension in capitals.
bool contient(const std::string& s, const char* morceau) { return s.find(morceau) != std::string::npos; }
std::string repertoire_de(const std::string& chemin) {
  return fs::path(chemin).parent_path().string();
}
}  // namespace

void Session::lire_fichier(bool complet) {
  ChoixFichier choix;
  choix.titre = m(complet ? 178 : 179);
  // The dialog opens in the folder remembered under "rep_dia", or in the program's folder when
  // none is stored.
  choix.repertoire_initial = prm_.lire_parametre("rep_dia", env_.repertoire_programme.string());
  const std::string texte_tab = catalogue_.message(avis::texte_tab) + " (*.txt)|*.txt|";
  choix.filtre = complet ? m(176) + " (*.dia,*.txt,*.csv)|*.dia;*.txt;*.csv|" + texte_tab + m(682) + " (*.*)|*.*"
                         : m(176) + " (*.dia)|*.dia|" + texte_tab + m(682) + " (*.*)|*.*";
  auto choisi = ui_.choisir_fichier(choix);
  if (!choisi) {
    if (vue.libelle_fichier) vue.libelle_fichier(chemin_court(chemin_affiche, largeur_chemin));
    return;
  }
  std::string chemin = *choisi;
  // Only the file name is searched for a dot, so one in a folder name does not count:
  // "a.b/mesures" becomes "a.b/mesures.dia".
  if (fs::path(chemin).filename().string().find('.') == std::string::npos) chemin += ".dia";
  // Set before lire_chemin, because finalise_lecture at its end stores this folder for the next
  // dialogs.
  repertoire_choisi = repertoire_de(chemin);
  lire_chemin(chemin, complet, choix.titre);
}

void Session::lire_chemin(const std::string& chemin, bool complet, const std::string& entete) {
  const std::string maj = majuscules(chemin);
  // The answers are O to replace, N to append and E to cancel. An empty table, or a .txt or .csv
  // file, goes straight to replace; the save question in lire_par_dessus still protects a modified
  // table.
  char r = 'O';
  if (doc_.table.nb_analyses > 0 && !contient(maj, ".TXT") && !contient(maj, ".CSV"))
    r = ui_.message_choix(entete, "ONE", m(180) + "\n\n" + m(181), m(183), m(182));
  if (!lire_par_dessus(chemin, r, complet, entete)) return;
  finalise_lecture(chemin);
}

bool Session::enregistrer_avant_remplacement(const std::string& entete) {
  // Nothing to lose: an unmodified or empty table may be replaced without a question.
  if (!doc_.modifie || doc_.table.nb_analyses == 0) return true;
  const char r = ui_.message_choix(entete, "ONE", m(1200), m(1201), m(100));
  if (r == 'N') return true;
  if (r != 'O') return false;
  // enregistrer returns nothing; its success is read from the modified flag, which it clears only
  // after the file is written.
  enregistrer();
  // A save cancelled in its dialog, or failed, keeps the table where it is.
  return !doc_.modifie;
}

bool Session::lire_par_dessus(const std::string& chemin, char reponse, bool complet,
                              const std::string& entete) {
  // Only a replace discards the current table, so only O brings the save question. A refusal there
  // turns the answer into E, handled below like a cancel.
  if (reponse == 'O' && !enregistrer_avant_remplacement(entete)) reponse = 'E';
  if (reponse != 'O' && reponse != 'N') {
    // Nothing read: the label, the caption and the file name stay those of the table shown.
    if (vue.libelle_fichier) vue.libelle_fichier(chemin_court(chemin_affiche, largeur_chemin));
    return false;
  }
  remplacer_ou_ajouter(chemin, reponse, complet);
  return true;
}

void Session::remplacer_ou_ajouter(const std::string& chemin, char reponse, bool complet) {
  if (reponse != 'O' && reponse != 'N') return;
  // A stop asked during an earlier read must not keep this one from calculating.
  arret = false;
  if (vue.chargement) vue.chargement(true, chemin);
  if (reponse == 'O') {
    // `complet` matters only here; appending takes just the path.
    if (lecteurs.lire) lecteurs.lire(chemin, complet);
  } else {
    if (lecteurs.ajouter) lecteurs.ajouter(chemin);
  }
  if (vue.chargement) vue.chargement(false, chemin);
  // Analyses appended to a table make a table no file holds yet.
  modifie(reponse == 'N');
  if (vue.table_changee) vue.table_changee();
}

void Session::enregistrer() {
  if (doc_.table.nb_analyses == 0) {
    ui_.message_choix("", "O", m(177));
    return;
  }
  ChoixFichier choix;
  choix.titre = m(175);
  choix.filtre = m(176) + " (*.dia)|*.dia|" + m(682) + " (*.*)|*.*";
  choix.repertoire_initial = prm_.lire_parametre("rep_dia", env_.repertoire_programme.string());
  choix.enregistrer = true;
  const std::string& nom = doc_.nom_fichier;
  // The proposed name stops at the first dot: "puits.2.dia" gives "puits". Without a dot, find
  // returns npos and substr keeps the whole name; a name starting with a dot proposes nothing.
  if (auto p = nom.find('.'); p != 0) choix.nom_propose = nom.substr(0, p);
  auto choisi = ui_.choisir_fichier(choix);
  if (!choisi) return;
  std::string chemin = *choisi;
  // "a.DIA" is left alone, while "a.txt" becomes "a.txt.dia".
  if (!contient(majuscules(chemin), ".DIA")) chemin += ".dia";
  // A missing writer counts as a failed write, so the table stays modified and the callers that
  // check the flag do not replace it.
  const bool ecrit = lecteurs.ecrire && lecteurs.ecrire(chemin);
  if (!ecrit) return;  // the writer has said why; the table stays marked as modified
  prm_.ecrire_parametre("rep_dia", repertoire_de(chemin));
  recents_.ajouter_recent(chemin);
  if (vue.recents_changes) vue.recents_changes();
  modifie(false);
  finalise_lecture(chemin);
}

void Session::relire() {
  std::error_code ec;
  // A copy, because finalise_lecture assigns chemin_affiche while it still uses the path it was
  // given.
  const std::string chemin = chemin_affiche;
  if (chemin.empty() || !fs::exists(chemin, ec)) return;
  const std::string maj = majuscules(chemin);
  if (contient(maj, ".DIA") || contient(maj, ".TXT") || contient(maj, ".CSV")) {
    char r = 'O';
    if (doc_.table.nb_analyses > 0) {
      const std::string nom = fs::path(chemin).filename().string();
      // In text mode the question offers only replace or cancel, without the append choice.
      if (mode_texte()) {
        r = ui_.message_choix(m(178), "OE", nom + "\n\n" + m(180) + "\n\n", "", m(182));
        if (r == 'N') r = 'O';
      } else {
        r = ui_.message_choix(m(178), "ONE", nom + "\n\n" + m(180) + "\n\n" + m(181), m(183), m(182));
      }
    }
    if (!lire_par_dessus(chemin, r, true, m(178))) return;
    finalise_lecture(chemin);
  } else if (lecteurs.classeur) {
    // Any other extension is taken for a workbook and handed over without a question here.
    lecteurs.classeur(chemin);
  }
}

void Session::ouvrir_recent(int i) {
  // Rejects an index outside the list before it reaches entree.
  if (i < 0 || i >= ListeRecents::taille) return;
  const std::string chemin = sans_guillemets(recents_.entree(i));
  if (chemin.empty()) return;
  const std::string maj = majuscules(chemin);
  const std::string nom = fs::path(chemin).filename().string();
  // Kept as a lambda so that each branch shows the new path at its own moment: for a .dia or .txt
  // file only after the questions, so a cancel leaves the old label and caption.
  auto afficher = [&] {
    chemin_affiche = chemin;
    if (vue.libelle_fichier) vue.libelle_fichier(chemin_court(chemin, largeur_chemin));
    if (vue.titre) vue.titre(titre_fenetre());
  };
  if (contient(maj, ".PRN")) {
    afficher();
    if (vue.panneau_cations) vue.panneau_cations(chemin);
    else ui_.information(m(103) + nom + ">");
  } else if (contient(maj, ".DIA") || contient(maj, ".TXT")) {
    const std::string entete = m(103) + nom + ">";
    char r = 'O';
    if (doc_.table.nb_analyses > 0) {
      if (mode_texte() || contient(maj, ".TXT"))
        r = ui_.message_choix(entete, "OE", m(180) + "\n\n", "", m(182));
      else
        r = ui_.message_choix(entete, "ONE", m(180) + "\n\n" + m(181), m(183), m(182));
    }
    // Cancelling also skips the folder writes at the end, so the remembered folders stay as they
    // were.
    if (!lire_par_dessus(chemin, r, true, entete)) return;
    afficher();
    // This path does not go through finalise_lecture, so the document name and the diagram
    // captions are set here.
    doc_.nom_fichier = nom;
    if (vue.titres_fenetres) vue.titres_fenetres(nom);
  } else if (lecteurs.classeur) {
    afficher();
    lecteurs.classeur(chemin);
  }
  if (vue.compte) vue.compte(texte_compte());
  // Both folders follow the entry opened, so the next dialogs start beside it.
  prm_.ecrire_parametre("rep_dia", repertoire_de(chemin));
  prm_.ecrire_parametre("rep_xls", repertoire_de(chemin));
}

void Session::ouvrir_fichier_donne(const std::string& argument) {
  const std::string fichier = sans_guillemets(argument);
  switch (genre_fichier_commande(argument)) {
    case GenreFichierCommande::dia:
    case GenreFichierCommande::texte:
      // Goes through lire_chemin, and not straight to the reader, so that a table already open
      // gets the replace and save questions.
      lire_chemin(fichier, true, m(178));
      break;
    case GenreFichierCommande::classeur:
      if (lecteurs.classeur) lecteurs.classeur(fichier);
      break;
    default:
      break;
  }
}

void Session::finalise_lecture(const std::string& fichier) {
  // Must precede titre_fenetre below, which builds the caption from chemin_affiche.
  chemin_affiche = fichier;
  const std::string nom = fs::path(fichier).filename().string();
  doc_.nom_fichier = nom;
  if (vue.libelle_fichier) vue.libelle_fichier(chemin_court(fichier, largeur_chemin));
  if (vue.titre) vue.titre(titre_fenetre());
  recents_.ajouter_recent(fichier);
  if (vue.recents_changes) vue.recents_changes();
  if (vue.compte) vue.compte(texte_compte());
  // Only a folder chosen in this run replaces the remembered one: an empty
  // text would make the next dialog forget where the person works.
  if (!repertoire_choisi.empty()) {
    prm_.ecrire_parametre("rep_dia", repertoire_choisi);
    prm_.ecrire_parametre("rep_xls", repertoire_choisi);
  }
  if (vue.titres_fenetres) vue.titres_fenetres(nom);
  if (vue.table_changee) vue.table_changee();
}

}  // namespace ionaris
