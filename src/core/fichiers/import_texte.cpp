/*
 * Imports a text table of analyses into the AnalysisTable. lire_tableau_texte empties the table
 * and settles the unit, then importer_texte runs the steps of Lecture in a fixed order: copy and
 * normalise the file, check the header, read the names, fill the columns. Each step relies on what
 * the one before left in Lecture: the normalised lines, the cached header fields, then the field
 * views of each analysis. Header fields are overwritten with "_" once used, which keeps one field
 * from serving two columns. Failures are told to the user through ctx.ui and end the import with
 * no analysis.
 */
#include "core/fichiers/import_texte.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/base/lecture_bornee.h"
#include "core/fichiers/ParameterFile.h"
#include "core/fichiers/copie_travail.h"
#include "core/fichiers/import_normalisation.h"
#include "core/table/AnalysisTable.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

// The order counts: placer_colonne goes through the names in this order and a header field goes to
// the first one that matches it. The progress display is given 48 steps, the number of names here.
// The literals cut before "C" and "bit" need the cut, since a hexadecimal escape would otherwise
// take in the next letter as a digit.
const std::vector<std::string>& colonnes_importees() {
  static const std::vector<std::string> noms{"n",
                                             "Cations",
                                             "Anions",
                                             "Libell\xC3\xA9",
                                             "TDS",
                                             "Date",
                                             "Groupe",
                                             "T\xC2\xB0"
                                             "C",
                                             "pH",
                                             "c25\xC2\xB0"
                                             "C",
                                             "c25Lab",
                                             "Ca",
                                             "Mg",
                                             "Na",
                                             "K",
                                             "Fer",
                                             "Fe(II)",
                                             "Fe(III)",
                                             "Mn",
                                             "Sr",
                                             "Li+",
                                             "Al",
                                             "NH4",
                                             "HCO3",
                                             "CO3",
                                             "Cl",
                                             "SO4",
                                             "PO4",
                                             "NO3",
                                             "NO2",
                                             "HS-",
                                             "S2-",
                                             "F",
                                             "Br",
                                             "CO2",
                                             "SiO2",
                                             "H4SiO4",
                                             "TOC",
                                             "18O",
                                             "13C",
                                             "a_C14",
                                             "2H",
                                             "3H",
                                             "eH",
                                             "densit\xC3\xA9",
                                             "O2",
                                             "D\xC3\xA9"
                                             "bit",
                                             "TAC"};
  return noms;
}

std::string message_unite_a_choisir(const fs::path& chemin) {
  return chemin.string() +
         "\nAucune ligne #unit=mg/L, #unit=meq/L ou #unit=mmol/L dans le fichier : choisir "
         "l'unit\xC3\xA9"
         " des concentrations (mg/L, ppm ; meq/L ; mmol/L) puis Traiter.";
}

