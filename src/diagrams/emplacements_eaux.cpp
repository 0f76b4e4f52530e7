/*
 * Ties the rows of an analysis table to numbered drawing slots and prepares what is shown for
 * them. `lire_emplacements` reads the slot numbers from a column and `choisir_lignes` writes them
 * there, so the table itself holds the selection. Other functions convert ion concentrations, pick
 * the label text and split the bands into columns that fit the page. Missing columns and rows out
 * of range give neutral values when reading, while writing refuses them with a message.
 */
#include "diagrams/emplacements_eaux.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/chimie/lecture_cellule.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"

namespace ionaris {

std::vector<int> EmplacementsEaux::occupes() const {
  std::vector<int> v;
  for (int k = 1; k <= taille(); ++k)
    if (occupe(k)) v.push_back(k);
  return v;
}

// 0 means no slot: the answer for an empty cell, a text, a fraction such as 2.5, or a number
// outside 1 to `n`.
int numero_emplacement(std::string_view cellule, int n, char sep) {
  const std::string t = rogner(cellule);
  if (t.empty() || !est_nombre(t, sep)) return 0;
  const double v = lire_nombre(t, sep);
  if (v != std::floor(v) || v < 1 || v > n) return 0;
  return static_cast<int>(v);
}

EmplacementsEaux lire_emplacements(const AnalysisTable& table, std::string_view colonne, int n,
                                   char sep) {
  EmplacementsEaux e;
  // Slots count from 1, hence the extra entry; 0 marks a free one, as analysis rows start at 1. If
  // two rows carry the same number, the later row takes the slot. A missing column leaves the
  // slots free.
  e.lignes.assign(static_cast<size_t>(n) + 1, 0);
  const int c = table.indice_colonne_silencieux(colonne);
  if (c >= 0)
    for (int r = 1; r <= table.nb_analyses && r < table.nb_lignes(); ++r)
      if (const int k = numero_emplacement(table.cellule(c, r), n, sep))
        e.lignes[static_cast<size_t>(k)] = r;
  // Counted after the reading, so two rows claiming one slot count once.
  for (int k = 1; k <= n; ++k)
    if (e.occupe(k)) ++e.nb_occupes;
  return e;
}

// The checks come before the first write, so a refused call leaves the table as it was.
bool choisir_lignes(AnalysisTable& table, std::string_view colonne, const std::vector<int>& lignes,
                    int n, std::string* erreur) {
  auto refuser = [&](const std::string& m) {
    if (erreur) *erreur = m;
    return false;
  };
  const int c = table.indice_colonne_silencieux(colonne);
  if (c < 0) return refuser("no column " + std::string(colonne) + " in the table");
  if (static_cast<int>(lignes.size()) > n)
    return refuser(std::to_string(lignes.size()) + " rows asked for, at most " + std::to_string(n));
  for (int l : lignes)
    if (!table.est_analyse(l))
      return refuser("row " + std::to_string(l) + " is not an analysis (1 to " +
                     std::to_string(table.nb_analyses) + ")");
  // Old numbers are cleared first, or rows no longer chosen would keep their slots. The order of
  // `lignes` then sets the numbers: {5, 2} writes 1 in row 5 and 2 in row 2.
  for (int r = 1; r <= table.nb_analyses && r < table.nb_lignes(); ++r) table.ecrire(c, r, "");
  for (size_t i = 0; i < lignes.size(); ++i) table.ecrire(c, lignes[i], std::to_string(i + 1));
  return true;
}

ColonneIon colonne_ion(const AnalysisTable& table, const IonTable& ions, std::string_view nom) {
  ColonneIon c;
  c.col = table.indice_colonne_silencieux(nom);
  c.masse = ions.masse(nom);
  c.charge = static_cast<int>(std::lround(ions.constante_ion('Q', nom)));
  // Factor from mg/L to meq/L: a mass of 40 and a charge of 2 give 0.05, so 100 mg/L is 5 meq/L.
  // The absolute value keeps anions positive, and a zero mass gives 0 instead of a division by
  // zero.
  c.facteur = c.masse != 0 ? std::abs(c.charge) / c.masse : 0.0;
  return c;
}

// A missing column or row reads as 0, which the caller can't tell from a measured zero.
double mg_l(const AnalysisTable& table, const ColonneIon& c, int ligne, char sep) {
  if (c.col < 0 || ligne < 0 || ligne >= table.nb_lignes()) return 0;
  return lire_nombre_cellule(table.cellule(c.col, ligne), sep);
}

double meq_l(const AnalysisTable& table, const ColonneIon& c, int ligne, char sep) {
  return mg_l(table, c, ligne, sep) * c.facteur;
}

// The order is a contract: `afficher_eau` casts an item's index straight to the enum.
const std::vector<std::string>& items_afficher_eau() {
  static const std::vector<std::string> v{"rien", "libellé", "nom", "n°", "Date"};
  return v;
}

// An index outside the five items falls back to the name.
AfficherEau afficher_eau(int indice) {
  if (indice < 0 || indice > 4) return AfficherEau::nom;
  return static_cast<AfficherEau>(indice);
}

// -1 stands for no text, and `texte_eau` turns a negative column into an empty string.
int colonne_texte_eau(const AnalysisTable& table, AfficherEau a) {
  const char* colonne = nullptr;
  switch (a) {
    case AfficherEau::libelle: colonne = "Libellé"; break;
    case AfficherEau::nom: colonne = "Nom"; break;
    case AfficherEau::numero: colonne = "n"; break;
    case AfficherEau::date: colonne = "Date"; break;
    case AfficherEau::rien: return -1;
  }
  return table.indice_colonne_silencieux(colonne);
}

std::string texte_eau(const AnalysisTable& table, int colonne, int ligne) {
  if (colonne < 0 || ligne < 0 || ligne >= table.nb_lignes()) return {};
  return table.cellule(colonne, ligne);
}

ColonnesBandes repartir_bandes(int hauteur_page, int pas, int n) {
  ColonnesBandes b;
  // Bands one column can hold, after 80 units of the height are set aside. A step of 0 or less
  // holds none, so every band ends up left out.
  const int place = pas > 0 ? std::max(hauteur_page - 80, 0) / pas : 0;
  if (place >= n) {
    b.premiere = n;
    return b;
  }
  b.nb_colonnes = 2;
  // An odd band goes to the first column. With room for 20, 30 bands split 15 and 15; 45 fill both
  // columns with 20 and leave 5 out.
  b.premiere = std::min(n - n / 2, place);
  b.seconde = std::min(n - b.premiere, place);
  // More than two columns of waters: the last ones are left out, not drawn below the page.
  b.laissees = n - b.premiere - b.seconde;
  return b;
}

// Table rows in slot order, not in table order.
std::vector<int> lignes_par_bande(const EmplacementsEaux& e) {
  std::vector<int> v;
  for (int k : e.occupes()) v.push_back(e.ligne(k));
  return v;
}

namespace {
// Replaces the first mark found; a template without it gets the value appended after a space, so
// the information still shows.
std::string remplacer(std::string modele, std::string_view marque, std::string_view par) {
  const auto p = modele.find(marque);
  if (p == std::string::npos) return modele + " " + std::string(par);
  return modele.replace(p, marque.size(), par);
}
}  // namespace

std::string message_eaux_laissees(const std::string& modele, int n) {
  return remplacer(modele, "%1", std::to_string(n));
}

std::string message_non_positif(const std::string& modele, std::string_view nom) {
  return remplacer(modele, "%1", nom);
}

// Without a catalogue, the built-in French text serves as the template.
std::string message_reglage_refuse(const MessageCatalogue* m, std::string_view nom) {
  const std::string modele =
      m ? m->message(1802) : "« %1 » doit être supérieur à 0 : les réglages précédents sont gardés.";
  return message_non_positif(modele, nom);
}

std::string message_laissees(const MessageCatalogue* m, int n) {
  const std::string modele =
      m ? m->message(1801) : "%1 eau(x) ne tiennent pas sur la page et ne sont pas dessinées.";
  return message_eaux_laissees(modele, n);
}

}  // namespace ionaris
