#pragma once
// The description of a ternary diagram: its three quantities, its zone lines and
// zones, its texts, and the "*.ternaire.txt" file that holds them.
//
// The file is one item per line; "'" lines are comments; a "& key" line opens a
// section and the n-th line after it is the section's n-th value.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

inline constexpr const char* extension_ternaire = ".ternaire.txt";
inline constexpr const char* filtre_ternaire =
    "Fichiers (*.ternaire.txt)|*.ternaire.txt| Tous les fichiers (*.*)|*.*";

// Columns of the line table and of the zone table.
enum ColonneLigneZone { cl_n = 0, cl_d, cl_x1, cl_y1, cl_x2, cl_y2 };
enum ColonneZone { cz_n = 0, cz_signature, cz_groupe, cz_texte, cz_x, cz_y };
inline constexpr int nb_colonnes_zones = 6;

// The two tables with their header row and `lignes` rows below it.
GrilleTexte table_lignes_vide(int lignes);
GrilleTexte table_zones_vide(int lignes);

struct DescriptionTernaire {
  std::string titre, auteurs;
  std::vector<std::string> publication;
  // The three quantities "bas", "droite", "gauche": table column names.
  std::array<std::string, 3> grandeurs{"Ca", "Mg", "SiO2"};
  std::array<std::string, 3> noms{"Ca", "5 * Mg", "10 * SiO2"};  // shown on the triangle
  // The boxes as the person typed them: numbers are read when used.
  std::array<std::string, 3> indices{"1", "1", "1"};  // 2 meq/L, 3 mmol/L, else as stored
  std::array<std::string, 3> facteurs{"1", "5", "10"};
  std::array<std::string, 3> diviseurs{"1", "1", "1"};
  // Lines, zones, elementary surfaces.
  std::array<std::string, 3> nombres{"0", "1", "1"};
  std::string epaisseur = "3";
  bool sans_echelle = false;
  std::string taille = "25";  // zone texts
  bool tirets = true;
  GrilleTexte lignes = table_lignes_vide(0);
  GrilleTexte zones = table_zones_vide(1);
  // Legends of groups 1, 2, ...; none when the file has no "& groupes" (they stay
  // as they were).
  std::optional<std::vector<std::string>> legendes;
  bool inverse = false;  // "symétrie gauche/droite"
  std::string legende_x = "50", legende_y = "85", taille_legende = "25";

  bool operator==(const DescriptionTernaire&) const = default;
};

// What a read found besides the description: the file name and folder, the
// quantity names the table has no column for (previous choice kept).
struct LectureTernaire {
  std::string nom_fichier;  // without folder
  std::string repertoire;
  std::vector<std::string> messages;
};

// Reads `chemin` into `d`. Nothing happens when the file is missing (nullopt).
// `colonne_existe` tells whether the table has a column of that name; each
// quantity without one is reported "grandeur i non trouvée <name>" and keeps its
// previous value. Counts beyond the file's own length are cut to it.
std::optional<LectureTernaire> lire_ternaire(const std::filesystem::path& chemin,
                                             DescriptionTernaire& d,
                                             const std::function<bool(const std::string&)>& colonne_existe);
// The file's lines, in the order the reader expects; one legend line per entry of
// `d.legendes`, empty ones included, so each legend comes back to its own group.
std::vector<std::string> lignes_ternaire(const DescriptionTernaire& d);
bool sauve_ternaire(const std::filesystem::path& chemin, const DescriptionTernaire& d,
                    std::string* erreur = nullptr);

// The name a save writes to: ".ternaire.txt" appended unless already in it.
std::string nom_sauvegarde_ternaire(const std::string& nom);

// (lines ÷ 2 + 1) × (lines − lines ÷ 2 + 1): the zones that n lines can cut.
int zones_pour_droites(int n);
// The legends of groups 1 .. the last one given, from the group table's column 1.
std::vector<std::string> legendes_a_ecrire(const GrilleTexte& groupes);

// A new line count: both other counts and both tables sized from it, columns 2
// to 5 of both emptied.
void fixer_nombre_droites(DescriptionTernaire& d, int n);

}  // namespace ionaris
