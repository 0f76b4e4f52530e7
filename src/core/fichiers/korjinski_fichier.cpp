// Reading and writing the mineral table files.

#include "core/fichiers/korjinski_fichier.h"

#include <cstdio>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/table/Document.h"

namespace ionaris {

namespace {

// The lowest byte comes first: 33023 = 255 + 128 * 256 gives "#255#128#  0#". The padding to three
// places is why lire_couleur trims each part.
std::string texte_couleur(int c) {
  char b[32];
  std::snprintf(b, sizeof b, "#%3d#%3d#%3d#", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return b;
}

// Empty fields are kept so that cells stay in their columns: two tabs in a row give an empty cell,
// a closing tab gives a last empty field, and an empty line gives one empty field.
std::vector<std::string> champs_tab(std::string_view ligne) {
  std::vector<std::string> c;
  size_t debut = 0;
  for (;;) {
    const size_t t = ligne.find('\t', debut);
    c.emplace_back(ligne.substr(debut, t == std::string_view::npos ? std::string_view::npos : t - debut));
    if (t == std::string_view::npos) break;
    debut = t + 1;
  }
  return c;
}

// "#r#g#b#" (each part trimmed) as a colour value.
std::optional<int> lire_couleur(std::string_view champ) {
  const std::string t = rogner(champ);
  // The shortest colour, "#0#0#0#", has 7 characters. Four signs, with one at each end, leave
  // exactly three parts, so the searches for '#' in the loop always succeed.
  if (t.size() < 7 || t.front() != '#' || t.back() != '#' || compter(t, '#') != 4) return std::nullopt;
  int valeur = 0, facteur = 1;
  size_t debut = 1;
  for (int i = 0; i < 3; ++i) {
    const size_t fin = t.find('#', debut);
    const std::string v = rogner(std::string_view(t).substr(debut, fin - debut));
    // One to three digits and nothing else: signs are refused, and std::stoi can neither throw nor
    // overflow.
    if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    const int composante = std::stoi(v);
    if (composante > 255) return std::nullopt;
    // The factor runs 1, 256, 65536, the reverse of texte_couleur: "#255#128#  0#" gives 255 + 128
    // * 256 = 33023.
    valeur += composante * facteur;
    facteur *= 256;
    debut = fin + 1;
  }
  return valeur;
}

// Depends on the column order: every column from km_lgk25 on is taken as a number.
bool cellule_nombre(int colonne) { return colonne >= km_lgk25; }

std::string entete_attendue() {
  const auto& e = entetes_mineraux();
  std::string s;
  for (int c = 0; c <= km_y; ++c) s += (c ? "\t" : "") + e[static_cast<size_t>(c)];
  return s;
}

}  // namespace

// Each cell, the last one included, is followed by a tab, so the colour is always the last field,
// where lire_table_mineraux looks for it. The header row gets couleur_sans_mineral.
std::vector<std::string> lignes_table_mineraux(const TableMineraux& t) {
  std::vector<std::string> l;
  for (int r = 0; r < t.grille.nb_lignes(); ++r) {
    std::string s;
    for (int c = 0; c < t.grille.nb_colonnes(); ++c) s += t.grille.cellule(c, r) + "\t";
    s += texte_couleur(r == 0 ? couleur_sans_mineral : couleur_mineral(t, r));
    l.push_back(std::move(s));
  }
  return l;
}

bool ecrire_table_mineraux(const std::filesystem::path& chemin, const TableMineraux& t,
                           std::string* erreur) {
  return ecrire_lignes(chemin, lignes_table_mineraux(t), erreur);
}

LectureMineraux lire_table_mineraux(std::string_view texte, const std::string& nom_fichier,
                                    const MessageCatalogue& messages) {
  LectureMineraux res;
  const std::vector<std::string> lignes = decouper_lignes(texte);
  const std::string premiere = lignes.empty() ? std::string() : lignes.front();
  // A search, not an equality, because the header line goes on after "Y" with further columns and
  // its colour. The names and tabs themselves must match exactly.
  if (premiere.find(entete_attendue()) == std::string::npos) {
    res.message = messages.message(1090) + nom_fichier + messages.message(1091) + "\n\r" +
                  messages.message(1092) + "\n\n" + premiere;
    return res;
  }
  size_t fin = 0;
  while (fin < lignes.size() && rogner(lignes[fin]) != "~") ++fin;
  // The header is counted in `fin`: a header, three minerals and then "~" give fin = 4 and 3
  // minerals. Blank lines before the "~" count as rows too.
  const int nb_mineraux = static_cast<int>(fin) - 1;
  if (nb_mineraux > nb_mineraux_max) {
    res.message = messages.message(msg_trop_de_mineraux) + " " + std::to_string(nb_mineraux) +
                  " : " + nom_fichier;
    return res;
  }
  const int nb_lignes = static_cast<int>(fin);
  TableMineraux t;
  t.grille = GrilleTexte(nb_colonnes_mineraux, nb_lignes);
  t.couleurs = couleurs_mineraux_initiales(std::max(nb_lignes, nb_mineraux_max + 1));
  for (int r = 0; r < nb_lignes; ++r) {
    std::vector<std::string> champs = champs_tab(lignes[static_cast<size_t>(r)]);
    // The colour closes the line; a line without one keeps the row's default colour.
    if (champs.size() > 1) {
      if (const auto c = lire_couleur(champs.back())) {
        t.couleurs[static_cast<size_t>(r)] = r == 0 ? couleur_sans_mineral : *c;
        // The colour is removed so that it cannot land in a cell. A last field that is not a valid
        // colour stays and is read as an ordinary cell.
        champs.pop_back();
      }
    }
    // Short lines leave their remaining cells as the new grid made them; fields beyond the last
    // column are dropped.
    for (int c = 0; c < nb_colonnes_mineraux && c < static_cast<int>(champs.size()); ++c) {
      std::string v = rogner(champs[static_cast<size_t>(c)]);
      if (r > 0 && cellule_nombre(c)) v = remplacer_car(v, ',', '.');
      t.grille.ecrire(c, r, std::move(v));
    }
  }
  // Set only here, so every refusal above returns an empty table with its message.
  res.table = std::move(t);
  return res;
}

LectureMineraux charger_table_mineraux(const std::filesystem::path& chemin,
                                       const MessageCatalogue& messages) {
  std::string erreur;
  const auto texte = lire_texte(chemin, nullptr, &erreur);
  if (!texte) {
    LectureMineraux res;
    res.message = messages.message(1090) + chemin.string() + "> " + erreur;
    return res;
  }
  return lire_table_mineraux(*texte, chemin.filename().string(), messages);
}

std::string filtre_tables_mineraux(const MessageCatalogue& messages) {
  return "Fichier korjinski (kor*.txt)|kor*.txt|" + messages.message(682) + " (*.*)|*.*";
}

std::filesystem::path nom_table_mineraux(const std::filesystem::path& nom) {
  // Only the file name is examined, so a point in a folder name does not count. "kor.v2" stays as
  // it is and "kor" becomes "kor.txt".
  if (nom.filename().string().find('.') != std::string::npos) return nom;
  std::filesystem::path p = nom;
  p += ".txt";
  return p;
}

std::filesystem::path dossier_tables_mineraux(const Environnement& env, const Document& doc) {
  if (!doc.nom_fichier.empty()) {
    // A bare file name has an empty parent path and falls through to the program's folder, as does
    // a folder that no longer exists.
    const std::filesystem::path d = std::filesystem::path(doc.nom_fichier).parent_path();
    std::error_code ec;
    if (!d.empty() && std::filesystem::is_directory(d, ec)) return d;
  }
  return env.repertoire_programme;
}

}  // namespace ionaris