namespace {

// A header that long in a message box says nothing more.
constexpr size_t longueur_max_message = 300;

// Appends views into `ligne`, not copies, so the line must outlive them unchanged. A line with n
// tabs gives n + 1 fields, and an empty line gives one empty field.
void ajouter_champs(std::string_view ligne, std::vector<std::string_view>& champs) {
  size_t debut = 0;
  while (true) {
    size_t fin = ligne.find('\t', debut);
    if (fin == std::string_view::npos) {
      champs.push_back(ligne.substr(debut));
      return;
    }
    champs.push_back(ligne.substr(debut, fin - debut));
    debut = fin + 1;
  }
}

std::vector<std::string_view> decouper_tabulations(std::string_view ligne) {
  std::vector<std::string_view> champs;
  ajouter_champs(ligne, champs);
  return champs;
}

// The field `n` (from 0) of a line, empty fields counted.
std::string_view champ_numero(std::string_view ligne, size_t n) {
  // Skips n tabs; a line with fewer gives an empty view, the same answer as for an empty field.
  size_t debut = 0;
  for (size_t i = 0; i < n; ++i) {
    debut = ligne.find('\t', debut);
    if (debut == std::string_view::npos) return {};
    ++debut;
  }
  size_t fin = ligne.find('\t', debut);
  return ligne.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
}

std::optional<std::string> lire_octets(const fs::path& chemin, std::string& erreur) {
  std::string octets;
  if (!lire_fichier_borne(chemin, plafond_fichier_texte, octets, erreur)) return std::nullopt;
  return octets;
}

std::string joindre_lignes(const std::vector<std::string>& lignes) {
  size_t taille = 0;
  // The 2 is for the "\r\n" added to each line.
  for (const auto& l : lignes) taille += l.size() + 2;
  std::string r;
  r.reserve(taille);
  for (const auto& l : lignes) {
    r += l;
    r += "\r\n";
  }
  return r;
}

// The normalised copy keeps the encoding of the source.
std::string texte_copie_normalisee(const std::vector<std::string>& lignes, Encodage encodage) {
  std::string texte = joindre_lignes(lignes);
  if (encodage != Encodage::utf8) texte = encoder_texte(texte);
  return texte;
}

std::string resume(std::string_view s) {
  if (s.size() <= longueur_max_message) return std::string(s);
  // The cut must not split a UTF-8 character. When the first byte left out is a continuation byte
  // (10xxxxxx), the cut moves back to the character's lead byte, and the whole character is
  // dropped.
  size_t n = longueur_max_message;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return std::string(s.substr(0, n)) + "...";
}

// The place title: the line's field that holds "LIEU"; when it holds only the
// label ("Lieu", "Lieu :"), the next field is the place.
std::string titre_du_lieu(std::string_view ligne) {
  auto champs = decouper_tabulations(ligne);
  for (size_t i = 0; i < champs.size(); ++i) {
    // The upper-cased copy serves only for the search; the title returned keeps the case of the
    // line. "Lieu : Vals" in one field is returned as it stands, while "Lieu :" followed by a
    // field "Vals" gives "Lieu : Vals".
    std::string m = majuscules(champs[i]);
    size_t p = m.find("LIEU");
    if (p == std::string::npos) continue;
    std::string reste = rogner(std::string_view(m).substr(p + 4));
    reste.erase(std::remove(reste.begin(), reste.end(), ':'), reste.end());
    if (!rogner(reste).empty()) return rogner(champs[i]);
    std::string suivant = i + 1 < champs.size() ? rogner(champs[i + 1]) : std::string();
    return suivant.empty() ? std::string("Lieu :") : "Lieu : " + suivant;
  }
  return "Lieu :";
}

// The state of one import, shared by its steps. `champs` holds views into the strings of
// `tableau.lignes`, so those lines must not be changed, moved or added to once lire_noms has run.
// importer_texte fills the members by position, so a new member or another order must be matched
// there.
struct Lecture {
  const fs::path& chemin;
  ContexteImport& ctx;
  ResultatImport res;
  TableauNormalise tableau;
  std::vector<std::string> entete;  // cached header fields, trimmed and upper-cased
  // The fields of every analysis line one after the other; analysis a (from 0)
  // has its fields from debuts[a] to debuts[a + 1].
  std::vector<std::string_view> champs;
  std::vector<size_t> debuts;

  // Field `pos` of analysis `a`, both from 0. A line shorter than the header gives an empty view
  // instead of a field of the next analysis, since the next start bounds the search. This is why
  // `debuts` needs one entry more than there are analyses.
  std::string_view champ(int a, size_t pos) const {
    size_t i = debuts[static_cast<size_t>(a)] + pos;
    return i < debuts[static_cast<size_t>(a) + 1] ? champs[i] : std::string_view();
  }

  std::string msg(int n) const { return ctx.messages.message(n); }
  void signaler(const std::string& texte) { ctx.ui.information(texte); }

  // The working copies, removed when the import ends.
  CopieDeTravail copie_source, copie_normalisee;

