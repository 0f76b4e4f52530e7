/*
 * Turns the analysis table into tab-separated lines, for a spreadsheet or for R, and converts
 * column lists to and from lines of text. exporter_table chooses the columns and rows, then one
 * Exportateur builds the lines: it picks the field of each cell, pour_fichier settles how many
 * tabs the value holds, and nettoyer goes over the finished line. Column positions are looked up
 * once, when the Exportateur is built. Repeated index values are counted while the lines are made,
 * so the count is read only after the last line. The column list functions do not use the
 * Exportateur; they match saved names with table headers.
 */
#include "core/commandes/exports.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"
#include "core/table/GrilleTexte.h"
#include "core/table/texte_virgules.h"

namespace ionaris {

namespace {

// Indexed by ChoixValeur, so the order must follow that enum. The entry for mg_et_meq is "mg/L"
// because ajouter adds the "meq/L" header itself.
const char* const unites[nb_choix_valeur] = {"mg/L", "meq/L", "coef activité", "activité (mmol/L)",
                                             "F.C.",  "mg/L",  "mmol/L"};

std::string minuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Fields are separated by '|': "12|0.6" has 2, and a text without '|', even an empty one, has 1.
int champs(std::string_view s) { return compter(s, '|') + 1; }

// What the export knows of each column, looked up once per run.
struct Colonnes {
  // A negative index means that the table has no such column; the tests below rely on it.
  int ca, sio2, tds, n, nom, libelle, date, groupe;
  std::vector<char> espece, manquant_possible;
  std::vector<int> tabulations;  // fields the header announces, minus one

  explicit Colonnes(const AnalysisTable& t) {
    auto col = [&](const char* nom) { return indice_grid(t.grille, nom); };
    ca = col("Ca"), sio2 = col("SiO2"), tds = col("TDS");
    n = col("n"), nom = col("Nom"), libelle = col("Libellé"), date = col("Date"), groupe = col("Groupe");
    const int sans[] = {col("C14calc"), col("C13calc"), col(nom_colonne_ryznar)};
    const size_t nb = static_cast<size_t>(t.nb_colonnes());
    espece.assign(nb, 0);
    manquant_possible.assign(nb, 0);
    tabulations.assign(nb, 0);
    for (int c = 0; c < t.nb_colonnes(); ++c) {
      const size_t i = static_cast<size_t>(c);
      // A species is known by its place, from "Ca" to "SiO2" inclusive. If either column is
      // missing, no column counts as a species.
      espece[i] = ca >= 0 && sio2 >= 0 && c >= ca && c <= sio2;
      // Besides the species, blanks get the marker from "TDS" to the last column, except in the
      // three columns of `sans`. One of these missing from the table has a negative index, equals
      // no c and so excludes nothing.
      manquant_possible[i] = espece[i] || (tds >= 0 && c >= tds && std::find(std::begin(sans), std::end(sans), c) == std::end(sans));
      tabulations[i] = compter(t.entete(c), '\t');
    }
  }
};

// Keeps references to the table, legends, ions and settings, which must outlive it. The index
// values seen and their repeats build up from line to line, so each export needs a new object.
class Exportateur {
 public:
  Exportateur(const AnalysisTable& t, const GrilleTexte& g, const IonTable& ions, const ReglagesExport& r, bool pour_r,
              char sep)
      : t_(t), groupes_(g), ions_(ions), r_(r), pour_r_(pour_r), sep_(sep), col_(t) {
    format_a_ = pour_r && r.format == FormatR::a;
  }

  // The line of row `l` over columns `colonnes` (row 0: the headers).
  std::string ligne(int l, const std::vector<int>& colonnes) {
    std::string s;
    bool index_omis = false;
    for (int c : colonnes) {
      // Only the first of these columns met loses its header; the others keep theirs, so the
      // header line is short by a single column.
      if (l == 0 && format_a_ && !index_omis && (c == col_.nom || c == col_.n || c == col_.libelle)) {
        index_omis = true;  // R takes the first column as row names when its header is missing
        continue;
      }
      ajouter(s, l, c);
    }
    // Each column adds its text behind a tab, so the first character goes. With no columns the
    // text is empty, and substr(1) would throw on it.
    return nettoyer(s.empty() ? s : s.substr(1));
  }

