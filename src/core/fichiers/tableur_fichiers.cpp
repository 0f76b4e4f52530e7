// Whole reads of one or several workbooks, the open command and the sheet
// choice window's buttons.

#include <algorithm>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/parametres_programme.h"
#include "core/fichiers/tableur.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {

namespace {

// Only a matching pair of enclosing quotes is removed, and the size test keeps a lone quote from
// counting as a pair.
std::string sans_guillemets(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

// The group after the last analysis's, for an appended workbook. A group cell
// that is not a whole number counts as no group.
int groupe_suivant(const AnalysisTable& t) {
  const int c = t.indice_colonne_silencieux("Groupe");
  const std::string g = c >= 0 ? rogner(t.cellule(c, t.nb_analyses)) : std::string();
  int n = 0;
  // At most five digits reach stoi, so it can neither throw nor overflow. An empty cell, "2a" or
  // "-1" leaves n at 0, which gives group 1.
  if (!g.empty() && g.find_first_not_of("0123456789") == std::string::npos && g.size() < 6) n = std::stoi(g);
  // Numbers wrap within 0 to 30: after 4 comes 5, after 30 comes 0.
  return (n + 1) % 31;
}

bool est_classeur(const std::string& nom) {
  if (nom.find(".X") != std::string::npos || nom.find(".x") != std::string::npos) return true;
  std::string ext = std::filesystem::path(nom).extension().string();
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ods";
}

}  // namespace

// Reads workbook k of n, k counting from 1. An empty table gets a replace read whatever k is, so
// the second file still replaces when the first gave no analysis. Over a filled table the first
// workbook asks what to do, and later ones are appended without a question.
void LienTableur::traite_xls_no_afchoix_nbfic(std::string fichier, int k, int n, bool /*drapeau*/) {
  fichier = sans_guillemets(fichier);
  if (k == 1) journal.creer(ctx_.env.chemin(JournalErreurs::nom_fichier), m(840));
  classeur_courant = fichier;
  nom_fichier_courant = std::filesystem::path(fichier).filename().string();
  if (rogner(fichier).empty()) return;
  std::string erreur;
  if (!ouvrir_classeur(fichier, erreur)) {
    derniere_erreur = erreur;
    ctx_.ui.information(erreur);
    return;
  }
  // With this flag set, indice_colonne would create a missing column instead of reporting it.
  ctx_.doc.table.recherche_tolerante = false;
  AnalysisTable& t = ctx_.doc.table;
  if (t.nb_analyses == 0) {
    ctx_.doc.precipitation_bca = false;
    lire_feuille();
  } else if (k == 1) {
    const std::string entete = m(103) + fichier + ">";
    const char r = ctx_.ui.message_choix(entete, "ONE", m(104) + "\n\n\n" + m(105) + "\n\n\n", m(107), m(106));
    const auto garder = ctx_.enregistrer_avant_remplacement;
    // "O" replaces, "N" appends, and another answer leaves the table as it is. Without a hook the
    // replacement goes ahead with no saving step.
    if (r == 'O' && garder && !garder(entete)) {
      // The modified table stays: nothing of the workbook is read.
    } else if (r == 'O') {
      // The old columns and cells must go first, because lire_feuille itself starts by setting
      // only the analysis count to 0.
      ctx_.doc.nouveau_tableau(ctx_.colonnes_supplementaires);
      lire_feuille();
    } else if (r == 'N') {
      ajouter_feuille(groupe_suivant(t));
    }
  } else {
    // File 2 goes to group 2 and file 31 to group 0, the same range that groupe_suivant keeps.
    ajouter_feuille(k % 31);
    ctx_.doc.modifie = true;
  }
  if (vue.compte) vue.compte(std::to_string(t.nb_analyses));
  // lire_feuille raises this flag when it has no usable header row. For a single workbook the
  // sheet window then opens, and the choice made there comes back here through choix_traiter.
  if (choix_feuille_requis && n == 1) {
    choix_feuille_requis = false;
    liste_feuilles();
    fermer_tableur();
    choix.fichier = fichier;
    if (vue.afficher_choix_feuille) vue.afficher_choix_feuille();
    return;
  }
  fermer_tableur();
  if (k == n && journal.fermer()) {
    // A log that could not be written is shown rather than lost.
    if (journal_affiche || !journal.ecrit())
      for (const auto& l : journal.lignes())
        if (!l.empty()) ctx_.ui.information(l);
    if (journal.ecrit()) ctx_.ui.blocnote(journal.chemin().string());
  }
}

void LienTableur::ouvrir_fichiers() {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    ctx_.ui.information(m(897));
    if (ctx_.lire_fichier) ctx_.lire_fichier();
    return;
  }
  ChoixFichier c;
  c.titre = m(108);
  c.repertoire_initial = ctx_.lire_parametre ? ctx_.lire_parametre("rep_xls", ctx_.env.repertoire_programme.string())
                                             : ctx_.env.repertoire_programme.string();
  // .ods joins the pattern: the link reads OpenDocument workbooks as well.
  c.filtre = m(109) + "(*.xls, *xlsx et *.dia)|*.xls;*.xlsx;*.ods;*.dia|" + m(682) + " (*.*)|*.*";
  c.plusieurs = true;
  // A request left over from an earlier read would otherwise open the sheet window after this one.
  choix_feuille_requis = false;
  traiter_fichiers(ctx_.ui.choisir_fichiers(c));
}