  bool copier_et_normaliser();
  bool verifier_entete();
  bool lire_noms();
  // One column of the table to fill, and from where.
  struct Plan {
    enum Genre { copier, convertir, numeroter, groupe_1 } genre = copier;
    int col = -1;
    size_t pos = 0;  // field of the data lines
    int largeur = 4;
    ConversionUnite::Colonne vers_mg{};
  };
  void lire_colonnes();
  std::optional<Plan> placer_colonne(int k, const std::string& nom);
  void remplir(const std::vector<Plan>& plans);
};

// Reads the source, writes its working copy and then the normalised one, and leaves the normalised
// lines in `tableau`. Any failure is reported and gives false, which stops the import.
bool Lecture::copier_et_normaliser() {
  const Environnement& env = ctx.env;
  // The source is read once; its copy is written from the same bytes.
  std::string erreur;
  const std::optional<std::string> octets = lire_octets(chemin, erreur);
  if (!octets) {
    signaler(ctx.messages.message(avis::fichier_illisible, {chemin.string()}) + " : " + erreur);
    return false;
  }
  // The program's directory is tried first, then the temporary one when no copy can be created
  // there. The normalised copy goes to whichever directory took the first copy.
  fs::path dossier = env.repertoire_programme;
  bool copie = copie_source.creer(dossier, modele_copie_tableau, *octets, erreur);
  if (!copie) {
    dossier = env.repertoire_temporaire;
    copie = copie_source.creer(dossier, modele_copie_tableau, *octets, erreur);
  }
  if (!copie) {
    signaler(msg(978) + " " + (dossier / modele_copie_tableau).string() + "\n" + msg(979) + " " +
             "\n" + msg(980));
    return false;
  }
  res.copie = copie_source.chemin();

  Encodage encodage = Encodage::cp1252;
  const std::string texte = decoder_texte(*octets, &encodage);
  // A caller may supply the name correspondences; otherwise they are loaded for this import.
  Correspondances corr =
      ctx.correspondances ? *ctx.correspondances : Correspondances::charger(ctx.env);
  tableau = normaliser_lignes(decouper_lignes(texte), env.sep, corr);
  if (!copie_normalisee.creer(dossier, modele_tableau_normalise,
                              texte_copie_normalisee(tableau.lignes, encodage), erreur)) {
    signaler(" IOResult = " + erreur + "\n\n" + msg(981));
    return false;
  }
  res.normalise = copie_normalisee.chemin();
  return true;
}

// Refuses a table whose header cannot be used, picks up the place title and caches the header
// fields. The later steps dereference `tableau.entete` without a test, so they may run only after
// this one has returned true.
bool Lecture::verifier_entete() {
  // Without a header `ligne` is empty and so holds no tab: the test below catches both a missing
  // header and one with a single field. The number shown is then the count of lines instead of the
  // header's index.
  const std::string ligne = tableau.entete ? tableau.lignes[*tableau.entete] : std::string();
  size_t r = tableau.entete ? *tableau.entete : tableau.lignes.size();
  if (ligne.find('\t') == std::string::npos) {
    signaler(msg(982) + " " + chemin.string() + "\r" + msg(983) + "\n" + "<" + resume(ligne) +
             ">  sur " + std::to_string(r) + "  " + msg(392) + msg(983));
    return false;
  }
  // A header with both "NAME" and "SAMPLE" but no "NOM" is refused: either word could mark the
  // name column.
  const std::string m = majuscules(ligne);
  if (m.find("NOM") == std::string::npos && m.find("NAME") != std::string::npos &&
      m.find("SAMPLE") != std::string::npos) {
    signaler(msg(895) + "\r" + chemin.string());
    return false;
  }
  // The header line is searched as well, and the first line with "LIEU" wins; without one the
  // title set by importer_texte stays.
  for (size_t i = 0; i <= *tableau.entete; ++i)
    if (majuscules(tableau.lignes[i]).find("LIEU") != std::string::npos) {
      res.titre_lieu = titre_du_lieu(tableau.lignes[i]);
      break;
    }
  // The index in `entete` is also the index of the field in the data lines, since both are split
  // at tabs with empty fields counted.
  for (auto champ : decouper_tabulations(ligne)) entete.push_back(majuscules(rogner(champ)));
  return true;
}

bool ends_with(std::string_view s, std::string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// Finds the name column, then keeps each line below the header that has a name as one analysis,
// recording its fields and writing its name into the table. It sets the number of analyses that
// remplir goes by.
bool Lecture::lire_noms() {
  ctx.ui.progression(0, 48, "...    ");
  // The keyword of the line first ("SAMPLE" over "NAME" over "NOM"); when no
  // field ends with it ("Nom" beside "Sample date"), the others the line holds.
  const std::string ligne = majuscules(tableau.lignes[*tableau.entete]);
  // With the fields "NOM" and "SAMPLE DATE" the first keyword is "SAMPLE", but no field ends with
  // it; "NOM" is tried next and gives field 0.
  std::vector<std::string> mots{mot_nom(ligne)};
  for (const char* k : {"SAMPLE", "NAME", "NOM"})
    if (ligne.find(k) != std::string::npos && k != mots.front()) mots.push_back(k);
  std::string mot;
  // The size of `entete`, one past the last index, stands for "not found yet"; the first field
  // that ends with the keyword is taken.
  size_t col_fichier = entete.size();
  for (const auto& m : mots) {
    for (size_t i = 0; i < entete.size() && col_fichier == entete.size(); ++i)
      if (!m.empty() && ends_with(entete[i], m)) col_fichier = i;
    if (col_fichier < entete.size()) {
      mot = m;
      break;
    }
  }
  if (col_fichier == entete.size()) {
    signaler(msg(895) + "\r" + chemin.string());
    return false;
  }
  // The name column is never taken for another column.
  std::string& champ_nom = entete[col_fichier];
  // Only the keyword is overwritten, at the end of the field: "NOM" becomes "___", which
  // placer_colonne can no longer match. The field itself stays, so the positions of the others
  // hold.
  std::fill(champ_nom.end() - static_cast<long>(mot.size()), champ_nom.end(), '_');

  AnalysisTable& table = ctx.table;
  std::vector<std::string> noms;
  // An upper bound, used only to reserve: lines without a name and unit lines are skipped below.
  const size_t n_lignes = tableau.lignes.size() - *tableau.entete - 1;
  champs.reserve(n_lignes * (entete.size() + 1));
  debuts.reserve(n_lignes + 1);
  for (size_t i = *tableau.entete + 1; i < tableau.lignes.size(); ++i) {
    std::string_view ligne = tableau.lignes[i];
    // The unit line may stand after the header: it is no analysis.
    if (ligne.substr(0, 6) == "#unit=") continue;
    std::string nom = rogner(champ_numero(ligne, col_fichier));
    // A line without a name is no analysis. It is left out of both `noms` and `debuts`, which
    // keeps analysis a, its name and its fields under the same number.
    if (nom.empty()) continue;
    if (static_cast<int>(noms.size()) >= AnalysisTable::capacite) break;
    noms.push_back(std::move(nom));
    // The start is noted before the fields are appended. With lines of 5 and 7 fields, `debuts`
    // ends as 0, 5, 12.
    debuts.push_back(champs.size());
    ajouter_champs(ligne, champs);
  }
  // The end of the last analysis, which champ() reads as the start of a next one.
  debuts.push_back(champs.size());
  table.recherche_tolerante = true;
  int n = static_cast<int>(noms.size());
  // Row 0 holds the titles, so n analyses need n + 1 rows; the table is only ever enlarged here.
  if (table.nb_lignes() < n + 1) table.fixer_nb_lignes(n + 1);
  int col = table.indice_colonne("Nom", ctx.ui);
  for (int a = 0; a < n; ++a) table.ecrire(col, a + 1, std::move(noms[static_cast<size_t>(a)]));
  table.nb_analyses = n;
  res.nb_analyses = n;
  return true;
}

// Where one name of the list lands, found in the order of the list.
std::optional<Lecture::Plan> Lecture::placer_colonne(int k, const std::string& nom) {
  AnalysisTable& table = ctx.table;
  const char sep = ctx.env.sep;
  ctx.ui.progression(k, 48, std::to_string(k) + "/48 " + nom + "          ");
  // normaliser_lignes turned every "." and "," of the header into `sep`, so the name searched must
  // be given the same mark before the two are compared whole.
  const std::string cherche = sep_partout(majuscules(nom), sep);
  auto trouve = std::find(entete.begin(), entete.end(), cherche);
  Plan plan;
  if (trouve == entete.end()) {
    // These two columns are filled even when the file lacks them: "n" with the rank of the
    // analysis, "Groupe" with 1.
    if (nom != "n" && nom != "Groupe") return std::nullopt;
    plan.genre = nom == "n" ? Plan::numeroter : Plan::groupe_1;
    plan.col = table.indice_colonne(nom, ctx.ui);
    return plan.col < 0 ? std::nullopt : std::optional<Plan>(plan);
  }
  // This header field is taken: a later name never finds it again.
  std::fill(trouve->begin(), trouve->end(), '_');
  plan.pos = static_cast<size_t>(trouve - entete.begin());
  plan.col = table.indice_colonne(nom, ctx.ui);
  if (plan.col < 0) return std::nullopt;
  // The unit conversion is settled once per column here, so that remplir only has to apply it to
  // each cell.
  ConversionUnite conversion(ctx.unite, table, ctx.ions, sep);
  plan.genre = conversion.convertit(plan.col, nom) ? Plan::convertir : Plan::copier;
  plan.vers_mg = conversion.colonne(nom);
  plan.largeur = nom == "TAC" ? 2 : 4;
  return plan;
}

// The cells are written analysis by analysis: a row of the table lies in one
// piece of memory, a column does not.
void Lecture::remplir(const std::vector<Plan>& plans) {
  AnalysisTable& table = ctx.table;
  const char sep = ctx.env.sep;
  const int n = table.nb_analyses;
  // Table rows count from 1 under the titles, while champ() counts analyses from 0, hence the a -
  // 1 below.
  for (int a = 1; a <= n; ++a) {
    std::vector<std::string>& rangee = table.grille.ligne(a);
    for (const Plan& p : plans) {
      // A row may be shorter than the column's index; the cell is then skipped, as writing through
      // the reference would run past the row.
      if (p.col >= static_cast<int>(rangee.size())) continue;
      std::string& cellule = rangee[static_cast<size_t>(p.col)];
      switch (p.genre) {
        case Plan::numeroter:
          cellule = format_fixe(4, 0, a, sep);
          break;
        case Plan::groupe_1:
          cellule = "1";
          break;
        case Plan::convertir:
          // A converted value is written anew: its alignment would be lost anyway.
          cellule = p.vers_mg(champ(a - 1, p.pos));
          break;
        case Plan::copier:
          // The field is trimmed without a copy, then aligned on the decimal mark with the plan's
          // width, 2 for "TAC" and 4 for the others.
          cellule = aligner_virgule(rogner_vue(champ(a - 1, p.pos)), p.largeur, sep);
          break;
      }
    }
  }
}

// Plans the columns name by name, then fills them all in one pass. The supplementary names come
// after the built-in ones, so a built-in name has first claim on a header field.
void Lecture::lire_colonnes() {
  std::vector<std::string> noms = colonnes_importees();
  if (ctx.colonnes_supplementaires) {
    noms.insert(noms.end(), ctx.colonnes_supplementaires->begin(),
                ctx.colonnes_supplementaires->end());
  } else {
    auto sup = lire_colonnes_supplementaires(ctx.env.chemin("colonnes_supplementaires.txt"));
    noms.insert(noms.end(), sup.begin(), sup.end());
  }
  std::vector<Plan> plans;
  for (size_t k = 0; k < noms.size(); ++k) {
    // A stop ends the planning only: the columns already planned are still filled, and
    // importer_texte then reports no success.
    if (ctx.ui.arret_demande()) {
      res.interrompu = true;
      break;
    }
    if (auto p = placer_colonne(static_cast<int>(k) + 1, noms[k])) plans.push_back(*p);
  }
  remplir(plans);
}

}  // namespace

ResultatImport importer_texte(const fs::path& chemin, ContexteImport& ctx) {
  Lecture l{chemin, ctx, {}, {}, {}, {}, {}, {}, {}};
  l.res.titre_lieu = "Lieu :";
  ctx.ui.progression_debut({}, 48);
  ctx.ui.progression(0, 48, "-/-");
  // A failure before the names leaves no analysis.
  bool ok = l.copier_et_normaliser() && l.verifier_entete() && l.lire_noms();
  if (ok) {
    l.lire_colonnes();
    // An interrupted import keeps its analyses in the table but does not count as a success, so
    // `calculer` is not run on it.
    l.res.reussi = !l.res.interrompu;
  } else {
    ctx.table.nb_analyses = 0;
  }
  ctx.ui.progression(0, 48, "");
  ctx.ui.progression_fin();
  if (l.res.reussi && ctx.calculer) ctx.calculer();
  return l.res;
}

// Empties the table, settles the unit and starts the import. The unit must be in `ctx` before
// importer_texte runs, because placer_colonne builds its conversions from it.
ResultatImport lire_tableau_texte(const fs::path& chemin, ContexteImport& ctx,
                                  std::optional<UniteImport> unite_choisie) {
  AnalysisTable& table = ctx.table;
  // Both loops start at 1: the title row and column 0 keep their text.
  for (int lig = 1; lig < table.nb_lignes(); ++lig)
    for (int col = 1; col < table.nb_colonnes(); ++col) table.ecrire(col, lig, {});
  // Emptied cells hold no analysis, even while the unit is still to be chosen.
  table.nb_analyses = 0;
  // A unit written in the file wins over the one chosen by the user, which serves only when the
  // file gives none.
  auto unite = unite_depuis_texte(valeur_ligne(chemin, "#unit=", ctx.env, ctx.messages, ctx.ui));
  if (!unite) unite = unite_choisie;
  // With no unit at all nothing is imported. `unite_a_choisir` tells the caller to ask for one and
  // call again with `unite_choisie`.
  if (!unite) {
    ResultatImport r;
    r.unite_a_choisir = true;
    r.titre_lieu = "Lieu :";
    return r;
  }
  ctx.unite = *unite;
  return importer_texte(chemin, ctx);
}

}  // namespace ionaris