  // The template columns; a missing one gives "problème <name>" in its place.
  std::string ligne_modele(int l) {
    // The template sets this order, whatever the order of the columns in the table.
    static const char* const noms[] = {"HCO3", "F",  "Cl",  "NO2", "Br", "NO3", "PO4", "SO4",
                                       "Na",   "NH4", "K",  "Mg",  "Ca", "TOC", "SiO2"};
    std::string s;
    for (const char* nom : noms) {
      const int c = indice_grid(t_.grille, nom);
      if (c < 0) {
        s += std::string("\tproblème <") + nom + ">";
        continue;
      }
      if (l == 0) {
        s += "\t" + entete_espece(nom, unite(c));
        continue;
      }
      s += "\t" + pour_fichier(c, champ1(t_.cellule(c, l), numero_champ()));
    }
    return nettoyer(s.substr(1));
  }

  // Repeats only: the index values A, B, A, A count 2.
  int doublons = 0;

 private:
  // The enum starts at 0 and the fields at 1: mg_l reads field 1, fc field 5.
  int numero_champ() const { return static_cast<int>(r_.valeur) + 1; }

  std::string unite(int c) const {
    // SiO2 is a neutral species without equivalents, so its meq/L header reads mmol/L.
    if (r_.valeur == ChoixValeur::meq_l && c == col_.sio2) return "mmol/L";
    return unites[static_cast<int>(r_.valeur)];
  }

  std::string entete_espece(const std::string& nom, const std::string& u) const {
    std::string e = nom + "[" + u + "]";
    // For R, "Ca[coef activité]" becomes "Ca[coef_activité]", a header without blanks.
    return pour_r_ ? remplacer_car(e, ' ', '_') : e;
  }

  // Adds one column to the line, or two for a species under mg_et_meq. Header and data rows must
  // add the same number, or the later columns would shift.
  void ajouter(std::string& s, int l, int c) {
    const std::string& cellule = t_.cellule(c, l);
    const bool espece = col_.espece[static_cast<size_t>(c)];
    if (l == 0) {
      if (!espece) {
        s += "\t" + cellule;
        return;
      }
      s += "\t" + entete_espece(cellule, unite(c));
      if (r_.valeur == ChoixValeur::mg_et_meq) s += "\t" + entete_espece(cellule, "meq/L");
      return;
    }
    std::string v;
    if (espece && r_.valeur == ChoixValeur::mmol_l) {
      v = en_mmol(c, champ1(cellule, 1));
    } else if (espece && r_.valeur == ChoixValeur::mg_et_meq) {
      s += "\t" + pour_fichier(c, champ1(cellule, 1));
      v = champ1(cellule, 2);
    } else if (espece || champs(cellule) >= numero_champ()) {
      v = champ1(cellule, numero_champ());
    } else {
      v = champ1(cellule, 1);
    }
    if (c == col_.groupe && r_.legendes_groupes) v = legende(v);
    // The index takes the place of the name, so it is built, and its repeats counted, only when
    // "Nom" is among the exported columns.
    if (format_a_ && c == col_.nom) v = index_unique(l);
    s += "\t" + pour_fichier(c, std::move(v));
  }

  // Field 1 over the species' molar mass; no number for a mass of 0 or no value.
  std::string en_mmol(int c, const std::string& mg) const {
    // The header of the column names the species. mg/L over g/mol gives mmol/L: 100 mg/L at a mass
    // of 40 gives 2.5. The test on the mass also prevents a division by zero.
    const double m = ions_.masse(rogner(t_.entete(c)));
    if (m == 0 || est_vide(mg)) return {};
    return format_fixe(5, 5, lire_nombre(mg, sep_) / m, sep_);
  }

