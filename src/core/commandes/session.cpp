#include "core/commandes/session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "core/Interaction.h"
#include "core/commandes/ligne_commande.h"
#include "core/fichiers/MessageCatalogue.h"
#include "core/fichiers/texte_fichier.h"
#include "core/table/Document.h"
#include "core/table/cellules.h"

namespace ionaris {

namespace fs = std::filesystem;

Session::Session(const Environnement& env, Document& doc, MessageCatalogue& catalogue,
                 Interaction& ui)
    : env_(env), doc_(doc), catalogue_(catalogue), ui_(ui), prm_(env), recents_(env) {
  options.repertoire_presse_papier = env.repertoire_programme.string();
}

std::string Session::m(int n) const { return catalogue_.message(n); }

std::string Session::majuscules(const std::string& s) {
  std::string r = s;
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return r;
}

void Session::modifie(bool v) { doc_.modifie = v; }

void Session::lire_variable_fichier_parametre() {
  langue_ = langue_de_depart(env_, prm_.lire_parametre("langage", MessageCatalogue::francais));
  std::error_code ec;

  auto& o = options;
  o.options_minimum = booleen(prm_.lire_parametre("options_minimum", "false"));
  o.tableur = prm_.lire_parametre("tableur", "Excel");
  if (o.tableur != "OpenLibreOffice" && o.tableur != "Excel") o.tableur = "Texte";
  o.coef_085_TDS_EC = prm_.lire_parametre("coef_085_TDS_EC", "0.85");
  o.limite_correction_TDS = prm_.lire_parametre("limite_correction_TDS", "20");
  o.balance_limite_correction = prm_.lire_parametre("balance_limite_correction", "5");
  o.floutage_gaussien = prm_.lire_parametre("floutage_gaussien", "20");
  o.floutage_balance = prm_.lire_parametre("floutage_balance", "5");
  o.co = prm_.lire_parametre("CO", "8.1");
  o.d3h = prm_.lire_parametre("d3H", "1/12/1960");
  o.t_demi = prm_.lire_parametre("T1/2", "12.32");
  o.n_col_lointaine =
      static_cast<int>(std::lround(lire_nombre(prm_.lire_parametre("n_col_lointaine", "50"), env_.sep)));
  o.feuille1_seule = booleen(prm_.lire_parametre("Feuille1-Only", "false"));
  o.quit_direct = booleen(prm_.lire_parametre("quit_direct", "false"));
  o.aide_flottante = booleen(prm_.lire_parametre("aide_flottante", "false"));
  o.ne_pas_vider_groupe = booleen(prm_.lire_parametre("ne_pas_vider_groupe", "false"));
  o.calcul_facteur_concentration = booleen(prm_.lire_parametre("calcul_facteur_concentration", "false"));
  o.tds_sans_sio2 = booleen(prm_.lire_parametre("TDS_sans_SiO2", "false"));
  o.f_mul = prm_.lire_parametre("f_mul", "1");
  o.f_div = prm_.lire_parametre("f_div", "1");
  std::string depart = env_.repertoire_programme.string();
  o.repertoire_presse_papier = prm_.lire_parametre("repertoire_presse_papier", depart);
  if (!fs::is_directory(o.repertoire_presse_papier, ec)) o.repertoire_presse_papier = depart;
  // The display toggle, applied once at start, decides this tick whatever was read.
  o.ne_pas_vider_groupe = o.options_minimum;
}

void Session::charger_recents() { recents_.charger_recents(); }

void Session::lire_ligne_commande(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return;
  const std::string exe = fs::path(arguments.front()).filename().string();
  fichier_commande = fichier_ligne_commande(ligne_brute(arguments), exe, arguments.size() > 1);
}

// --- start -------------------------------------------------------------------

void Session::Traite_parametre() {
  modifie(false);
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
  fichier_commande.clear();
}

void Session::lire_et_finir(const std::string& chemin, bool complet) {
  arret = false;
  if (vue.chargement) vue.chargement(true, chemin);
  if (lecteurs.lire) lecteurs.lire(chemin, complet);
  if (vue.chargement) vue.chargement(false, chemin);
  modifie(false);
  finalise_lecture(chemin);
}

void Session::secours_entree() {
  const fs::path chemin = env_.chemin(fichier_secours);
  std::error_code ec;
  if (!fs::exists(chemin, ec)) return;
  if (ui_.confirmation(m(864) + "  " + chemin.string() + "\n" + m(865))) {
    if (vue.chargement) vue.chargement(true, chemin.string());
    if (lecteurs.lire) lecteurs.lire(chemin.string(), true);
    if (vue.chargement) vue.chargement(false, chemin.string());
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
  if (doc_.table.nb_analyses <= 0 || !lecteurs.ecrire) return;
  lecteurs.ecrire(env_.chemin(fichier_secours).string());
}

void Session::secours_sortie() {
  const fs::path chemin = env_.chemin(fichier_secours);
  std::error_code ec;
  if (!fs::exists(chemin, ec)) return;
  const bool ok = fs::remove(chemin, ec);
  if (fs::exists(chemin, ec))
    ui_.information(m(866) + " (" + chemin.string() + ") res=" + (ok ? "1" : "0"));
}

// --- quit ----------------------------------------------------------------------

FinSortie Session::sortie() {
  if (doc_.modifie && doc_.table.nb_analyses > 0 && !options.quit_direct) {
    const char r = ui_.message_choix(m(98), "ONE", "\n\n" + m(99), m(101), m(100));
    if (r == 'O') {
      enregistrer();
    } else if (r == 'N') {
      secours_sortie();
      return FinSortie::terminer;
    }
  }
  ecrire_options();
  if (options.quit_direct) return FinSortie::terminer;
  if (ui_.message_choix(m(102), "ON+", m(101), "", m(101)) == 'O') {
    secours_sortie();
    return FinSortie::terminer;
  }
  return FinSortie::continuer;
}

void Session::ecrire_options() {
  const auto& o = options;
  prm_.ecrire_parametre("langage", langue_);
  prm_.ecrire_parametre("options_minimum", texte_booleen(o.options_minimum));
  prm_.ecrire_parametre("aide_flottante", texte_booleen(o.aide_flottante));
  prm_.ecrire_parametre("ne_pas_vider_groupe", texte_booleen(o.ne_pas_vider_groupe));
  prm_.ecrire_parametre("tableur", o.tableur);
  prm_.ecrire_parametre("Feuille1-Only", texte_booleen(o.feuille1_seule));
  prm_.ecrire_parametre("quit_direct", texte_booleen(o.quit_direct));
  prm_.ecrire_parametre("TDS_sans_SiO2", texte_booleen(o.tds_sans_sio2));
  prm_.ecrire_parametre("f_mul", o.f_mul);
  prm_.ecrire_parametre("f_div", o.f_div);
  prm_.ecrire_parametre("coef_085_TDS_EC", o.coef_085_TDS_EC);
  prm_.ecrire_parametre("limite_correction_TDS", o.limite_correction_TDS);
  prm_.ecrire_parametre("floutage_gaussien", o.floutage_gaussien);
  prm_.ecrire_parametre("balance_limite_correction", o.balance_limite_correction);
  prm_.ecrire_parametre("floutage_balance", o.floutage_balance);
}

// --- what the window shows -------------------------------------------------------

std::string Session::texte_compte() const {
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
  avec_h = h;
  if (lecteurs.calculer) lecteurs.calculer(h);
  if (vue.table_changee) vue.table_changee();
  if (vue.compte) vue.compte(texte_compte());
}

void Session::colonnes_supplementaires() {
  const fs::path liste = env_.repertoire_programme / "liste_mots_reserves.txt";
  const std::string texte = liste_mots_reserves(doc_.table, m(871));
  std::string erreur;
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
