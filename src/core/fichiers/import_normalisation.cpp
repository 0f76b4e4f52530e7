/*
 * Brings the lines of a text table to a single form before the import searches them.
 * normaliser_lignes finds the header first, because that line tells whether commas separate the
 * fields, then rewrites the lines one by one. virgules_en_tabulations handles the comma-separated
 * case and normaliser_entete the header line alone.
 */
#include "core/fichiers/import_normalisation.h"

#include "core/base/cellules.h"

namespace ionaris {

std::string mot_nom(std::string_view ligne) {
  std::string m = majuscules(ligne);
  std::string mot;
  for (const char* k : {"NOM", "NAME", "SAMPLE"})
    if (m.find(k) != std::string::npos) mot = k;
  return mot;
}

std::string virgules_en_tabulations(std::string_view ligne) {
  std::string r;
  r.reserve(ligne.size());
  bool guillemets = false;
  bool debut_champ = true;
  for (size_t i = 0; i < ligne.size(); ++i) {
    char c = ligne[i];
    if (guillemets) {
      if (c == '"') {
        // Inside quotes a doubled quote stands for one: "a ""b"", c" gives a "b", c as a single
        // field.
        if (i + 1 < ligne.size() && ligne[i + 1] == '"') {
          r += '"';
          ++i;
        } else {
          guillemets = false;
        }
      } else {
        r += c;
      }
      continue;
    }
    // A quote opens a quoted field only at its start, blanks before it aside; further on it is an
    // ordinary character.
    if (c == '"' && debut_champ) {
      guillemets = true;
      debut_champ = false;
      continue;
    }
    if (c == ',') {
      r += '\t';
      debut_champ = true;
      continue;
    }
    r += c;
    if (c != ' ') debut_champ = false;
  }
  return r;
}

std::string normaliser_entete(std::string_view ligne, const Correspondances& correspondances) {
  std::string propre;
  propre.reserve(ligne.size());
  // The signs go before the names are looked up: "Ca++" reaches nom_canonique as "CA".
  for (char c : ligne)
    if (c != '"' && c != '+' && c != '-') propre += c;
  propre = reparer_accents(propre);

  std::string r;
  r.reserve(propre.size() + 16);
  size_t debut = 0;
  bool premier = true;
  while (true) {
    size_t fin = propre.find('\t', debut);
    std::string_view champ = std::string_view(propre).substr(
        debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (premier) {
      r += champ;
      premier = false;
    } else {
      r += '\t';
      r += nom_canonique(majuscules(rogner(champ)), correspondances);
    }
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return r;
}

TableauNormalise normaliser_lignes(std::vector<std::string> lignes, char sep,
                                   const Correspondances& correspondances) {
  TableauNormalise t;
  for (size_t i = 0; i < lignes.size(); ++i)
    if (est_ligne_entete(lignes[i])) {
      t.entete = i;
      break;
    }
  // A spreadsheet's CSV: commas separate the fields, "." is the decimal mark.
  if (t.entete) {
    // A tab or a semicolon in the header rules the comma out as separator, since it may then be a
    // decimal mark.
    const std::string& e = lignes[*t.entete];
    t.separateur_virgule =
        e.find_first_of("\t;") == std::string::npos && e.find(',') != std::string::npos;
  }
  for (size_t i = 0; i < lignes.size(); ++i) {
    std::string& l = lignes[i];
    // The order matters: separators become tabs before the header is split at tabs, and the
    // decimal mark comes last, or separating commas would be lost to it.
    if (t.separateur_virgule) l = virgules_en_tabulations(l);
    for (char& c : l)
      if (c == ';') c = '\t';
    // Only the header line is rewritten: a data line that happens to hold "Nom"
    // or "Sample" keeps its values (signs, case, brackets).
    if (t.entete && i == *t.entete) l = normaliser_entete(l, correspondances);
    for (char& c : l)
      if (c == '.' || c == ',') c = sep;
  }
  t.lignes = std::move(lignes);
  return t;
}

}  // namespace ionaris
