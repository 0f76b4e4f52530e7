#include "core/fichiers/classeur.h"

#include <fstream>
#include <system_error>

#include "core/Environnement.h"
#include "core/base/lecture_bornee.h"
#include "core/fichiers/classeur_conversion.h"
#include "core/fichiers/classeur_lecture.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {
// Returned by reference for absent cells and names, so it must live as long as the program.
const std::string vide;
}

// Rows may differ in length, so the column is checked against its own row; whatever lies outside
// reads as empty.
const std::string& FeuilleCellules::cellule(int lig, int col) const {
  if (lig < 1 || col < 1 || lig > static_cast<int>(lignes.size())) return vide;
  const auto& l = lignes[static_cast<size_t>(lig - 1)];
  if (col > static_cast<int>(l.size())) return vide;
  return l[static_cast<size_t>(col - 1)];
}

void FeuilleCellules::ecrire(int lig, int col, std::string texte) {
  if (lig < 1 || col < 1) return;
  if (lig > static_cast<int>(lignes.size())) {
    // Writing an empty text outside the stored cells changes nothing, so it does not enlarge the
    // sheet or move its last row.
    if (texte.empty()) return;
    lignes.resize(static_cast<size_t>(lig));
  }
  auto& l = lignes[static_cast<size_t>(lig - 1)];
  if (col > static_cast<int>(l.size())) {
    if (texte.empty()) return;
    l.resize(static_cast<size_t>(col));
  }
  l[static_cast<size_t>(col - 1)] = std::move(texte);
}

bool FeuilleCellules::est_formule(int lig, int col) const {
  for (const auto& [l, c] : formules)
    if (l == lig && c == col) return true;
  return false;
}

bool Classeur::choisir_feuille(int n, std::string* erreur) {
  if (n < 1 || n > nb_feuilles()) {
    if (erreur) *erreur = "la feuille n°" + std::to_string(n) + " n'existe pas";
    return false;
  }
  // The current sheet is not loaded again, which keeps the cells written since. Choosing another
  // sheet and coming back does reload it.
  if (courante_ && choisie_ == n) return true;
  // Loaded into a new object, so that a failure leaves the previous sheet and its number in place.
  auto f = std::make_unique<FeuilleCellules>();
  f->nom = noms_[static_cast<size_t>(n - 1)];
  std::string e;
  if (!charger_feuille(n - 1, *f, e)) {
    if (erreur) *erreur = e;
    return false;
  }
  courante_ = std::move(f);
  choisie_ = n;
  return true;
}

bool ClasseurEnMemoire::charger_feuille(int index, FeuilleCellules& feuille, std::string& erreur) {
  if (index < 0 || index >= static_cast<int>(feuilles_.size())) {
    erreur = "feuille absente";
    return false;
  }
  // A copy: ecrire_cellule changes the current sheet, never the one kept in `feuilles_`.
  feuille = feuilles_[static_cast<size_t>(index)];
  return true;
}

const std::string& Classeur::nom_feuille_choisie() const { return courante_ ? courante_->nom : vide; }

std::string Classeur::lire_cellule(int lig, int col) const {
  if (!courante_) return cellule_illisible;
  return courante_->cellule(lig, col);
}

void Classeur::ecrire_cellule(int lig, int col, std::string texte) {
  if (courante_) courante_->ecrire(lig, col, std::move(texte));
}

int Classeur::derniere_ligne() const { return courante_ ? courante_->derniere_ligne() : 0; }

void Classeur::fermer() {
  courante_.reset();
  choisie_ = 0;
}

