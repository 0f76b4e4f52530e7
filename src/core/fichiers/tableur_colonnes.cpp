// The column steps of a sheet read: each table column's header found on the
// header row, its cells read from the rows the names came from.

#include <algorithm>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/import_unite.h"
#include "core/fichiers/parametres_programme.h"
#include "core/fichiers/tableur_lecture.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {

namespace {

// The order here is the order in which lire_colonnes_ajout reads the columns. Names recognised by
// est_texte go to lire_texte, the others to lire_numerique.
const std::vector<std::string>& colonnes_ajout() {
  static const std::vector<std::string> c = {
      "Libellé", "Date", "Groupe", "Ca",  "Mg",    "Na",   "K",     "Fer",     "Fe(II)", "Fe(III)",
      "Mn",      "Sr",   "Li+",    "Al",  "NH4",   "HCO3", "CO3",   "Cl",      "SO4",    "PO4",
      "NO3",     "NO2",  "HS-",    "S2-", "F",     "Br",   "CO2",   "SiO2",    "TOC",    "18O",
      "13C",     "a_C14", "2H",    "3H",  "T°C",   "eH",   "densité", "O2",    "Débit",  "TAC",
      "pH",      "c25°C", "c25Lab"};
  return c;
}

bool est_texte(const std::string& nom) { return nom == "Libellé" || nom == "Date" || nom == "Groupe"; }

// A conductivity or pH may be given twice (field and laboratory): an empty first
// column sends the search on to the next header of the same name.
bool cherche_second(const std::string& nom) { return nom == "pH" || nom == "c25°C" || nom == "c25Lab"; }

}  // namespace

// Returns the sheet column, counted from 1, whose header is recognised as `nom`, or 0 when there
// is none. `depuis` lets a caller look for the next header of the same name. The column the names
// came from is passed over, so it cannot serve twice.
int LectureFeuille::colonne_entete(const std::string& nom, int depuis) {
  // The header row is read once and kept, since this search runs for each table column. Entry 0
  // stays unused so that the index is the sheet column. ligne_entete must be final before the
  // first call, because a later change would not be seen.
  if (entetes.empty()) {
    entetes.assign(256, std::string());
    for (int c = 1; c <= 255; ++c) entetes[static_cast<size_t>(c)] = lien.lire_cellule(lien.ligne_entete, c);
  }
  const Correspondances& corr = lien.correspondances();
  for (int c = std::max(depuis, 1); c <= 255; ++c) {
    const std::string& s = entetes[static_cast<size_t>(c)];
    if (c == col_nom || est_vide(s)) continue;
    if (reconnaitre_entete(s, nom, corr, contexte_entete) == nom) return c;
  }
  return 0;
}

// Looks under the last analysis for the group legends, in the 39 rows that follow: after row 20,
// rows 21 to 59. Blank rows use up no group number, so texts in rows 22 and 25 name groups 1 and
// 2. With nothing read there is no last row to start from.
void LectureFeuille::lire_legendes(int col) {
  if (nb_lus == 0) return;
  const int derniere = lien.carte_lignes[static_cast<size_t>(table.nb_analyses)];
  int g = 0;
  for (int l = derniere + 1; l <= derniere + 39 && g < Document::nb_groupes; ++l) {
    const std::string t = rogner(lien.lire_cellule(l, col));
    if (t.empty()) continue;
    ++g;
    ctx.doc.groupes.ecrire(1, g, t);
  }
}

// A column missing from the sheet is still filled: "1" in each row, or the given group number for
// "Groupe" when a sheet is being added. Rows before `premiere` are not touched, which protects the
// analyses already in the table.
void LectureFeuille::lire_texte(const std::string& nom) {
  const int tc = colonne_table(nom);
  const int sc = colonne_entete(nom);
  for (int i = premiere; i <= table.nb_analyses; ++i) {
    std::string v;
    if (sc == 0) {
      v = (ajout && nom == "Groupe") ? std::to_string(groupe) : "1";
    } else {
      v = lien.lire_cellule(lien.carte_lignes[static_cast<size_t>(i)], sc);
      if (nom == "Groupe")
        v = ajout ? rogner(aligner_virgule(normaliser_decimales(v, sep), 4, sep)) : chiffres_seuls(v);
    }
    table.ecrire(tc, i, std::move(v));
  }
  // Legends are taken only when the sheet replaces the table, has a group column and is read
  // without a starting number. An added sheet thus leaves the existing group names alone.
  if (nom == "Groupe" && sc > 0 && !ajout && est_vide(lien.choix.du)) lire_legendes(sc);
}

void LectureFeuille::lire_numerique(const std::string& nom, const ConversionUnite* conversion) {
  const int tc = colonne_table(nom);
  // The factor is reset before the header search and picked up after it; keep that order, or a
  // factor left from an earlier sheet would scale this one.
  if (nom == "c25°C") lien.facteur_conductivite = 1;
  int sc = colonne_entete(nom);
  // Only the cell just under the header is tested. With pH headers in columns 6 and 12 and that
  // cell empty in column 6, column 12 is read; without a second header the first one is kept. The
  // second column is not tested in turn.
  if (sc > 0 && cherche_second(nom) && nb_lus > 0 &&
      est_vide(lien.lire_cellule(lien.ligne_entete + 1, sc))) {
    if (const int second = colonne_entete(nom, sc + 1); second > 0) sc = second;
  }
  // Only reported, the column is read all the same. If several lie beyond the limit, the last one
  // read is the one remembered.
  if (sc > ctx.options.n_col_lointaine) {
    lien.colonne_lointaine = nom;
    lien.numero_colonne_lointaine = sc;
  }
  const bool convertie = conversion && conversion->convertit(tc, nom);
  const int largeur = nom == "TAC" ? 2 : 4;
  const double facteur = nom == "c25°C" ? lien.facteur_conductivite : 1;
  for (int i = premiere; i <= table.nb_analyses; ++i) {
    // A column absent from the sheet is written as empty cells, so that no earlier value stays
    // beside the new analyses.
    if (sc == 0) {
      table.ecrire(tc, i, std::string());
      continue;
    }
    std::string v = normaliser_decimales(lien.lire_cellule(lien.carte_lignes[static_cast<size_t>(i)], sc), sep);
    if (convertie) {
      v = conversion->convertir_valeur(v, nom);
    } else {
      // An empty cell must stay empty and not become a zero measurement. With a factor of 1000, a
      // reading of 0.512 becomes 512.
      if (facteur > 1 && !est_vide(v)) v = sep_partout(texte_point(lire_nombre(v, sep) * facteur), sep);
      v = aligner_virgule(v, largeur, sep);
    }
    table.ecrire(tc, i, std::move(v));
  }
}

