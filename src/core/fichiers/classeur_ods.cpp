// The .ods reader: content.xml holds every sheet; each cell's paragraphs are
// the text the spreadsheet shows for it.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/fichiers/classeur.h"
#include "core/fichiers/classeur_lecture.h"
#include "core/fichiers/classeur_xml.h"
#include "core/fichiers/classeur_zip.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

// An absent, unreadable or below-one count means 1, and a large one is cut to plafond. Callers can
// therefore add the result to a position or loop on it without the file setting the size.
int repetition(const char** at, const char* nom, int plafond) {
  const char* r = LecteurXml::attribut(at, nom);
  if (!r) return 1;
  const long n = std::strtol(r, nullptr, 10);
  if (n < 1) return 1;
  return n > plafond ? plafond : static_cast<int>(n);
}

// The walk writes straight into feuilles_; noms_ is filled from it at the end of ouvrir, in the
// same order.
class ClasseurOds : public ClasseurEnMemoire {
 public:
  bool ouvrir(std::string octets, const std::filesystem::path& nom, const LimitesClasseur& limites,
              std::string& erreur);
};

// State of the walk through content.xml.
struct Parcours {
  // Holds references to the sheets, the limits and the parser, so all three must outlive it; only
  // the file name is its own copy.
  Parcours(std::vector<FeuilleCellules>& f, const LimitesClasseur& l, LecteurXml& x, std::string c)
      : feuilles(f), limites(l), xml(x), classeur(std::move(c)) {}
  std::vector<FeuilleCellules>& feuilles;
  const LimitesClasseur& limites;
  LecteurXml& xml;
  std::string classeur;  // its file name, for the messages
  std::string refus;     // a cell over the limit of one cell
  int ligne = 0;             // row of the current row element, from 1
  int rep_lignes = 1;
  int colonne = 0;           // first column of the current cell, from 1
  int rep_colonnes = 1;
  bool dans_cellule = false;
  bool formule = false;
  bool nombre = false;
  int paragraphes = 0;
  int dans_p = 0;
  int dans_note = 0;         // annotations are not the cell's text
  std::string texte;
  // Runs over the whole workbook and is not reset from sheet to sheet, so many modest sheets can
  // reach the limit together.
  std::uint64_t gardes = 0;

  void debut(std::string_view el, const char** at) {
    // A table that starts while a cell is open adds no sheet.
    if (el == "table" && !dans_cellule) {
      const char* n = LecteurXml::attribut(at, "name");
      feuilles.push_back({});
      feuilles.back().nom = n ? n : "";
      ligne = 0;
      if (feuilles.size() > 10000) xml.arreter("trop de feuilles");
    } else if (el == "table-row" && !dans_cellule) {
      rep_lignes = repetition(at, "number-rows-repeated", limites.lignes);
      colonne = 0;
      rep_colonnes = 1;
    } else if ((el == "table-cell" || el == "covered-table-cell") && !dans_cellule) {
      // Moves past the previous cell with its repeats: a cell at column 1 repeated 3 times puts
      // the next one at column 4. debut resets to column 0 with a repeat of 1 for each row, so the
      // first cell lands on 1. The cap keeps the sum small once past the last column kept.
      colonne = std::min(colonne + rep_colonnes, limites.colonnes + 1);
      rep_colonnes = repetition(at, "number-columns-repeated", limites.colonnes + 1);
      dans_cellule = true;
      formule = LecteurXml::attribut(at, "formula") != nullptr;
      {
        const char* g = LecteurXml::attribut(at, "value-type");
        const std::string genre = g ? g : "";
        nombre = genre == "float" || genre == "percentage" || genre == "currency";
      }
      paragraphes = 0;
      texte.clear();
    } else if (dans_cellule && el == "annotation") {
      ++dans_note;
    } else if (dans_cellule && dans_note == 0) {
      if (el == "p") {
        // The line break goes between paragraphs: the first finds the counter at 0 and adds none.
        if (paragraphes++ > 0) texte += '\n';
        ++dans_p;
      } else if (dans_p > 0 && el == "s") {
        // Runs of spaces are written as an element with a count. The ceiling of 1000 bounds what
        // one element can add before verifier_taille looks at the length.
        texte.append(static_cast<size_t>(repetition(at, "c", 1000)), ' ');
      } else if (dans_p > 0 && el == "tab") {
        texte += '\t';
      } else if (dans_p > 0 && el == "line-break") {
        texte += '\n';
      }
      verifier_taille();
    }
  }

  void verifier_taille() {
    // The first refusal is kept, and caracteres adds nothing after it, so the message names the
    // first cell that went over.
    if (texte.size() <= limites.octets_cellule || !refus.empty()) return;
    refus = raison_cellule_demesuree(classeur, feuilles.empty() ? "" : feuilles.back().nom, ligne + 1,
                                     colonne, limites.octets_cellule);
    xml.arreter(refus);
  }

