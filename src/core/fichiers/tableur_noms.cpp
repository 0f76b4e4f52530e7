// The name scan of a sheet read: the name header (or the guess from "Mg"),
// the range and the name filter, one analysis per kept row.

#include <algorithm>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/messages_programme.h"
#include "core/fichiers/tableur_lecture.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {

LectureFeuille::LectureFeuille(LienTableur& l, bool a, int g)
    : lien(l), ctx(l.ctx_), table(l.ctx_.doc.table), ajout(a), groupe(g), sep(l.ctx_.env.sep) {
  contexte_entete.facteur_conductivite = &lien.facteur_conductivite;
}

// Asks for confirmation when the header contains "NAME" without "NOM": "Sample Name" asks, "Nom"
// does not. A refusal sets arret, which ends the whole read.
bool LectureFeuille::confirmer_name(const PositionCellule& p) {
  const std::string cellule = lien.lire_cellule(p.ligne, p.colonne);
  const std::string m = majuscules(cellule);
  if (m.find("NAME") == std::string::npos || m.find("NOM") != std::string::npos) return true;
  const std::string l = std::to_string(p.ligne);
  std::string rangee;
  // Shows the row up to ten columns past the header, so a header in column 3 is shown with columns
  // 1 to 13.
  for (int c = 1; c <= p.colonne + 10; ++c) rangee += (c > 1 ? " - " : "") + lien.lire_cellule(p.ligne, c);
  if (ctx.ui.confirmation(lien.messages().message(avis::intitule_name, {cellule, l, rangee}))) return true;
  lien.arret = true;
  return false;
}

// No name header: among the first 12 columns, the one whose 10 cells from the
// "Mg" row down look most like words holds the names.
bool LectureFeuille::deviner_colonne_noms() {
  const PositionCellule mg = lien.chercher_intitule("Mg");
  if (!mg.trouvee()) {
    // Returning true with no header row lets the caller go on to its own header test, where the
    // person is told.
    lien.ligne_entete = -1;
    return true;
  }
  long meilleur = -1;
  int colonne = 1;
  for (int c = 1; c <= 12; ++c) {
    std::string texte;
    for (int l = mg.ligne; l < mg.ligne + 10; ++l) texte += majuscules(lien.lire_cellule(l, c));
    const long s = score_lettres(texte);
    // Starting from -1 lets a score of 0 win, and the strict comparison keeps the leftmost column
    // on a tie.
    if (s > meilleur) {
      meilleur = s;
      colonne = c;
    }
  }
  const MessageCatalogue& m = lien.messages();
  const std::string texte = m.message(avis::noms_devines, {std::to_string(mg.ligne), std::to_string(colonne)});
  if (ctx.ui.message_choix(m.message(avis::importation) + " ", "ONE", texte) != 'O') {
    lien.arret = true;
    return false;
  }
  lien.ligne_entete = mg.ligne;
  col_nom = colonne;
  devinee_par_mg = true;
  return true;
}

// Turns down blank cells, titles of ion blocks and repeated headers. The append read is looser: it
// matches the three titles in their exact case and "NAME" only at the start, so "Site name 3" is
// kept there but refused by the replace read.
bool LectureFeuille::est_nom(const std::string& brut) const {
  const std::string r = rogner(brut);
  const std::string m = majuscules(r);
  if (m.empty()) return false;
  if (ajout) {
    if (r == "Bicarbonates" || r == "Cations" || r == "Anions") return false;
    return m.rfind("NOM", 0) != 0 && m.rfind("NAME", 0) != 0 && m.rfind("SAMPLE", 0) != 0;
  }
  if (m == "BICARBONATES" || m == "CATIONS" || m == "ANIONS") return false;
  return m.rfind("NOM", 0) != 0 && m.rfind("SAMPLE", 0) != 0 && m.find("NAME") == std::string::npos;
}

// Expects the name trimmed and in capitals. On an append the filter is a whole-name match: "P1"
// keeps only P1, and "-P1" keeps everything except P1.
bool LectureFeuille::filtre_accepte(const std::string& m) const {
  if (!ajout) return garder_nom(m, lien.choix.filtre);
  const std::string f = majuscules(rogner(lien.choix.filtre));
  if (f.empty()) return true;
  if (f[0] == '-') return m != f.substr(1);
  return m == f;
}

// Finds the column or adds it at the far right, whatever recherche_tolerante says, so the result
// can be written to directly.
int LectureFeuille::colonne_table(const std::string& nom) {
  int c = table.indice_colonne_silencieux(nom);
  if (c >= 0) return c;
  c = table.nb_colonnes();
  table.fixer_nb_colonnes(c + 1);
  table.ecrire(c, 0, nom);
  return c;
}

