// The .xls reader (BIFF, through FreeXL).

#include <freexl.h>

#include <algorithm>
#include <fstream>

#include "core/fichiers/classeur.h"
#include "core/fichiers/classeur_biff.h"
#include "core/fichiers/classeur_lecture.h"
#include "core/fichiers/classeur_nombres.h"

namespace ionaris {

namespace {

std::string raison_freexl(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND: return "fichier introuvable ou illisible";
    case FREEXL_INSUFFICIENT_MEMORY: return "mémoire insuffisante";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE: return "en-tête du classeur endommagé";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "le fichier ne contient pas de classeur Excel";
    case FREEXL_CRAFTED_FILE: return "fichier gravement endommagé";
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER: return "jeu de caractères non pris en charge";
    default: return "classeur endommagé ou tronqué (code " + std::to_string(code) + ")";
  }
}

class ClasseurXls : public Classeur {
 public:
  ~ClasseurXls() override {
    if (poignee_) freexl_close(poignee_);
  }

  bool ouvrir(const std::filesystem::path& chemin, const LimitesClasseur& limites, std::string& erreur) {
    chemin_ = chemin;
    format_ = FormatClasseur::xls;
    limites_ = limites;
    const int r = freexl_open(chemin.c_str(), &poignee_);
    if (r != FREEXL_OK) {
      if (poignee_) freexl_close(poignee_);
      poignee_ = nullptr;
      erreur = raison_freexl(r);
      return false;
    }
    unsigned int info = 0;
    if (freexl_get_info(poignee_, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
      erreur = "le classeur est protégé par un mot de passe";
      return false;
    }
    unsigned int nb = 0;
    if (freexl_get_info(poignee_, FREEXL_BIFF_SHEET_COUNT, &nb) != FREEXL_OK || nb == 0) {
      erreur = "le classeur ne contient aucune feuille";
      return false;
    }
    for (unsigned i = 0; i < nb && i < 65535; ++i) {
      const char* nom = nullptr;
      if (freexl_get_worksheet_name(poignee_, static_cast<unsigned short>(i), &nom) != FREEXL_OK) {
        erreur = "nom de feuille illisible";
        return false;
      }
      noms_.push_back(nom ? nom : "");
    }
    return true;
  }

 protected:
  bool charger_feuille(int index, FeuilleCellules& feuille, std::string& erreur) override {
    int r = freexl_select_active_worksheet(poignee_, static_cast<unsigned short>(index));
    unsigned int lignes = 0;
    unsigned short colonnes = 0;
    if (r == FREEXL_OK) r = freexl_worksheet_dimensions(poignee_, &lignes, &colonnes);
    if (r != FREEXL_OK) {
      erreur = raison_freexl(r);
      return false;
    }
    const unsigned nl = std::min<unsigned>(lignes, static_cast<unsigned>(limites_.lignes));
    const unsigned nc = std::min<unsigned>(colonnes, static_cast<unsigned>(limites_.colonnes));
    std::uint64_t gardes = 0;
    for (unsigned l = 0; l < nl; ++l) {
      for (unsigned c = 0; c < nc; ++c) {
        FreeXL_CellValue v;
        const int rc = freexl_get_cell_value(poignee_, l, static_cast<unsigned short>(c), &v);
        std::string t;
        if (rc != FREEXL_OK) {
          t = cellule_illisible;
          feuille.illisibles.emplace_back(static_cast<int>(l + 1), static_cast<int>(c + 1));
        } else {
          t = texte(v);
          if (v.type == FREEXL_CELL_INT || v.type == FREEXL_CELL_DOUBLE)
            feuille.nombres.emplace_back(static_cast<int>(l + 1), static_cast<int>(c + 1));
        }
        if (t.empty()) continue;
        gardes += t.size() + sizeof(std::string);
        if (gardes > limites_.octets_cellules) {
          erreur = "trop de texte dans la feuille";
          return false;
        }
        feuille.ecrire(static_cast<int>(l + 1), static_cast<int>(c + 1), std::move(t));
      }
    }
    ajouter_formules(index, feuille);
    return true;
  }

 private:
  // FreeXL leaves formula cells empty: their saved results come from the stream.
  void ajouter_formules(int index, FeuilleCellules& feuille) {
    if (!formules_lues_) {
      formules_lues_ = true;
      std::string octets, e;
      std::error_code ec;
      const auto taille = std::filesystem::file_size(chemin_, ec);
      if (ec || taille > limites_.octets_fichier) return;
      std::ifstream f(chemin_, std::ios::binary);
      octets.resize(static_cast<size_t>(taille));
      if (!f.read(octets.data(), static_cast<std::streamsize>(taille))) return;
      formules_ = lire_formules_biff(octets);
    }
    if (index < 0 || index >= static_cast<int>(formules_.size())) return;
    for (const auto& fo : formules_[static_cast<size_t>(index)]) {
      if (fo.ligne > limites_.lignes || fo.colonne > limites_.colonnes) continue;
      feuille.formules.emplace_back(fo.ligne, fo.colonne);
      if (fo.nombre) feuille.nombres.emplace_back(fo.ligne, fo.colonne);
      if (feuille.cellule(fo.ligne, fo.colonne).empty()) feuille.ecrire(fo.ligne, fo.colonne, fo.texte);
    }
  }

  std::string texte(const FreeXL_CellValue& v) const {
    switch (v.type) {
      case FREEXL_CELL_INT: return std::to_string(v.value.int_value);
      case FREEXL_CELL_DOUBLE: return texte_general(v.value.double_value);
      case FREEXL_CELL_TEXT:
      case FREEXL_CELL_SST_TEXT: return v.value.text_value ? v.value.text_value : "";
      case FREEXL_CELL_DATE:
      case FREEXL_CELL_DATETIME:
      case FREEXL_CELL_TIME: return v.value.text_value ? texte_date_iso(v.value.text_value) : "";
      default: return {};
    }
  }

  const void* poignee_ = nullptr;
  bool formules_lues_ = false;
  std::vector<std::vector<FormuleBiff>> formules_;
};

}  // namespace

std::unique_ptr<Classeur> ouvrir_xls_fichier(const std::filesystem::path& chemin, std::string& erreur,
                                             const LimitesClasseur& limites) {
  auto c = std::make_unique<ClasseurXls>();
  if (!c->ouvrir(chemin, limites, erreur)) return nullptr;
  return c;
}

}  // namespace ionaris