  std::string legende(const std::string& v) const {
    const long long g = lire_entier(v);
    // Legends exist for groups 1 to 30, in column 1 at row g. Any other value, or a group with a
    // blank legend, keeps the text of its cell.
    if (est_vide(v) || g < 1 || g > 30) return v;
    const std::string l = rogner(groupes_.cellule(1, static_cast<int>(g)));
    return l.empty() ? v : l;
  }

  std::string index_unique(int l) {
    // A missing column gives an empty part, but the link is still added: "P1" with nom_date, "_"
    // and no "Date" column gives "P1_".
    auto val = [&](int c) { return c < 0 ? std::string() : rogner(champ1(t_.cellule(c, l), 1)); };
    const std::string& k = r_.liaison;
    std::string i;
    switch (r_.index) {
      case IndexUnique::nom: i = val(col_.nom); break;
      case IndexUnique::nom_date: i = val(col_.nom) + k + val(col_.date); break;
      case IndexUnique::nom_libelle: i = val(col_.nom) + k + val(col_.libelle); break;
      case IndexUnique::nom_n: i = val(col_.nom) + k + val(col_.n); break;
      case IndexUnique::n_nom: i = val(col_.n) + k + val(col_.nom); break;
      case IndexUnique::n: i = val(col_.n); break;
      case IndexUnique::libelle: i = val(col_.libelle); break;
    }
    // insert reports false for a value already seen. The repeat is counted but written unchanged,
    // so the caller has to act on the count.
    if (!vus_.insert(i).second) ++doublons;
    return i;
  }

  // A value as the file gets it: the missing-value marker for R, and exactly as
  // many fields as the header announces.
  std::string pour_fichier(int c, std::string v) const {
    const size_t i = static_cast<size_t>(c);
    // Blank cells and the marker typed in any case both come out as the marker as set: with "NA",
    // a cell "na" becomes "NA".
    if (pour_r_ && col_.manquant_possible[i]) {
      v = rogner(v);
      if (v.empty() || minuscules(v) == minuscules(r_.marqueur)) v = r_.marqueur;
    }
    // Under a header holding one tab, a cell "3" gets one tab added, so it still fills two fields.
    for (int k = compter(v, '\t'); k < col_.tabulations[i]; ++k) v += '\t';
    // A cell holding more fields than its header ("age3H": two ages) keeps them
    // in its own column: the extra tabs become blanks, so no later column shifts.
    for (size_t p = 0, k = 0; (p = v.find('\t', p)) != std::string::npos; ++p)
      if (++k > static_cast<size_t>(col_.tabulations[i])) v[p] = ' ';
    return v;
  }

  std::string nettoyer(std::string s) const {
    if (!pour_r_) return sep_partout(s, sep_);
    // Works on the whole line, headers and names included: with ',' as separator, "1,5" becomes
    // "1.5". An apostrophe would open a quoted text in R's read.table, so it becomes a blank.
    for (char& x : s) {
      if (x == sep_) x = '.';
      if (x == '\'' || x == '<' || x == '>') x = ' ';
    }
    s = rogner(s);
    // A line with nothing left becomes the marker, so that the row does not vanish as a blank line
    // when R reads it.
    return s.empty() ? r_.marqueur : s;
  }