void LectureFeuille::nouvelle_analyse(int ligne, const std::string& brut) {
  const int i = ++table.nb_analyses;
  ++nb_lus;
  // Growing by half avoids a resize for each analysis: with 100 rows, analysis 100 needs 101 and
  // gets 150. lire_noms cuts the surplus at the end.
  if (table.nb_lignes() < i + 1) table.fixer_nb_lignes(std::max(i + 1, table.nb_lignes() * 3 / 2));
  table.ecrire(colonne_table("n"), i, std::to_string(i));
  table.ecrire(colonne_table("Nom"), i, brut);
  table.ecrire(colonne_table("XY"), i, "oui");
  if (!ajout) {
    table.ecrire(colonne_table("Stat"), i, "oui");
    table.ecrire(colonne_table("Korjinski"), i, "oui");
  }
  if (static_cast<int>(lien.carte_lignes.size()) <= i) lien.carte_lignes.resize(static_cast<size_t>(i) + 1, 0);
  lien.carte_lignes[static_cast<size_t>(i)] = ligne;
}

bool LectureFeuille::lire_noms() {
  // Taken before any row is added: with 20 analyses present, an append starts at row 21.
  premiere = table.nb_analyses + 1;
  const PositionCellule p = lien.chercher_intitule("NOM");
  if (p.trouvee()) {
    if (!confirmer_name(p)) return false;
    lien.ligne_entete = p.ligne;
    col_nom = p.colonne;
  } else if (ajout) {
    lien.ligne_entete = -1;
    ctx.ui.information(lien.m(673));
    return false;
  } else if (!deviner_colonne_noms()) {
    return false;
  }
  if (lien.ligne_entete < 1) return true;

  int debut = lien.ligne_entete + 1;
  long limite = AnalysisTable::capacite;
  if (!ajout) {
    const long a = est_vide(lien.choix.du) ? 1 : lire_entier(lien.choix.du);
    const long b = est_vide(lien.choix.au) ? 10000 : lire_entier(lien.choix.au);
    // The range counts from the row below the header: with the header on row 4, from 3 to 7 starts
    // at row 7 and allows 5 analyses. The cap keeps a huge entry within int.
    debut = lien.ligne_entete + static_cast<int>(std::min<long>(a, 1048576));
    limite = b - a + 1;
    // An inverted range counts as no range: the limit is lifted and the scan starts on the header
    // row itself.
    if (b < a) {
      limite = LONG_MAX;
      debut = lien.ligne_entete;
    }
  }
  // The "Mg" row holds headers, not an analysis.
  if (devinee_par_mg && debut == lien.ligne_entete) ++debut;

  int vides = 0;
  int derniere = 0;
  std::string dernier_nom;
  for (int l = debut; l <= 1048576; ++l) {
    if (ctx.ui.arret_demande()) {
      lien.arret = true;
      break;
    }
    const std::string brut = lien.lire_cellule(l, col_nom);
    if (!est_nom(brut)) {
      // The scan ends at the 91st row without a name since the last kept one. Rows refused by the
      // filter neither add to this count nor reset it.
      if (++vides > 90) break;
      continue;
    }
    const std::string m = majuscules(rogner(brut));
    if (!filtre_accepte(m)) continue;
    vides = 0;
    nouvelle_analyse(l, brut);
    derniere = l;
    dernier_nom = brut;
    if (nb_lus == 1 || nb_lus % 20 == 0)
      ctx.ui.progression(nb_lus, 0, lien.m(499) + " 1  " + std::to_string(nb_lus) + "  " + std::to_string(l) + "  " + brut);
    if (!ajout && table.nb_analyses > 10496) break;
    if (ajout && table.nb_analyses >= AnalysisTable::capacite) break;
    // The limit counts kept analyses, not rows scanned, so blank or filtered rows do not use it
    // up.
    if (nb_lus >= limite) break;
  }
  if (nb_lus > 0)
    ctx.ui.progression(nb_lus, 0, lien.m(499) + " 1  " + std::to_string(nb_lus) + "  " + std::to_string(derniere) + "  " + dernier_nom);
  if (lien.vue.compte) lien.vue.compte(nombre_de_lignes(lien.messages(), derniere));
  // Drops the spare rows but keeps at least two, the header and one row below it, even when
  // nothing was read.
  table.fixer_nb_lignes(std::max(2, table.nb_analyses + 1));
  return !lien.arret;
}

std::string nombre_de_lignes(const MessageCatalogue& messages, int n) {
  return std::to_string(n) + " " + messages.message(n == 1 ? avis::ligne : avis::lignes);
}

}  // namespace ionaris
