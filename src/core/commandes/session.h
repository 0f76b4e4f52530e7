#pragma once
// The main window's state and its file commands, without any window: what the
// start does with the command line and the recovery file, reading, appending,
// saving, reloading, the recent files, the language choice, and the questions
// and option writes of the quit command. The window binds buttons to these and
// shows what they report through `VueSession`.

#include <functional>
#include <string>

#include "core/fichiers/parametres_programme.h"

#include "core/Environnement.h"
#include "core/fichiers/ParameterFile.h"
#include "core/fichiers/fichiers_etat.h"

namespace ionaris {

class Interaction;
class MessageCatalogue;
struct Document;

// What the window shows of the session; every member may stay empty.
struct VueSession {
  std::function<void()> table_changee;                       // repaint the table
  std::function<void(const std::string&)> libelle_fichier;   // the file label
  std::function<void(const std::string&)> titre;             // the window caption
  std::function<void(const std::string&)> compte;            // the count label
  std::function<void(const std::string&)> titres_fenetres;   // file name for the diagram captions
  std::function<void(bool, const std::string&)> chargement;  // the loading panel
  std::function<void(const std::string&)> panneau_unite;     // text import waits for a unit
  std::function<void(const std::string&)> panneau_cations;   // an analyser's cation file (".PRN") to read
  std::function<void()> recents_changes;                     // rebuild the recent-file menus
  std::function<void()> langue_changee;                      // re-apply every caption
};

enum class FinSortie { continuer, terminer };

// The readers and the calculation, given by the caller so that the session
// stays independent of their details (and tests can count calls).
struct Lecteurs {
  // Full (true) or data-only (false) read of a .dia or text table into the document.
  std::function<void(const std::string& chemin, bool complet)> lire;
  std::function<void(const std::string& chemin)> ajouter;
  std::function<bool(const std::string& chemin)> ecrire;
  // Opens a workbook (spreadsheet link); empty when not available.
  std::function<void(const std::string& chemin)> classeur;
  // The analysis calculation, with or without H+.
  std::function<void(bool avec_h)> calculer;
};

class Session {
 public:
  Session(const Environnement& env, Document& doc, MessageCatalogue& catalogue, Interaction& ui);

  static constexpr const char* nom_programme = "I o n a r i s";
  static constexpr const char* version = "( v 8.6 )";
  static constexpr const char* fichier_secours = "~ionaris.dia";

  // --- creation ---
  // Reads the options (each key added with its default when missing), the
  // language key and the recent list.
  void lire_variable_fichier_parametre();
  void charger_recents();
  // Takes the command-line file from the program's arguments (executable first).
  void lire_ligne_commande(const std::vector<std::string>& arguments);

  // --- after the window shows ---
  void Traite_parametre();
  // The recovery question at a start without a file.
  void secours_entree();
  // Written when a diagram or tool window opens (only with analyses).
  void secours_sauvegarde();
  // Deleted at an orderly end; a failed deletion is reported.
  void secours_sortie();

  // --- file commands ---
  void lire_fichier(bool complet);         // "Lire un fichier de données" / "... uniquement ..."
  void lire_chemin(const std::string& chemin, bool complet, const std::string& entete);
  void enregistrer();                      // "Enregistrer le tableau"
  void relire();                           // click on the file label
  void ouvrir_recent(int i);               // a recent-file entry, 0 to 4
  // The cation file's samples into a fresh table, calculated; false when the
  // table stays (save question cancelled, or no element column in the file).
  bool lire_cations(const std::string& chemin);
  void finalise_lecture(const std::string& fichier);
  // A file handed over by a second start of the program: read through the
  // same questions as the open command.
  void ouvrir_fichier_donne(const std::string& argument);
  // Before a read replaces a modified table: Save / Don't save / Cancel.
  // False when the table must stay (Cancel, or the save did not happen).
  bool enregistrer_avant_remplacement(const std::string& entete);
  void recalculer(bool avec_h);
  void colonnes_supplementaires();
  FinSortie sortie();
  void ecrire_options();

  // --- languages ---
  // The current language file name; the start falls back to French when missing.
  const std::string& langue() const { return langue_; }
  void choisir_langue(const std::string& fichier);
  // Which base entry the menu ticks: 0 fr, 1 en, 2 de, 3 es, 4 "Autres...".
  int entree_langue() const;
  bool avec_numeros = false;
  // Loads the catalogue for the current language (fr; else en then the current file).
  void appliquer_langue();
  void choisir_autre_langue();
  void editer_langue();

  // --- what the window shows ---
  std::string texte_compte() const;
  std::string titre_fenetre() const;
  int largeur_chemin = 100;  // characters of a path in the file label

  // --- state ---
  Lecteurs lecteurs;
  VueSession vue;
  OptionsSession options;
  bool mode_texte() const { return options.tableur != "Excel" && options.tableur != "OpenLibreOffice"; }
  std::string fichier_commande;   // the command-line file
  std::string chemin_affiche;     // full path behind the file label
  std::string repertoire_choisi;  // folder of the last file chosen in the open dialog
  std::string temperature = "25"; // "cCALC=f(Tc)  Tc ="
  bool avec_h = true;
  int lignes_import = -1;         // lines of the last text import, -1 when none
  bool arret = false;             // the stop flag

  ListeRecents& recents() { return recents_; }
  ParameterFile& parametres() { return prm_; }
  const Environnement& env() const { return env_; }
  Document& document() { return doc_; }
  std::string m(int n) const;

 private:
  void lire_et_finir(const std::string& chemin, bool complet);
  void remplacer_ou_ajouter(const std::string& chemin, char reponse, bool complet);
  // The answer to "replace or append" carried out, after the save question for a
  // replace; false when nothing is read.
  bool lire_par_dessus(const std::string& chemin, char reponse, bool complet, const std::string& entete);
  void modifie(bool v);
  static std::string majuscules(const std::string& s);

  const Environnement& env_;
  Document& doc_;
  MessageCatalogue& catalogue_;
  Interaction& ui_;
  ParameterFile prm_;
  ListeRecents recents_;
  std::string langue_ = "Ionaris_lng.fr.txt";
};

}  // namespace ionaris