  const AnalysisTable& t_;
  const GrilleTexte& groupes_;
  const IonTable& ions_;
  const ReglagesExport& r_;
  bool pour_r_;
  char sep_;
  Colonnes col_;
  bool format_a_ = false;
  std::set<std::string> vus_;
};

// An index outside the marks, including the negative one of a missing column, counts as unmarked.
bool coche(const ReglagesExport& r, int c) {
  return c >= 0 && static_cast<size_t>(c) < r.coches.size() && r.coches[static_cast<size_t>(c)];
}

// Layout a needs "Nom" marked and "n", "Libellé", "Date" unmarked.
bool corriger_coches_format_a(const AnalysisTable& t, ReglagesExport& r) {
  // The marks may be shorter than the table; this makes the write by column index below stay in
  // range.
  r.coches.resize(static_cast<size_t>(t.nb_colonnes()), false);
  bool change = false;
  const std::pair<const char*, bool> voulues[] = {{"n", false}, {"Nom", true}, {"Libellé", false}, {"Date", false}};
  for (const auto& [nom, voulu] : voulues) {
    const int c = indice_grid(t.grille, nom);
    if (c < 0 || coche(r, c) == voulu) continue;
    r.coches[static_cast<size_t>(c)] = voulu;
    change = true;
  }
  return change;
}

}  // namespace

ResultatExportTable exporter_table(const AnalysisTable& table, const GrilleTexte& groupes, const IonTable& ions,
                                   ReglagesExport& r, bool pour_r, char sep) {
  ResultatExportTable res;
  // Must come before the columns are gathered, since the marks read below are those of `r`. It
  // happens for every "what" choice, and the caller sees the change.
  if (pour_r && r.format == FormatR::a) res.marques_corrigees = corriger_coches_format_a(table, r);
  Exportateur e(table, groupes, ions, r, pour_r, sep);
  const int n = table.nb_analyses;
  std::vector<int> colonnes;
  switch (r.quoi) {
    case QuoiExporter::selection:
    case QuoiExporter::selection_n_nom: {
      const bool avec_n_nom = r.quoi == QuoiExporter::selection_n_nom;
      const SelectionTable& s = r.selection;
      const int n_col = indice_grid(table.grille, "n"), nom = indice_grid(table.grille, "Nom");
      // Going through the table from column 0 keeps its order and takes each column once: with "n"
      // at 0, "Nom" at 1 and a selection of 10 to 12, the columns are 0, 1, 10, 11, 12. A
      // selection reaching past the table is cut at its last column.
      for (int c = 0; c <= std::min(s.droite, table.nb_colonnes() - 1); ++c)
        if (c >= s.gauche || (avec_n_nom && (c == n_col || c == nom))) colonnes.push_back(c);
      // Row 0 holds the headers and rows 1 to n the analyses. With "n" and "Nom" added, the header
      // line comes along even when the selection starts lower.
      for (int l = 0; l <= std::min(s.bas, n); ++l)
        if (l >= s.haut || (avec_n_nom && l == 0)) res.lignes.push_back(e.ligne(l, colonnes));
      break;
    }
    case QuoiExporter::colonnes_usuelles:
    case QuoiExporter::colonnes_cochees:
      // Both choices read r.coches, so for the usual columns the caller must first put the marks
      // of coches_usuelles there.
      for (int c = 0; c < table.nb_colonnes(); ++c)
        if (coche(r, c)) colonnes.push_back(c);
      for (int l = r.sans_intitule ? 1 : 0; l <= n; ++l) res.lignes.push_back(e.ligne(l, colonnes));
      break;
    case QuoiExporter::tableau_entier:
      for (int c = 0; c < table.nb_colonnes(); ++c) colonnes.push_back(c);
      for (int l = 0; l <= n; ++l) res.lignes.push_back(e.ligne(l, colonnes));
      break;
    case QuoiExporter::modele_avec_entetes:
    case QuoiExporter::modele_sans_entetes:
      for (int l = r.quoi == QuoiExporter::modele_avec_entetes ? 0 : 1; l <= n; ++l)
        res.lignes.push_back(e.ligne_modele(l));
      break;
  }
  res.doublons = e.doublons;
  return res;
}

std::vector<bool> coches_usuelles(const AnalysisTable& table) {
  std::vector<bool> coches(static_cast<size_t>(table.nb_colonnes()), false);
  auto col = [&](const char* nom) { return indice_grid(table.grille, nom); };
  auto plage = [&](int a, int b) {
    // A range with a missing end marks nothing, so a table lacking one of these columns still gets
    // the other marks.
    if (a < 0 || b < 0) return;
    for (int c = a; c <= b; ++c) coches[static_cast<size_t>(c)] = true;
  };
  for (const char* nom : {"n", "Nom", "Libellé", "IsCalcite", "IsAragonite", "IsDolomite", "IsGypse", "pCO2 éq.[atm]"})
    plage(col(nom), col(nom));
  plage(col("Ca"), col("SiO2"));
  plage(col("TDS"), col("Débit"));
  return coches;
}

// --- column lists ----------------------------------------------------------------

namespace {
// lire_liste_colonnes trims a mark and compares it with "x", so the two must change together.
const char* const marque = "  x";

// The list file is made of lines: a name holding a line break keeps it as a blank.
std::string sur_une_ligne(std::string nom) {
  for (char& c : nom)
    if (c == '\r' || c == '\n') c = ' ';
  return nom;
}

// The column a listed name stands for: its exact name, else the one whose
// name was written on one line.
int colonne_de_la_liste(const AnalysisTable& table, const std::string& nom) {
  // An exact name wins over one that matches only after its line breaks became blanks. That second
  // search runs from the right, so of several equal names the last is taken.
  if (const int c = indice_grid(table.grille, nom); c >= 0) return c;
  for (int c = table.nb_colonnes() - 1; c >= 0; --c)
    if (rogner(sur_une_ligne(table.entete(c))) == rogner(nom)) return c;
  return -1;
}
}

std::vector<std::string> ecrire_liste_colonnes(const ListeColonnes& liste) {
  std::vector<std::string> marques, noms;
  for (size_t i = 0; i < liste.noms.size(); ++i) {
    marques.push_back(i < liste.coches.size() && liste.coches[i] ? marque : "");
    noms.push_back(sur_une_ligne(liste.noms[i]));
  }
  // Value choice, number of names, a fixed "2", names, marks. Reading back uses only the first
  // line and the last two.
  return {std::to_string(liste.choix_valeur), std::to_string(liste.noms.size()), "2",
          ecrire_texte_virgules(noms), ecrire_texte_virgules(marques)};
}

bool lire_liste_colonnes(const std::vector<std::string>& lignes, ListeColonnes& liste) {
  // Refused before `liste` is touched, so the caller keeps its former list.
  if (lignes.size() < 5) return false;
  // An out-of-range choice goes to the nearest valid one, 9 to 6, because it later serves as an
  // index into the units.
  liste.choix_valeur = std::clamp(static_cast<int>(lire_entier(lignes[0])), 0, nb_choix_valeur - 1);
  liste.noms = decouper_texte_virgules(lignes[3]);
  liste.coches.clear();
  for (const auto& m : decouper_texte_virgules(lignes[4])) liste.coches.push_back(rogner(m) == "x");
  // Gives each name exactly one mark; appliquer_liste_colonnes indexes the marks by name without
  // checking their size.
  liste.coches.resize(liste.noms.size(), false);
  return true;
}

std::vector<bool> appliquer_liste_colonnes(const ListeColonnes& liste, const AnalysisTable& table, int* nb) {
  std::vector<bool> coches(static_cast<size_t>(table.nb_colonnes()), false);
  int compte = 0;
  for (size_t i = 0; i < liste.noms.size(); ++i) {
    if (!liste.coches[i]) continue;
    const int c = colonne_de_la_liste(table, liste.noms[i]);
    // Two saved names can lead to the same column; it is then marked and counted once.
    if (c < 0 || coches[static_cast<size_t>(c)]) continue;
    coches[static_cast<size_t>(c)] = true;
    ++compte;
  }
  if (nb) *nb = compte;
  return coches;
}

ListeColonnes liste_depuis_table(const AnalysisTable& table, const std::vector<bool>& coches, int choix_valeur) {
  ListeColonnes l;
  l.choix_valeur = choix_valeur;
  for (int c = 0; c < table.nb_colonnes(); ++c) {
    l.noms.push_back(table.entete(c));
    // Columns past the end of `coches` are saved as unmarked.
    l.coches.push_back(static_cast<size_t>(c) < coches.size() && coches[static_cast<size_t>(c)]);
  }
  return l;
}

bool est_nom_liste(const std::string& nom) {
  std::string m = nom;
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m.find(".DLS") != std::string::npos;
}

}  // namespace ionaris