// Must run before the first colonne_entete call of a read, because the flag is part of the context
// given to the header recognition.
void LectureFeuille::noter_libelle() {
  contexte_entete.ligne_a_libelle = false;
  for (int c = 1; c <= 254; ++c)
    if (majuscules(lien.lire_cellule(lien.ligne_entete, c)).find("LIBELL") != std::string::npos)
      contexte_entete.ligne_a_libelle = true;
}

// Fills the table when a sheet replaces it: texts first, then the field measurements without unit
// conversion, the empty result columns, and the ions with conversion.
void LectureFeuille::lire_colonnes_remplacement() {
  noter_libelle();
  for (const char* n : {"Libellé", "Date", "Groupe"}) lire_texte(n);
  const ConversionUnite conversion(lien.choix.unite, table, ctx.ions, sep);
  for (const char* n : {"T°C", "pH", "c25°C", "c25Lab"}) lire_numerique(n, nullptr);
  for (const char* n : {"cCALC", "cC±%", "BCa_ca", "BCa_bic", "BCa_tds", "Bal=0% si HCO3=", "Bal=0% si Ca=",
                        "Balance", "refaire", "Cations[meq]", "Anions[meq]"})
    creer(n);
  // Both widths are set only when entries 17 and 18 exist.
  if (static_cast<int>(table.largeurs.size()) > 18) {
    table.largeurs[17] = 80;
    table.largeurs[18] = 70;
  }
  const auto& noms = colonnes_nommees();
  auto debut = std::find(noms.begin(), noms.end(), "Ca");
  auto fin = std::find(noms.begin(), noms.end(), "TAC");
  // True from "Ca" up to and including "TAC": the flag falls after "TAC" has been handled. Columns
  // past it are created without being looked for in the sheet, as are the computed ones and "T°C",
  // which was already read above.
  bool mesure = true;
  for (auto it = debut; it != noms.end(); ++it) {
    if (mesure && !colonne_calculee(*it) && *it != "T°C")
      lire_numerique(*it, &conversion);
    else
      creer(*it);
    if (it == fin) mesure = false;
  }
  for (const auto& n : ctx.colonnes_supplementaires) lire_numerique(n, &conversion);
}

void LectureFeuille::lire_colonnes_ajout() {
  noter_libelle();
  const ConversionUnite conversion(lien.choix.unite, table, ctx.ions, sep);
  for (const auto& n : colonnes_ajout()) {
    if (est_texte(n))
      lire_texte(n);
    else
      lire_numerique(n, &conversion);
  }
  for (const auto& n : ctx.colonnes_supplementaires) lire_numerique(n, &conversion);
}

// An analysis lacking one of the seven major ions loses its group. It must run after the columns
// are read. `toujours` overrides the option that keeps the groups.
void LectureFeuille::vider_groupes_incomplets(bool toujours) {
  if (!toujours && ctx.options.ne_pas_vider_groupe) return;
  const int g = colonne_table("Groupe");
  static const char* const majeurs[] = {"HCO3", "Cl", "SO4", "Ca", "Mg", "Na", "K"};
  for (const char* n : majeurs) {
    const int c = table.indice_colonne_silencieux(n);
    for (int i = premiere; i <= table.nb_analyses; ++i) {
      // A column missing from the table counts as an empty cell in every row. The log gets one
      // line per missing ion, so an analysis without Cl and K has two entries.
      if (c >= 0 && !est_vide(table.cellule(c, i))) continue;
      table.ecrire(g, i, std::string());
      lien.journal.ajouter(lien.m(841) + " " + std::to_string(i) + " : " + n + " = " + lien.m(842));
    }
  }
}

// When no place cell is found, both titles keep their earlier value. "Lieu : Nappe" loses its
// first six characters, then the leading space, and gives "Nappe"; a text of six characters or
// fewer gives an empty title.
void LectureFeuille::lire_lieu() {
  const PositionCellule p = lien.chercher_intitule("LIEU");
  if (!p.trouvee()) return;
  const std::string t = lien.lire_cellule(p.ligne, p.colonne);
  // Six characters, not bytes: the label "Lieu :" may be followed by accents.
  size_t i = 0;
  for (int n = 0; n < 6 && i < t.size(); ++n) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are passed over with the byte
    // that began it and the cut cannot fall inside an accented letter.
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
  }
  std::string r = t.substr(i);
  r.erase(0, r.find_first_not_of(' ') == std::string::npos ? r.size() : r.find_first_not_of(' '));
  lien.titre_lieu = r;
  ctx.doc.titre_lieu = r;
}

}  // namespace ionaris
