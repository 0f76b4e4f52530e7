/*
 * Runs a session around one shared document: options and language at the start, the command-line
 * or recovery file, recalculation, then the questions at quit. Reading, writing and calculating go
 * through the callbacks of `lecteurs`, and the window is told through those of `vue`; either may
 * be empty, so they are tested before a call. lire_ligne_commande must come before
 * Traite_parametre, which acts on the stored file and then clears it. The document's modified flag
 * decides whether quitting offers to save.
 */
#include "core/commandes/session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/commandes/ligne_commande.h"
#include "core/table/Document.h"

namespace ionaris {

namespace fs = std::filesystem;

// The environment, document, catalogue and interaction are held by reference, so they must outlive
// the session.
Session::Session(const Environnement& env, Document& doc, MessageCatalogue& catalogue,
                 Interaction& ui)
    : env_(env), doc_(doc), catalogue_(catalogue), ui_(ui), prm_(env), recents_(env) {
  options.repertoire_presse_papier = env.repertoire_programme.string();
}

std::string Session::m(int n) const { return catalogue_.message(n); }

// Works byte by byte. The unsigned char parameter matters: toupper on a negative char is
// undefined, and bytes of accented letters can be negative.
std::string Session::majuscules(const std::string& s) {
  std::string r = s;
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return r;
}

void Session::modifie(bool v) { doc_.modifie = v; }

void Session::lire_variable_fichier_parametre() {
  // The cast assigns only the base part of the options; the other members keep their values and
  // are filled by the lines below.
  static_cast<ParametresProgramme&>(options) = lire_parametres_programme(prm_, env_);
  lire_echelle_stiff(prm_, options);
  // Needs options.langage, so it has to follow the read of the parameters.
  langue_ = langue_de_depart(env_, options.langage);
  std::error_code ec;
  std::string depart = env_.repertoire_programme.string();
  options.repertoire_presse_papier = prm_.lire_parametre("repertoire_presse_papier", depart);
  // A remembered folder that has since been deleted or unplugged falls back to the program's
  // folder. With `ec` the test returns false instead of throwing.
  if (!fs::is_directory(options.repertoire_presse_papier, ec))
    options.repertoire_presse_papier = depart;
  // The display toggle, applied once at start, decides this tick whatever was read.
  options.ne_pas_vider_groupe = options.options_minimum;
}

void Session::charger_recents() { recents_.charger_recents(); }

void Session::lire_ligne_commande(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  const std::string exe = fs::path(arguments.front()).filename().string();
  // The last argument tells whether anything follows the executable: one element means the program
  // was started without a file.
  fichier_commande = fichier_ligne_commande(ligne_brute(arguments), exe, arguments.size() > 1);
}

// --- start -------------------------------------------------------------------

void Session::Traite_parametre() {
  modifie(false);
  // The path loses its quotes for the readers, while the kind is judged on the text as it was
  // received.
  const std::string fichier = sans_guillemets(fichier_commande);
  switch (genre_fichier_commande(fichier_commande)) {
    case GenreFichierCommande::sans_lecture:
      break;
    case GenreFichierCommande::aucun:
      secours_entree();
      break;
    case GenreFichierCommande::dia:
    case GenreFichierCommande::texte:
      lire_et_finir(fichier, true);
      break;
    case GenreFichierCommande::classeur:
      if (lecteurs.classeur) lecteurs.classeur(fichier);
      break;
    case GenreFichierCommande::inconnu:
      break;
  }
  // The file is used once: a later call does not read it again.
  fichier_commande.clear();
}

void Session::lire_et_finir(const std::string& chemin, bool complet) {
  arret = false;
  if (vue.chargement) vue.chargement(true, chemin);
  if (lecteurs.lire) lecteurs.lire(chemin, complet);
  if (vue.chargement) vue.chargement(false, chemin);
  // Cleared after the read, so whatever the reader did to the document, a file just loaded counts
  // as unmodified.
  modifie(false);
  finalise_lecture(chemin);
}

void Session::secours_entree() {
  const fs::path chemin = env_.chemin(fichier_secours);
  std::error_code ec;
  if (!fs::exists(chemin, ec)) return;
  // Yes loads the copy; no deletes it, so the same copy is not offered at the next start.
  if (ui_.confirmation(m(864) + "  " + chemin.string() + "\n" + m(865))) {
    if (vue.chargement) vue.chargement(true, chemin.string());
    if (lecteurs.lire) lecteurs.lire(chemin.string(), true);
    if (vue.chargement) vue.chargement(false, chemin.string());
    // Set here rather than through finalise_lecture, which would also put the recovery copy among
    // the recent files.
    chemin_affiche = chemin.string();
    const std::string court = chemin_court(chemin_affiche, largeur_chemin);
    if (vue.libelle_fichier) vue.libelle_fichier(court);
    if (vue.titre) vue.titre(titre_fenetre());
    if (vue.titres_fenetres) vue.titres_fenetres(chemin.filename().string());
    if (vue.compte) vue.compte(texte_compte());
    if (vue.table_changee) vue.table_changee();
    // Read from the recovery copy: quitting must offer to save it elsewhere.
    modifie(true);
  } else {
    fs::remove(chemin, ec);
  }
}

void Session::secours_sauvegarde() {
  // An empty table writes nothing, so it cannot overwrite a recovery copy that still holds
  // analyses.
  if (doc_.table.nb_analyses <= 0 || !lecteurs.ecrire) return;
  lecteurs.ecrire(env_.chemin(fichier_secours).string());
}

void Session::secours_sortie() {
  const fs::path chemin = env_.chemin(fichier_secours);
  std::error_code ec;
  if (!fs::exists(chemin, ec)) return;
  const bool ok = fs::remove(chemin, ec);
  // Existence is checked again because remove also returns false when the file had already gone,
  // which is no failure to report.
  if (fs::exists(chemin, ec))
    ui_.information(m(866) + " (" + chemin.string() + ") res=" + (ok ? "1" : "0"));
}

// --- quit ----------------------------------------------------------------------

FinSortie Session::sortie() {
  if (doc_.modifie && doc_.table.nb_analyses > 0 && !options.quit_direct) {
    const char r = ui_.message_choix(m(98), "ONE", "\n\n" + m(99), m(101), m(100));
    if (r == 'O') {
      enregistrer();
      // The save dialog cancelled, or the write failed: the table is not left behind.
      if (doc_.modifie) return FinSortie::continuer;
    } else if (r == 'N') {
      secours_sortie();
      return FinSortie::terminer;
    } else {
      // Any answer other than O or N, such as E, keeps the program open.
      return FinSortie::continuer;
    }
  }
  // Written before the last question, so the options are stored even if the person then decides to
  // stay.
  ecrire_options();
  if (options.quit_direct) return FinSortie::terminer;
  if (ui_.message_choix(m(102), "ON+", m(101), "", m(101)) == 'O') {
    secours_sortie();
    return FinSortie::terminer;
  }
  return FinSortie::continuer;
}

void Session::ecrire_options() {
  // choisir_langue changes only langue_, so the current language is copied back here or the next
  // start would use the old one.
  options.langage = langue_;
  ecrire_parametres_fin(prm_, options);
}

// --- what the window shows -------------------------------------------------------

std::string Session::texte_compte() const {
  // -1 means no text import and shows as "L-"; an import of 12 lines shows as "L12".
  const std::string lignes = lignes_import >= 0 ? std::to_string(lignes_import) : "-";
  return std::to_string(doc_.table.nb_analyses) + " " + m(97) + "    (\"" + m(345) + "\" " + m(47) +
         " " + m(48) + " L" + lignes + ")";
}

std::string Session::titre_fenetre() const {
  std::string t = std::string(nom_programme) + " " + version;
  const std::string court = chemin_court(chemin_affiche, largeur_chemin);
  if (!court.empty()) t += "   " + court;
  return t;
}

void Session::recalculer(bool h) {
  arret = false;
  // Remembered because lire_cations calculates later with the same choice.
  avec_h = h;
  if (lecteurs.calculer) lecteurs.calculer(h);
  if (vue.table_changee) vue.table_changee();
  if (vue.compte) vue.compte(texte_compte());
}

void Session::colonnes_supplementaires() {
  const fs::path liste = env_.repertoire_programme / "liste_mots_reserves.txt";
  const std::string texte = liste_mots_reserves(doc_.table, m(871));
  std::string erreur;
  // On failure nothing reaches the clipboard or the editor, since the list to show does not exist.
  if (!ecrire_texte(liste, texte, &erreur)) {
    ui_.information(liste.string() + " : " + erreur);
    return;
  }
  ui_.presse_papier_texte(texte);
  ui_.blocnote(liste.string(), true);
  const fs::path extra = env_.chemin("colonnes_supplementaires.txt");
  std::error_code ec;
  // The editor needs a file to open: an empty list is where the person starts.
  if (!fs::exists(extra, ec)) ecrire_texte(extra, "");
  ui_.blocnote(extra.string(), false);
}

}  // namespace ionaris
