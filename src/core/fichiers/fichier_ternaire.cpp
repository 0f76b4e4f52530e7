// Reading and writing "*.ternaire.txt" descriptions.
#include "core/fichiers/fichier_ternaire.h"

#include <algorithm>
#include <cmath>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/table/texte_virgules.h"

namespace ionaris {

namespace {

// The largest count a file may ask for: a wild count must not make a table of
// millions of rows.
constexpr int nombre_maximal = 10000;

// Finds values by key in the lines of a description. It keeps a reference to the caller's vector,
// and valeur returns references into that vector or into this object, so both must outlive the
// result.
class Sections {
 public:
  explicit Sections(const std::vector<std::string>& lignes) : lignes_(lignes) {}
  // The n-th line (from 1) after the first line equal to `cle`; empty when absent.
  const std::string& valeur(const std::string& cle, int n) const {
    const int k = position(cle);
    if (k < 0) return vide_;
    // n counts from 1, so a key at index 4 has its second value at index 6. Blank and comment
    // lines count too, hence values must follow their key directly.
    const size_t i = static_cast<size_t>(k + n);
    return i < lignes_.size() ? lignes_[i] : vide_;
  }
  bool existe(const std::string& cle) const { return position(cle) >= 0; }
  // The lines after the key up to the line "#" (or the end).
  std::vector<std::string> jusqu_au_diese(const std::string& cle) const {
    std::vector<std::string> v;
    const int k = position(cle);
    if (k < 0) return v;
    // Without a closing "#" the section runs to the end of the file. Blank lines are kept, which
    // the legends need to stay with their groups.
    for (size_t i = static_cast<size_t>(k) + 1; i < lignes_.size(); ++i) {
      if (rogner(lignes_[i]) == "#") break;
      v.push_back(lignes_[i]);
    }
    return v;
  }
  // How many lines follow the key.
  int restantes(const std::string& cle) const {
    const int k = position(cle);
    return k < 0 ? 0 : static_cast<int>(lignes_.size()) - k - 1;
  }

 private:
  // The whole trimmed line must match, so "& nom" is not mistaken for "& nombre", nor "& taille"
  // for "& taille légende". Of a repeated key the first one counts.
  int position(const std::string& cle) const {
    for (size_t i = 0; i < lignes_.size(); ++i)
      if (rogner(lignes_[i]) == cle) return static_cast<int>(i);
    return -1;
  }
  const std::vector<std::string>& lignes_;
  const std::string vide_;
};

// "12.6" gives "13" and "-2.5" gives "-3", halves going away from zero. A value that is not finite
// or exceeds 1e9 in size gives "0"; testing this first keeps llround within its range.
std::string entier_arrondi(const std::string& s) {
  const double v = lire_nombre(rogner(s), '.');
  if (!std::isfinite(v) || std::abs(v) > 1e9) return "0";
  return std::to_string(static_cast<long long>(std::llround(v)));
}

// "3.6" gives 4, "25000" is held at nombre_maximal, and a negative or non-finite value gives 0.
int compte(const std::string& s) {
  const double v = lire_nombre(rogner(s), '.');
  if (!std::isfinite(v) || v < 0) return 0;
  return static_cast<int>(std::min<double>(std::llround(v), nombre_maximal));
}

// A blank value leaves the target as it was, so a missing section keeps the previous setting.
void si_non_vide(const std::string& v, std::string& cible) {
  if (!est_vide(v)) cible = rogner(v);
}

void lire_trois(const Sections& s, const std::string& cle, std::array<std::string, 3>& cible) {
  for (int i = 0; i < 3; ++i) si_non_vide(s.valeur(cle, i + 1), cible[static_cast<size_t>(i)]);
}

// Item i (from 0) of value k of a section, split at its commas.
class Champs {
 public:
  Champs(const Sections& s, const char* cle, int k) : f_(decouper_texte_virgules(s.valeur(cle, k))) {}
  // An item past the end of a short line reads as empty, so rows with missing fields still load.
  std::string operator()(size_t i) const { return i < f_.size() ? f_[i] : std::string(); }