  void fin(std::string_view el) {
    if (el == "table-row" && !dans_cellule) {
      // The row counter moves only when a row closes, so inside a row it holds the number of rows
      // above; ranger and verifier_taille add 1 to it. After a row repeated 5 times from the top,
      // the next one is row 6.
      ligne = std::min(ligne + rep_lignes, limites.lignes + 1);
    } else if ((el == "table-cell" || el == "covered-table-cell") && dans_cellule) {
      dans_cellule = false;
      ranger();
    } else if (dans_cellule && el == "annotation") {
      --dans_note;
    } else if (dans_cellule && dans_note == 0 && el == "p") {
      --dans_p;
    }
  }

  void caracteres(std::string_view t) {
    // Text between elements, such as indentation, is outside any paragraph and is dropped here.
    if (!dans_cellule || dans_note > 0 || dans_p == 0 || !refus.empty()) return;
    texte.append(t);
    verifier_taille();
  }

  // A repeated cell stands for as many cells, a repeated row for as many rows.
  void ranger() {
    // Empty cells are not stored, so a long repeated run of blanks costs neither time nor memory.
    if (texte.empty() || feuilles.empty()) return;
    auto& f = feuilles.back();
    for (int dl = 0; dl < rep_lignes; ++dl) {
      const int lig = ligne + 1 + dl;
      if (lig > limites.lignes) break;
      for (int dc = 0; dc < rep_colonnes; ++dc) {
        const int col = colonne + dc;
        if (col > limites.colonnes) break;
        // Each copy is charged its bytes plus the string object, before it is stored: a 10-byte
        // text repeated over 2 rows and 3 columns is counted 6 times. A short cell with large
        // repeats thus meets the limit early.
        gardes += texte.size() + sizeof(std::string);
        if (gardes > limites.octets_cellules) {
          xml.arreter("trop de texte dans le classeur");
          return;
        }
        f.ecrire(lig, col, texte);
        if (formule) f.formules.emplace_back(lig, col);
        if (nombre) f.nombres.emplace_back(lig, col);
      }
    }
  }
};

bool ClasseurOds::ouvrir(std::string octets, const std::filesystem::path& nom,
                         const LimitesClasseur& limites, std::string& erreur) {
  chemin_ = nom;
  format_ = FormatClasseur::ods;
  limites_ = limites;
  auto zip = ArchiveZip::ouvrir(std::move(octets), limites, erreur);
  if (!zip) return false;
  // Encryption shows either in the zip entries or in the manifest. It is tested before content.xml
  // is read, so that the user gets the protection message and not a parsing error.
  if (zip->entree_chiffree() || zip->contient("META-INF/manifest.xml")) {
    std::string manifeste, e;
    if (zip->entree_chiffree() ||
        (zip->lire_tout("META-INF/manifest.xml", manifeste, e) &&
         manifeste.find("encryption-data") != std::string::npos)) {
      erreur = avis::classeur_protege.francais;
      return false;
    }
  }
  if (!zip->contient("content.xml")) {
    erreur = "ce n'est pas un classeur .ods (content.xml absent)";
    return false;
  }
  LecteurXml xml;
  Parcours p(feuilles_, limites_, xml, nom.filename().string());
  xml.debut = [&](std::string_view el, const char** at) { p.debut(el, at); };
  xml.fin = [&](std::string_view el) { p.fin(el); };
  xml.texte = [&](std::string_view t) { p.caracteres(t); };
  std::string e;
  // Two error texts are in play: erreur for the archive, e for the XML. The pieces are passed as
  // not final, and the empty call that follows marks the end of the document, which lets a
  // truncated one be noticed.
  bool ok = zip->lire("content.xml", [&](std::string_view m) { return xml.lire(m, false, e); }, erreur);
  if (ok && e.empty()) ok = xml.lire({}, true, e);
  // Looked at before e because arreter was given the same text: with the "content.xml : " prefix,
  // the message would no longer begin with debut_cellule_demesuree.
  if (!p.refus.empty()) {
    erreur = p.refus;
    return false;
  }
  if (!e.empty()) {
    erreur = "content.xml : " + e;
    return false;
  }
  if (!ok) return false;
  for (const auto& f : feuilles_) noms_.push_back(f.nom);
  if (noms_.empty()) {
    erreur = "le classeur ne contient aucune feuille";
    return false;
  }
  return true;
}

}  // namespace

// Gives nullptr on failure, with the reason in erreur; a half-filled workbook is not handed out.
std::unique_ptr<Classeur> ouvrir_ods_octets(std::string octets, const std::filesystem::path& nom,
                                            std::string& erreur, const LimitesClasseur& limites) {
  auto c = std::make_unique<ClasseurOds>();
  if (!c->ouvrir(std::move(octets), nom, limites, erreur)) return nullptr;
  return c;
}

}  // namespace ionaris
