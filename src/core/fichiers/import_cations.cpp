/*
 * Turns an analyser's text of metal results into samples, then into rows of the table.
 * lire_cations looks for the first line where element_d_entete recognises a field, notes which
 * field holds which element, and reads the later lines through those positions. cations_vers_table
 * then empties the table and writes the samples under the columns named by colonnes(). One index
 * from 0 to 6 links the symbols, the column names, the positions and `valeurs`, so these must keep
 * the same order.
 */
#include "core/fichiers/import_cations.h"

#include <algorithm>
#include <cctype>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

const std::array<const char*, FichierCations::nb_elements>& FichierCations::colonnes() {
  static const std::array<const char*, nb_elements> c = {"Ca", "Mg", "Na", "K", "Fer", "Mn", "Sr"};
  return c;
}

std::optional<int> element_d_entete(std::string_view champ) {
  static const std::array<const char*, FichierCations::nb_elements> symboles = {"CA", "MG", "NA", "K",
                                                                               "FE", "MN", "SR"};
  // Upper-casing lets "Ca" and "CA" match alike. "Ca 317.933" starts with "CA" and goes on with a
  // blank, so it gives 0; "Calcium" goes on with a letter and gives nothing.
  const std::string m = majuscules(rogner(champ));
  for (int i = 0; i < FichierCations::nb_elements; ++i) {
    const std::string_view s = symboles[static_cast<size_t>(i)];
    // The symbol, then nothing or what is not a letter: a wavelength, a unit.
    if (m.compare(0, s.size(), s) == 0 &&
        (m.size() == s.size() || !std::isalpha(static_cast<unsigned char>(m[s.size()]))))
      return i;
  }
  return std::nullopt;
}

namespace {

std::vector<std::string> champs(std::string_view ligne, char separateur) {
  std::vector<std::string> r;
  // With a tab or a semicolon empty fields are kept, so a missing value does not shift the ones
  // after it: "a;;b" gives three fields.
  if (separateur != ' ') {
    size_t debut = 0;
    // The index runs one past the end so that the last field is pushed too; an empty line
    // therefore gives one empty field.
    for (size_t i = 0; i <= ligne.size(); ++i)
      if (i == ligne.size() || ligne[i] == separateur) {
        r.push_back(rogner(remplacer_car(ligne.substr(debut, i - debut), '\t', ' ')));
        debut = i + 1;
      }
    return r;
  }
  // Runs of blanks count as one separator here, so no field is ever empty.
  std::string courant;
  for (char c : ligne) {
    if (c == ' ' || c == '\t') {
      if (!courant.empty()) r.push_back(std::move(courant)), courant.clear();
    } else {
      courant += c;
    }
  }
  if (!courant.empty()) r.push_back(courant);
  return r;
}

char separateur_de(std::string_view ligne) {
  if (ligne.find('\t') != std::string_view::npos) return '\t';
  if (ligne.find(';') != std::string_view::npos) return ';';
  return ' ';
}

}  // namespace

std::optional<FichierCations> lire_cations(std::string_view texte) {
  const std::vector<std::string> lignes = decouper_lignes(texte);
  FichierCations f;
  std::array<int, FichierCations::nb_elements> position{};
  position.fill(-1);
  size_t l = 0;
  char sep = ' ';
  // The increment still runs after the line that ends the search, so `l` is then the first data
  // line and `sep` the header's separator, used for all the lines below.
  for (; l < lignes.size() && f.elements_trouves == 0; ++l) {
    sep = separateur_de(lignes[l]);
    const auto c = champs(lignes[l], sep);
    // The first field names the samples; an element named twice keeps its first column.
    for (size_t k = 1; k < c.size(); ++k)
      if (const auto e = element_d_entete(c[k]); e && position[static_cast<size_t>(*e)] < 0) {
        position[static_cast<size_t>(*e)] = static_cast<int>(k);
        ++f.elements_trouves;
      }
  }
  if (f.elements_trouves == 0) return std::nullopt;
  for (; l < lignes.size(); ++l) {
    const auto c = champs(lignes[l], sep);
    if (c.empty() || c[0].empty()) continue;
    FichierCations::Echantillon e;
    e.nom = c[0];
    for (int i = 0; i < FichierCations::nb_elements; ++i) {
      // -1 marks an element the header lacks; a line too short for the position leaves the value
      // empty.
      const int k = position[static_cast<size_t>(i)];
      if (k >= 0 && static_cast<size_t>(k) < c.size()) e.valeurs[static_cast<size_t>(i)] = c[static_cast<size_t>(k)];
    }
    f.echantillons.push_back(std::move(e));
    if (static_cast<int>(f.echantillons.size()) == AnalysisTable::capacite) break;
  }
  return f;
}

void cations_vers_table(const FichierCations& f, AnalysisTable& t, char sep) {
  const int n = static_cast<int>(f.echantillons.size());
  for (int r = 1; r < t.nb_lignes(); ++r)
    for (int c = 0; c < t.nb_colonnes(); ++c) t.ecrire(c, r, {});
  // Row 0 holds the column titles, hence the + 1; without samples one empty row is kept under it.
  t.fixer_nb_lignes(std::max(n, 1) + 1);
  t.nb_analyses = n;
  const int nom = t.indice_colonne_silencieux("Nom");
  std::array<int, FichierCations::nb_elements> colonnes{};
  for (int i = 0; i < FichierCations::nb_elements; ++i)
    colonnes[static_cast<size_t>(i)] = t.indice_colonne_silencieux(FichierCations::colonnes()[static_cast<size_t>(i)]);
  for (int r = 1; r <= n; ++r) {
    const FichierCations::Echantillon& e = f.echantillons[static_cast<size_t>(r - 1)];
    t.ecrire(0, r, std::to_string(r));
    if (nom >= 0) t.ecrire(nom, r, e.nom);
    for (const char* drapeau : {"XY", "Stat", "Korjinski"})
      if (const int c = t.indice_colonne_silencieux(drapeau); c >= 0) t.ecrire(c, r, "oui");
    for (int i = 0; i < FichierCations::nb_elements; ++i) {
      const std::string& v = e.valeurs[static_cast<size_t>(i)];
      // A number takes the program's decimal mark; anything else ("n.d.") stays as written.
      if (colonnes[static_cast<size_t>(i)] >= 0)
        t.ecrire(colonnes[static_cast<size_t>(i)], r, est_nombre(v, sep) ? normaliser_decimales(v, sep) : v);
    }
  }
}

}  // namespace ionaris