 private:
  std::vector<std::string> f_;
};

void lire_lignes_droites(const Sections& s, DescriptionTernaire& d, int n) {
  // Cuts the announced count to the lines left in the file, or to 0 when the key is absent, before
  // the table is sized.
  n = std::min(n, s.restantes("& points"));
  d.lignes = table_lignes_vide(n);
  for (int k = 1; k <= n; ++k) {
    const Champs champ_k(s, "& points", k);
    d.lignes.ecrire(cl_n, k, std::to_string(k));
    // The file has the d. text fifth, after the coordinates, while the table has it in column 1:
    // "0,500,1000,500,a" puts "a" in cl_d and 0 in cl_x1. The row number is not in the file and is
    // counted here.
    d.lignes.ecrire(cl_d, k, champ_k(4));
    for (int c = 0; c < 4; ++c) d.lignes.ecrire(cl_x1 + c, k, entier_arrondi(champ_k(static_cast<size_t>(c))));
  }
}

// Unlike the lines, the zones have their fields in the order of the table columns, their number
// included. The signature and the text are taken as they are, the other four fields rounded.
void lire_zones(const Sections& s, DescriptionTernaire& d, int n) {
  n = std::min(n, s.restantes("& surfaces"));
  d.zones = table_zones_vide(n);
  for (int k = 1; k <= n; ++k) {
    const Champs champ_k(s, "& surfaces", k);
    d.zones.ecrire(cz_n, k, entier_arrondi(champ_k(0)));
    d.zones.ecrire(cz_signature, k, champ_k(1));
    d.zones.ecrire(cz_groupe, k, entier_arrondi(champ_k(2)));
    d.zones.ecrire(cz_texte, k, champ_k(3));
    d.zones.ecrire(cz_x, k, entier_arrondi(champ_k(4)));
    d.zones.ecrire(cz_y, k, entier_arrondi(champ_k(5)));
  }
}

const char* vrai_faux(bool b) { return b ? "TRUE" : "FALSE"; }

}  // namespace

GrilleTexte table_lignes_vide(int lignes) {
  GrilleTexte g(nb_colonnes_zones, lignes + 1);
  const char* entetes[] = {"n", "d.", "X1", "Y1", "X2", "Y2"};
  for (int c = 0; c < nb_colonnes_zones; ++c) g.ecrire(c, 0, entetes[c]);
  return g;
}

GrilleTexte table_zones_vide(int lignes) {
  GrilleTexte g(nb_colonnes_zones, lignes + 1);
  const char* entetes[] = {"n", "- en dessous/ + au dessus", "Groupe", "Texte", "X", "Y"};
  for (int c = 0; c < nb_colonnes_zones; ++c) g.ecrire(c, 0, entetes[c]);
  return g;
}

// Absent sections act in two ways: title, authors, publication and the three switches are
// overwritten with empty or false, while the values read through si_non_vide keep what d held
// before.
std::optional<LectureTernaire> lire_ternaire(
    const std::filesystem::path& chemin, DescriptionTernaire& d,
    const std::function<bool(const std::string&)>& colonne_existe) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(chemin, ec)) return std::nullopt;
  const std::optional<std::vector<std::string>> lues = lire_lignes(chemin);
  if (!lues) return std::nullopt;
  const Sections s(*lues);
  LectureTernaire r;
  r.nom_fichier = chemin.filename().string();
  r.repertoire = chemin.parent_path().string();

  d.titre = s.valeur("& titre", 1);
  d.auteurs = s.valeur("& auteurs", 1);
  d.publication = s.jusqu_au_diese("& publication");
  for (int i = 0; i < 3; ++i) {
    const std::string nom = rogner(s.valeur("& grandeurs", i + 1));
    if (colonne_existe && colonne_existe(nom))
      d.grandeurs[static_cast<size_t>(i)] = nom;
    else
      r.messages.push_back("grandeur " + std::to_string(i + 1) + " non trouvée <" + nom + ">");
  }
  lire_trois(s, "& nom", d.noms);
  lire_trois(s, "& facteur", d.facteurs);
  lire_trois(s, "& diviseur", d.diviseurs);
  lire_trois(s, "& indice", d.indices);
  lire_trois(s, "& nombre", d.nombres);
  si_non_vide(s.valeur("& épaisseur", 1), d.epaisseur);
  si_non_vide(s.valeur("& taille", 1), d.taille);
  si_non_vide(s.valeur("& position légende", 1), d.legende_x);
  si_non_vide(s.valeur("& position légende", 2), d.legende_y);
  si_non_vide(s.valeur("& taille légende", 1), d.taille_legende);
  d.sans_echelle = rogner(s.valeur("& sans échelle", 1)) == "TRUE";
  d.inverse = rogner(s.valeur("& inverse", 1)) == "TRUE";
  d.tirets = rogner(s.valeur("& tirets", 1)) == "1";

  // Must come after "& nombre" has been read, since its first and third counts size the two
  // tables. The count texts in d stay as read even when a table is cut shorter.
  lire_lignes_droites(s, d, compte(d.nombres[0]));
  lire_zones(s, d, compte(d.nombres[2]));
  // An absent section leaves the legends untouched; a present but empty one replaces them by an
  // empty list.
  if (s.existe("& groupes")) d.legendes = s.jusqu_au_diese("& groupes");
  return r;
}