// The content decides first; the name serves only for a ZIP file that does not declare its type.
FormatClasseur reconnaitre_format(std::string_view o, const std::filesystem::path& nom) {
  static constexpr std::string_view ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  if (o.substr(0, 8) == ole) return FormatClasseur::xls;
  // Both .xlsx and .ods are ZIP files. The first entry's fixed header takes 30 bytes, then comes
  // its name, "mimetype" (8 bytes), so the stored type starts at 38 and its 46 characters are
  // searched.
  if (o.substr(0, 4) == std::string_view("PK\x03\x04", 4)) {
    // An OpenDocument file stores its mime type first, uncompressed.
    if (o.size() > 38 && o.substr(30, 8) == "mimetype" &&
        o.substr(38, 46).find("opendocument.spreadsheet") != std::string_view::npos)
      return FormatClasseur::ods;
    std::string ext = nom.extension().string();
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".ods" || ext == ".ots") return FormatClasseur::ods;
    return FormatClasseur::xlsx;
  }
  return FormatClasseur::inconnu;
}

namespace {

bool lire_octets_fichier(const std::filesystem::path& chemin, std::uint64_t plafond,
                         std::string& octets, std::string& erreur) {
  return lire_fichier_borne(chemin, plafond, octets, erreur);
}

// An encrypted .xlsx is an OLE container holding an "EncryptedPackage" stream.
bool ole_chiffre(std::string_view octets) {
  // Stream names in an OLE container are UTF-16, so each letter is followed by a zero byte: 16
  // letters make 32 bytes to search for. The text is built once, on the first call.
  static const std::string nom = [] {
    std::string r;
    for (char c : std::string("EncryptedPackage")) {
      r += c;
      r += '\0';
    }
    return r;
  }();
  return octets.find(nom) != std::string_view::npos;
}

std::string message_ouverture(const std::filesystem::path& chemin, const std::string& raison) {
  return remplir(avis::classeur_illisible.francais, {chemin.string(), raison});
}

}  // namespace

std::unique_ptr<Classeur> ouvrir_fichier_classeur(const std::filesystem::path& chemin,
                                                  const Environnement* env, std::string& erreur,
                                                  const LimitesClasseur& limites) {
  std::string octets, raison;
  if (!lire_octets_fichier(chemin, limites.octets_fichier, octets, raison)) {
    erreur = message_ouverture(chemin, raison);
    return nullptr;
  }
  const FormatClasseur format = reconnaitre_format(octets, chemin);
  std::unique_ptr<Classeur> c;
  switch (format) {
    case FormatClasseur::inconnu:
      // An empty file also comes out as `inconnu`, and gets its own reason here.
      erreur = message_ouverture(chemin, octets.empty() ? "fichier vide"
                                                        : "ce n'est pas un classeur (.xlsx, .xls, .ods)");
      return nullptr;
    case FormatClasseur::xlsx: c = ouvrir_xlsx_octets(std::move(octets), chemin, raison, limites); break;
    case FormatClasseur::ods: c = ouvrir_ods_octets(std::move(octets), chemin, raison, limites); break;
    case FormatClasseur::xls:
      // Tested while the bytes are still held, since an encrypted .xlsx has the same signature as
      // an .xls.
      if (ole_chiffre(octets)) {
        erreur = message_ouverture(chemin, std::string(avis::classeur_protege.francais));
        return nullptr;
      }
      // The .xls reader opens the file by its path, so the bytes are no longer needed.
      octets.clear();
      c = ouvrir_xls_fichier(chemin, raison, limites);
      // Conversion is tried only for other failures: a protected workbook or a reason that begins
      // with debut_cellule_demesuree is final.
      if (!c && raison.find(avis::classeur_protege.francais) == std::string::npos &&
          raison.rfind(debut_cellule_demesuree, 0) != 0) {
        // What FreeXL cannot read, the office suite may convert.
        std::string raison_conversion;
        c = ouvrir_par_conversion(chemin, env, limites, raison_conversion);
        // Both reasons are kept, so the user sees why the direct read and the conversion failed.
        if (!c) raison += "\n" + raison_conversion;
      }
      break;
  }
  if (!c) {
    erreur = message_ouverture(chemin, raison);
    return nullptr;
  }
  return c;
}

}  // namespace ionaris