void LienTableur::traiter_fichiers(std::vector<std::string> fichiers) {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    ctx_.ui.information(m(897));
    return;
  }
  // The sorted order decides k, and with it the group of each appended file. Names compare as
  // text, so "b10.xls" is read before "b2.xls".
  std::sort(fichiers.begin(), fichiers.end());
  const int n = static_cast<int>(fichiers.size());
  for (int k = 1; k <= n; ++k) {
    const std::string& f = fichiers[static_cast<size_t>(k - 1)];
    const std::string dossier = std::filesystem::path(f).parent_path().string();
    if (ctx_.ecrire_parametre) {
      ctx_.ecrire_parametre("rep_xls", dossier);
      ctx_.ecrire_parametre("rep_dia", dossier);
    }
    if (vue.chargement) vue.chargement(true, f);
    if (vue.libelle_fichier) vue.libelle_fichier(f);
    // Column 1 is "Légende": with several files, row k takes the name of file k unless a legend is
    // already there.
    if (n > 1 && k <= Document::nb_groupes && est_vide(ctx_.doc.groupes.cellule(1, k)))
      ctx_.doc.groupes.ecrire(1, k, std::filesystem::path(f).filename().string());
    if (est_classeur(f)) {
      // Several files, or the first-sheet option, are read at once. A single workbook only has its
      // sheets listed here, and the read waits for choix_traiter.
      if (n > 1 || ctx_.options.feuille1_only) {
        traite_xls_no_afchoix_nbfic(f, k, n, n < 2);
      } else {
        std::string erreur;
        if (ouvrir_classeur(f, erreur)) {
          // choix_traiter reopens the workbook from this path, so it must be set before the window
          // is shown.
          classeur_courant = f;
          nom_fichier_courant = std::filesystem::path(f).filename().string();
          liste_feuilles();
          fermer_tableur();
          choix.fichier = f;
          choix.note = m(950);
          if (vue.afficher_choix_feuille) vue.afficher_choix_feuille();
        } else {
          derniere_erreur = erreur;
          ctx_.ui.information(erreur);
        }
      }
    } else if (f.find(".dia") != std::string::npos || f.find(".DIA") != std::string::npos) {
      if (ctx_.relire_dia) ctx_.relire_dia(f);
    }
    if (vue.chargement) vue.chargement(false, {});
  }
  if (n == 1) {
    const std::string& f = fichiers.front();
    if (vue.libelle_fichier) vue.libelle_fichier(f);
    if (vue.fichier_recent) vue.fichier_recent(f);
    if (vue.voir_excel)
      vue.voir_excel("Voir Excel ", "Tableur ( " + std::filesystem::path(f).filename().string() + " )");
  } else if (n > 1) {
    if (vue.libelle_fichier)
      vue.libelle_fichier(std::to_string(n) + m(111) + " " +
                          std::filesystem::path(fichiers.back()).parent_path().string());
  } else {
    ctx_.ui.information(m(110));
  }
  // The n > 0 test comes first because back() on an empty list is undefined.
  if (n > 0 && vue.titres_fenetres) vue.titres_fenetres(std::filesystem::path(fichiers.back()).filename().string());
}

void LienTableur::choix_cliquer(int entree) {
  if (entree < 0 || entree >= static_cast<int>(choix.feuilles.size())) return;
  choix.selection = entree;
  // List entries count from 0 and sheets from 1, so entry 2 selects sheet 3.
  numero_feuille = entree + 1;
  choix.nom_feuille = choix.feuilles[static_cast<size_t>(entree)];
}

void LienTableur::choix_traiter() {
  if (vue.fenetre_principale_active) vue.fenetre_principale_active();
  if (choix.selection >= 0) numero_feuille = choix.selection + 1;
  choix.note.clear();
  // Passing 1 and 1 makes this a complete run of one file, so a table that already holds analyses
  // brings up the replace or append question again.
  traite_xls_no_afchoix_nbfic(classeur_courant, 1, 1, false);
}

void LienTableur::choix_fermer() {
  if (vue.fenetre_principale_active) vue.fenetre_principale_active();
}

void LienTableur::choix_quitter() {
  if (ctx_.quitter) ctx_.quitter();
}

}  // namespace ionaris