// Comments and blank separators stand before a key or after its values, not between them, because
// the reader counts lines from the key.
std::vector<std::string> lignes_ternaire(const DescriptionTernaire& d) {
  std::vector<std::string> l;
  const auto ajouter = [&](std::initializer_list<std::string> v) { l.insert(l.end(), v); };
  ajouter({"'    description des zones d'un diagramme ternaire", "& titre", d.titre, "",
           "& auteurs", d.auteurs, "", "& publication"});
  l.insert(l.end(), d.publication.begin(), d.publication.end());
  ajouter({"#", "", "' les 3 grandeurs en BAS, à  DROITE et à GAUCHE",
           "'        elles doivent être en concordance avec le fichier <colonnes_supplementaires.txt>",
           "& grandeurs"});
  l.insert(l.end(), d.grandeurs.begin(), d.grandeurs.end());
  ajouter({"", "'    le nom des ces trois grandeurs", "& nom"});
  l.insert(l.end(), d.noms.begin(), d.noms.end());
  ajouter({"", "'    l'indice des ces trois grandeurs 1=mg/L 2=meq/L 3=mmol/L etc...", "& indice"});
  l.insert(l.end(), d.indices.begin(), d.indices.end());
  ajouter({"", "' facteur multiplicatif", "& facteur"});
  l.insert(l.end(), d.facteurs.begin(), d.facteurs.end());
  ajouter({"", "' diviseur de conversion", "& diviseur"});
  l.insert(l.end(), d.diviseurs.begin(), d.diviseurs.end());
  ajouter({"", "'------ le nombre de droites, le nombre de zones, le nombre de surfaces élémentaires",
           "& nombre"});
  l.insert(l.end(), d.nombres.begin(), d.nombres.end());
  ajouter({"", "' --- aspect des droites", "& épaisseur", d.epaisseur, "", "& sans échelle",
           vrai_faux(d.sans_echelle), "& taille", d.taille, "", "& tirets", d.tirets ? "1" : "0",
           "",
           "'-------les N couples de points en millièmes pour chaque SEGMENT de droite, valeurs "
           "séparées par une virgule",
           "& points"});
  // A comma follows each coordinate, so a row without a d. text ends in one, as in
  // "0,500,1000,500,", and reads back with that text empty. Row 0 is the header and is left out.
  for (int r = 1; r < d.lignes.nb_lignes(); ++r) {
    std::string t;
    for (int c = cl_x1; c <= cl_y2; ++c) t += d.lignes.cellule(c, r) + ",";
    const std::string& dd = d.lignes.cellule(cl_d, r);
    l.push_back(dd.empty() ? t : t + ecrire_texte_virgules({dd}));
  }
  ajouter({"",
           "'------- les N surfaces élémentaires, la position par rapport aux droites,le groupe,le "
           "texte et les coordonnées du texte",
           "'        texte = sigle sur le graphique", "", "& surfaces"});
  for (int r = 1; r < d.zones.nb_lignes(); ++r) l.push_back(ecrire_texte_virgules(d.zones.ligne(r)));
  // The key is written even without legends; such a file reads back as an empty list, not as none.
  ajouter({"", "'----------Légende des groupes        ", "& groupes"});
  // One line per group, an empty legend keeping the place of its group.
  if (d.legendes) l.insert(l.end(), d.legendes->begin(), d.legendes->end());
  ajouter({"#", "& inverse", vrai_faux(d.inverse), "",
           "'----------position Légende des groupes        ", "& position légende", d.legende_x,
           d.legende_y, "& taille légende", d.taille_legende, ""});
  return l;
}

bool sauve_ternaire(const std::filesystem::path& chemin, const DescriptionTernaire& d,
                    std::string* erreur) {
  return ecrire_lignes(chemin, lignes_ternaire(d), erreur);
}

std::string nom_sauvegarde_ternaire(const std::string& nom) {
  return nom.find(extension_ternaire) == std::string::npos ? nom + extension_ternaire : nom;
}

std::vector<std::string> legendes_a_ecrire(const GrilleTexte& groupes) {
  std::vector<std::string> v;
  // Row 1 becomes entry 0. Blank legends at the end are then dropped while inner ones hold their
  // place: "A", "", "B", "" gives "A", "", "B".
  for (int r = 1; r < groupes.nb_lignes(); ++r) v.push_back(groupes.cellule(1, r));
  while (!v.empty() && est_vide(v.back())) v.pop_back();
  return v;
}

// Integer division splits n into two halves: n = 5 gives (2 + 1) × (3 + 1) = 12, and n = 0 gives
// 1.
int zones_pour_droites(int n) { return (n / 2 + 1) * (n - n / 2 + 1); }

void fixer_nombre_droites(DescriptionTernaire& d, int n) {
  n = std::clamp(n, 0, nombre_maximal);
  const int z = zones_pour_droites(n);
  // For n = 3 this stores "3", "6", "6"; the tables then get 4 and 7 rows, header included.
  d.nombres = {std::to_string(n), std::to_string(z), std::to_string(z)};
  d.lignes.fixer_nb_lignes(n + 1);
  d.zones.fixer_nb_lignes(z + 1);
  for (GrilleTexte* g : {&d.lignes, &d.zones})
    for (int r = 1; r < g->nb_lignes(); ++r) {
      // Column 0 is renumbered from 1 in both tables. Column 1, the d. text or the signature, is
      // not touched by this loop.
      g->ecrire(0, r, std::to_string(r));
      for (int c = 2; c <= 5; ++c) g->ecrire(c, r, "");
    }
}

}  // namespace ionaris
