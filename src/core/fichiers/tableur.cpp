/*
 * Turns the link mode into its stored text and back, keeps the error log in memory, and holds the
 * one workbook that the link's cell reads, writes and searches go through. ouvrir_classeur decides
 * whether that workbook exists: it refuses text mode and macro files, drops the previous workbook,
 * then opens the file and chooses sheet numero_feuille. The cell methods accept a closed link, a
 * read giving the unreadable mark and a write doing nothing. Header spellings are loaded on first
 * need and stay in the shared context. The free functions at the end judge names and columns
 * without using the link.
 */
#include "core/fichiers/tableur.h"

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/parametres_programme.h"
#include "core/base/messages_programme.h"

namespace ionaris {

// The comparison is exact, so "excel" in lower case, an empty value or an unknown word all give
// text mode.
ModeLien mode_lien(const std::string& v) {
  if (v == "Excel") return ModeLien::excel;
  if (v == "OpenLibreOffice") return ModeLien::calc;
  return ModeLien::texte;
}

const char* valeur_tableur(ModeLien mode) {
  switch (mode) {
    case ModeLien::excel: return "Excel";
    case ModeLien::calc: return "OpenLibreOffice";
    case ModeLien::texte: return "Texte";
  }
  // Reached only for a value outside the enumeration; the answer agrees with what mode_lien makes
  // of an unknown text.
  return "Texte";
}

EtatModeLien etat_mode_lien(ModeLien mode) {
  EtatModeLien e;
  e.coche_excel = mode == ModeLien::excel;
  e.coche_calc = mode == ModeLien::calc;
  e.coche_texte = mode == ModeLien::texte;
  e.boutons_visibles = mode != ModeLien::texte;
  return e;
}

// --- the error log -------------------------------------------------------------

void JournalErreurs::creer(const std::filesystem::path& chemin, const std::string& entete) {
  // The file is written at once with its heading and a blank line, so ecrit() can already tell
  // whether the place accepts it before the first entry comes. Calling this again starts a new log
  // and forgets the earlier entries.
  chemin_ = chemin;
  lignes_ = {entete, ""};
  entrees_ = 0;
  ecrit_ = ecrire_lignes(chemin_, lignes_);
}

// Kept in memory only: the file does not show the entry until fermer writes all the lines again.
void JournalErreurs::ajouter(const std::string& ligne) {
  lignes_.push_back(ligne);
  ++entrees_;
}

// The result speaks of entries, not of the write: a log with entries returns true even when the
// file was refused, so ask ecrit() for that. The lines are kept, and a later call writes them all
// again.
bool JournalErreurs::fermer() {
  ecrit_ = ecrire_lignes(chemin_, lignes_);
  return entrees_ > 0;
}

// --- the link ----------------------------------------------------------------------

LienTableur::LienTableur(ContexteTableur& ctx) : ctx_(ctx) {}
LienTableur::~LienTableur() = default;

std::string LienTableur::m(int n) const { return ctx_.messages.message(n); }

// A caller may fill the context's spellings beforehand, and then nothing is loaded. The reference
// points into the context and lasts until that optional is replaced.
const Correspondances& LienTableur::correspondances() {
  if (!ctx_.correspondances) ctx_.correspondances = Correspondances::charger(ctx_.env);
  return *ctx_.correspondances;
}

namespace {
std::string majuscules_ascii(std::string s) {
  // The cast to unsigned char is required: toupper is undefined for the negative values that
  // accented bytes can have in a signed char.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

bool LienTableur::ouvrir_classeur(const std::string& fichier, std::string& erreur) {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    erreur = m(897);
    return false;
  }
  // The text is looked for anywhere in the path, whatever its case, so "outils.xlam" is refused as
  // well as "outils.xla".
  if (majuscules_ascii(fichier).find(".XLA") != std::string::npos) {
    erreur = ctx_.messages.message(avis::macro_xla, {fichier});
    return false;
  }
  fermer_tableur();
  std::string raison;
  classeur_ = ouvrir_fichier_classeur(fichier, &ctx_.env, raison);
  // A workbook without the wanted sheet is dropped here, so that a failed opening and a failed
  // sheet choice share the error path below, with the cause in `raison`.
  if (classeur_ && !classeur_->choisir_feuille(numero_feuille, &raison)) classeur_.reset();
  if (!classeur_) {
    fermer_tableur();
    erreur = ctx_.messages.message(avis::connexion_classeur,
                                   {fichier, std::to_string(numero_feuille), avis::en_langue(ctx_.messages, raison)});
    return false;
  }
  // Set only after a complete success: a failed opening leaves classeur_courant on the last
  // workbook that did open.
  demarre = true;
  classeur_courant = fichier;
  return true;
}

// classeur_courant is kept, which lets voir_excel show the file after the link has let go of it.
void LienTableur::fermer_tableur() { classeur_.reset(); }

std::string LienTableur::lire_cellule(int ligne, int colonne) const {
  if (!classeur_) return cellule_illisible;
  return classeur_->lire_cellule(ligne, colonne);
}

void LienTableur::ecrire_cellule(int ligne, int colonne, const std::string& texte) {
  if (classeur_) classeur_->ecrire_cellule(ligne, colonne, texte);
}

// Goes down each column before moving right, so a match in column 1, row 30 wins over one in
// column 2, row 1. The name may stand anywhere in the cell, in either case. "LIEU" is confined to
// the first five rows and columns, where the title block is; other names get 40 rows and 255
// columns. A search for "NOM" also takes English headers such as "Sample no". Without a match the
// default position is returned, whose trouvee() is false.
PositionCellule LienTableur::chercher_intitule(const std::string& nom) const {
  const std::string cherche = majuscules(nom);
  const bool lieu = cherche == "LIEU";
  const bool nom_echantillon = cherche == "NOM";
  const int nc = lieu ? 5 : 255, nl = lieu ? 5 : 40;
  for (int c = 1; c <= nc; ++c)
    for (int l = 1; l <= nl; ++l) {
      // The const reference keeps alive the string made by the conditional. With no workbook it is
      // empty, so the search runs through and finds nothing.
      const std::string& brut = classeur_ ? classeur_->feuille()->cellule(l, c) : std::string();
      if (brut.empty()) continue;
      const std::string t = majuscules(brut);
      if (t.find(cherche) != std::string::npos) return {l, c};
      if (nom_echantillon && ((t.find("NAME") != std::string::npos &&
                               t.find("SAMPLESITENAME") == std::string::npos) ||
                              t.rfind("SAMPLE", 0) == 0))
        return {l, c};
    }
  return {};
}

// When there is no sheet to list, the list is left empty and the selection and sheet name keep
// their earlier values.
void LienTableur::liste_feuilles() {
  choix.feuilles.clear();
  if (!classeur_ || classeur_->nb_feuilles() == 0) {
    ctx_.ui.information(ctx_.messages.message(avis::feuille_hors_limite, {classeur_ ? "1" : "0",
                                                                          std::to_string(numero_feuille),
                                                                          classeur_courant}) +
                        " ");
    return;
  }
  choix.feuilles = classeur_->noms_feuilles();
  // Sheets are numbered from 1 and list entries from 0: sheet 3 is entry 2. If the workbook has
  // only two sheets, the selection falls back to entry 0, while numero_feuille itself is not
  // changed.
  choix.selection = numero_feuille - 1;
  if (choix.selection >= static_cast<int>(choix.feuilles.size())) choix.selection = 0;
  choix.nom_feuille = choix.feuilles[static_cast<size_t>(choix.selection)];
}

// --- pieces ------------------------------------------------------------------------

bool garder_nom(const std::string& nom_majuscules, const std::string& filtre_brut) {
  // Only the filter is trimmed and upper-cased here; the name must arrive in upper case. With
  // "-fv" the name "FV12" is dropped and "P3" kept; with "fv" it is the reverse.
  const std::string filtre = majuscules(rogner(filtre_brut));
  if (filtre.empty()) return true;
  if (filtre[0] == '-') return nom_majuscules.rfind(filtre.substr(1), 0) != 0;
  return nom_majuscules.rfind(filtre, 0) == 0;
}

// Adds the codes of the characters that make a text look like a name; digits, spaces, points and
// commas count nothing. "P-12" scores 80 + 45 = 125, and "12.5" scores 0.
long score_lettres(const std::string& texte) {
  // The scores were made on 8-bit text: an accented letter counts once, by its code.
  bool converti = false;
  std::string octets = utf8_vers_cp1252(texte, &converti);
  // When the conversion is not reported as done, the original bytes are scored instead, and an
  // accented letter then counts once for each of its bytes.
  if (!converti) octets = texte;
  long s = 0;
  for (unsigned char c : octets)
    if (c == '-' || c == '/' || c >= ':') s += c;
  return s;
}

// The spelling must match exactly. lire_colonnes_remplacement relies on this to create these
// columns instead of looking for them in the sheet.
bool colonne_calculee(const std::string& nom) {
  static const char* const calculees[] = {"H3O+", "OH-", "H2SiO4", "H3SiO4", "age3H"};
  for (const char* c : calculees)
    if (nom == c) return true;
  return false;
}

}  // namespace ionaris
