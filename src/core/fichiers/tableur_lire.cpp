// The replace read and the append read of the chosen sheet.

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/parametres_programme.h"
#include "core/fichiers/tableur_lecture.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {

namespace {

// Numbers the analyses 1 to N, but only when all of them fit: with 15 analyses and a maximum of 14
// the column is left untouched.
void numeroter(AnalysisTable& t, const char* colonne, int max) {
  if (t.nb_analyses > max) return;
  const int c = t.indice_colonne_silencieux(colonne);
  if (c < 0) return;
  for (int i = 1; i <= t.nb_analyses; ++i) t.ecrire(c, i, std::to_string(i));
}

}  // namespace

void LienTableur::debut_de_lecture() {
  // lire_noms reports failure while this is set, so a stop asked for in an earlier read must be
  // cleared here.
  arret = false;
  colonne_lointaine.clear();
  numero_colonne_lointaine = 0;
  derniere_erreur.clear();
  ctx_.ui.progression_debut(m(966), 0);
  if (vue.chargement) vue.chargement(true, classeur_courant);
}

// The names are read before the other columns, since they settle how many analyses there are and,
// through carte_lignes, which sheet row each one comes from.
void LienTableur::lire_feuille() {
  AnalysisTable& t = ctx_.doc.table;
  debut_de_lecture();
  t.nb_analyses = 0;
  // Analysis i has its sheet row at index i, so index 0 is only filler.
  carte_lignes.assign(1, 0);
  LectureFeuille lecture(*this, false, 0);
  const bool suite = lecture.lire_noms();
  // Called on each way out, so that the progress display and the loading notice end after a failed
  // read too.
  auto fin = [&] {
    ctx_.ui.progression_fin();
    if (vue.chargement) vue.chargement(false, {});
    if (vue.table_changee) vue.table_changee();
  };
  if (!suite || arret) {
    fin();
    return;
  }
  // lire_noms stops as soon as it has added analysis 10497, so reaching that count means the sheet
  // may hold more. The table is emptied rather than left cut short.
  if (t.nb_analyses >= 10497) {
    derniere_erreur = m(974) + "10497" + "\n" + m(975);
    ctx_.doc.nouveau_tableau(ctx_.colonnes_supplementaires);
    ctx_.ui.information(derniere_erreur);
    fin();
    return;
  }
  if (t.nb_analyses > 50 && !ctx_.options.ne_pas_vider_groupe) {
    const char r = ctx_.ui.message_choix(m(949) + " " + std::to_string(t.nb_analyses), "ON",
                                         m(947) + "\n\n" + m(948));
    // The answer stays in the options, so later reads no longer ask.
    if (r == 'N') ctx_.options.ne_pas_vider_groupe = true;
    if (vue.xy_premier_affichage) vue.xy_premier_affichage();
  }
  // A header row of -1 means that neither a name header nor "Mg" was found. The raised flag tells
  // traite_xls_no_afchoix_nbfic to offer the sheets again.
  if (ligne_entete < 1 || ligne_entete > AnalysisTable::capacite) {
    choix_feuille_requis = true;
    liste_feuilles();
    choix.note = m(673);
    ctx_.doc.nouveau_tableau(ctx_.colonnes_supplementaires);
    derniere_erreur = m(673) + m(976) + std::to_string(numero_feuille);
    ctx_.ui.information(derniere_erreur);
    fin();
    return;
  }
  lecture.lire_colonnes_remplacement();
  lecture.vider_groupes_incomplets(false);
  lecture.lire_lieu();
  if (vue.colonnes_xy) vue.colonnes_xy();
  if (ctx_.calculer) ctx_.calculer();
  numeroter(t, "Stiff", 40);
  numeroter(t, "Schoeller", 14);
  if (vue.effacer_correlation) vue.effacer_correlation();
  fin();
  if (!colonne_lointaine.empty())
    ctx_.ui.information(m(891) + colonne_lointaine + m(892) + " " + std::to_string(numero_colonne_lointaine) +
                        " " + m(893));
}

void LienTableur::ajouter_feuille(int groupe) {
  AnalysisTable& t = ctx_.doc.table;
  debut_de_lecture();
  // Analyses already in the table may have no entry yet. They get 0, and the new ones then land at
  // their own index.
  if (static_cast<int>(carte_lignes.size()) < t.nb_analyses + 1)
    carte_lignes.resize(static_cast<size_t>(t.nb_analyses) + 1, 0);
  LectureFeuille lecture(*this, true, groupe);
  if (lecture.lire_noms() && !arret && lecture.nb_lus > 0) {
    lecture.lire_colonnes_ajout();
    lecture.vider_groupes_incomplets(true);
    if (ctx_.calculer) ctx_.calculer();
  }
  ctx_.ui.progression_fin();
  if (vue.chargement) vue.chargement(false, {});
  if (vue.table_changee) vue.table_changee();
  if (!colonne_lointaine.empty())
    ctx_.ui.information(m(891) + colonne_lointaine + m(892) + " " + std::to_string(numero_colonne_lointaine) +
                        " " + m(893));
}

}  // namespace ionaris
