// The .xlsx reader: the workbook part lists the sheets, the shared strings and
// the styles are read once, each sheet is streamed cell by cell.

#include <charconv>
#include <cstring>
#include <map>

#include "core/fichiers/classeur.h"
#include "core/fichiers/classeur_lecture.h"
#include "core/fichiers/classeur_nombres.h"
#include "core/fichiers/classeur_xml.h"
#include "core/fichiers/classeur_zip.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

// One entry of a relations part. cible is already resolved to a name inside the archive; genre
// stays empty when the Type attribute is missing.
struct Relation {
  std::string cible;
  std::string genre;
};

bool finit_par(std::string_view s, std::string_view fin) {
  return s.size() >= fin.size() && s.substr(s.size() - fin.size()) == fin;
}

// "xl/" + "worksheets/sheet1.xml", "../x", "/xl/x": a part name inside the archive.
std::string resoudre(const std::string& dossier, const std::string& cible) {
  // A leading slash means the root of the archive, so the folder is left out.
  std::string brut = (!cible.empty() && cible[0] == '/') ? cible.substr(1) : dossier + cible;
  std::vector<std::string> morceaux;
  size_t i = 0;
  // Empty pieces and "." vanish, and ".." removes the piece before it: "xl/_rels/../" gives "xl",
  // without a slash at the end. A ".." at the root is ignored.
  while (i <= brut.size()) {
    size_t j = brut.find('/', i);
    if (j == std::string::npos) j = brut.size();
    std::string m = brut.substr(i, j - i);
    if (m == "..") {
      if (!morceaux.empty()) morceaux.pop_back();
    } else if (!m.empty() && m != ".") {
      morceaux.push_back(m);
    }
    i = j + 1;
  }
  std::string r;
  for (const auto& m : morceaux) r += (r.empty() ? "" : "/") + m;
  return r;
}

std::string dossier_de(const std::string& partie) {
  const size_t p = partie.rfind('/');
  return p == std::string::npos ? std::string() : partie.substr(0, p + 1);
}

bool analyser_partie(ArchiveZip& zip, const std::string& nom, LecteurXml& xml, std::string& erreur) {
  // The parser's message has its own string because zip.lire returns true when the callback merely
  // asks to stop: a non-empty e is what reveals a failed parse.
  std::string e;
  bool ok = zip.lire(nom, [&](std::string_view m) { return xml.lire(m, false, e); }, erreur);
  // This last call, without data, tells expat that the document is over; otherwise a part cut in
  // the middle of an element would pass for complete.
  if (ok && e.empty()) ok = xml.lire({}, true, e);
  if (!e.empty()) {
    erreur = nom + " : " + e;
    return false;
  }
  return ok;
}

std::map<std::string, Relation> lire_relations(ArchiveZip& zip, const std::string& nom,
                                               std::string& erreur) {
  std::map<std::string, Relation> r;
  // A missing relations part gives an empty map and leaves erreur alone, so the caller goes on
  // with its defaults.
  if (!zip.contient(nom)) return r;
  LecteurXml xml;
  // Targets are relative to the folder above _rels: "xl/_rels/workbook.xml.rels" gives "xl" here,
  // and "_rels/.rels" gives the empty root.
  const std::string dossier = resoudre(dossier_de(nom), "../");
  xml.debut = [&](std::string_view el, const char** at) {
    if (el != "Relationship") return;
    const char* id = LecteurXml::attribut(at, "Id");
    const char* cible = LecteurXml::attribut(at, "Target");
    const char* genre = LecteurXml::attribut(at, "Type");
    if (id && cible)
      r[id] = {resoudre(dossier.empty() ? "" : dossier + "/", cible), genre ? genre : ""};
  };
  analyser_partie(zip, nom, xml, erreur);
  return r;
}

// Excel writes control characters as _xHHHH_.
std::string decoder_echappements(std::string s) {
  if (s.find("_x") == std::string::npos) return s;
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // The closing underscore is six places after the opening one, so i + 6 must be a valid index.
    // In "_x000D_" the digits at 2 to 5 give 13.
    if (s[i] == '_' && i + 6 < s.size() + 0 && s[i + 1] == 'x' && s[i + 6] == '_') {
      unsigned v = 0;
      auto [p, ec] = std::from_chars(s.data() + i + 2, s.data() + i + 6, v, 16);
      // All four characters must be digits: "00G1" stops the conversion early and is copied as
      // plain text.
      if (ec == std::errc() && p == s.data() + i + 6) {
        ajouter_utf8(r, v);
        // With the ++i of the loop this passes the seven characters. The result is not scanned
        // again, so "_x005F_x000D_" becomes the literal text "_x000D_".
        i += 6;
        continue;
      }
    }
    r += s[i];
  }
  return r;
}

// ouvrir collects the sheet names and the part that holds each sheet; the shared strings and
// styles wait for the first charger_feuille and then serve the later ones. zip_ stays open as long
// as the object, because sheets are streamed from it on demand.
class ClasseurXlsx : public Classeur {
 public:
  bool ouvrir(std::string octets, const std::filesystem::path& nom, const LimitesClasseur& limites,
              std::string& erreur);

 protected:
  bool charger_feuille(int index, FeuilleCellules& feuille, std::string& erreur) override;

 private:
  bool lire_chaines(std::string& erreur);
  bool lire_styles(std::string& erreur);
  bool chaine_demesuree(const std::string& indice) const;
  std::string texte_cellule(const std::string& genre, const std::string& valeur,
                            const std::string& en_ligne, bool formule, int style, bool& illisible) const;

  std::unique_ptr<ArchiveZip> zip_;
  // Same index as noms_. An empty name marks a sheet whose relation was not found, which
  // charger_feuille reports.
  std::vector<std::string> parties_;  // per sheet
  std::string partie_chaines_, partie_styles_;
  bool chaines_lues_ = false;
  std::vector<std::string> chaines_;
  std::vector<bool> chaines_demesurees_;  // over the limit of one cell: not kept
  std::vector<FormatAffichage> styles_;
  bool base_1904_ = false;
  // Size of the shared strings, counted against octets_cellules along with the text of the sheet
  // being loaded.
  std::uint64_t octets_gardes_ = 0;
};

bool ClasseurXlsx::ouvrir(std::string octets, const std::filesystem::path& nom,
                          const LimitesClasseur& limites, std::string& erreur) {
  chemin_ = nom;
  format_ = FormatClasseur::xlsx;
  limites_ = limites;
  zip_ = ArchiveZip::ouvrir(std::move(octets), limites, erreur);
  if (!zip_) return false;
  if (zip_->entree_chiffree()) {
    erreur = avis::classeur_protege.francais;
    return false;
  }
  std::string partie_classeur = "xl/workbook.xml";
  // Types are compared by their ending, since what precedes it differs between the transitional
  // and strict forms of the format.
  for (const auto& [id, rel] : lire_relations(*zip_, "_rels/.rels", erreur))
    if (finit_par(rel.genre, "/officeDocument")) partie_classeur = rel.cible;
  if (!zip_->contient(partie_classeur)) {
    erreur = "ce n'est pas un classeur .xlsx (partie " + partie_classeur + " absente)";
    return false;
  }
  const std::string dossier = dossier_de(partie_classeur);
  const std::string nom_rels = dossier + "_rels/" + partie_classeur.substr(dossier.size()) + ".rels";
  const auto relations = lire_relations(*zip_, nom_rels, erreur);
  for (const auto& [id, rel] : relations) {
    if (finit_par(rel.genre, "/sharedStrings")) partie_chaines_ = rel.cible;
    if (finit_par(rel.genre, "/styles")) partie_styles_ = rel.cible;
  }
  LecteurXml xml;
  xml.debut = [&](std::string_view el, const char** at) {
    if (el == "workbookPr") {
      const char* d = LecteurXml::attribut(at, "date1904");
      base_1904_ = d && (std::strcmp(d, "1") == 0 || std::strcmp(d, "true") == 0);
    } else if (el == "sheet") {
      const char* n = LecteurXml::attribut(at, "name");
      // Local names are compared, so "id" finds the namespaced r:id and not the separate sheetId.
      const char* id = LecteurXml::attribut(at, "id");
      // Both vectors grow together, even when the name or the relation is missing: an index into
      // noms_ must find its part in parties_.
      noms_.push_back(n ? n : "");
      auto it = id ? relations.find(id) : relations.end();
      parties_.push_back(it != relations.end() ? it->second.cible : std::string());
      if (noms_.size() > 10000) xml.arreter("trop de feuilles");
    }
  };
  if (!analyser_partie(*zip_, partie_classeur, xml, erreur)) return false;
  if (noms_.empty()) {
    erreur = "le classeur ne contient aucune feuille";
    return false;
  }
  return true;
}

bool ClasseurXlsx::lire_chaines(std::string& erreur) {
  // A workbook may have no shared strings, so a missing part is a success with an empty table.
  if (partie_chaines_.empty() || !zip_->contient(partie_chaines_)) return true;
  LecteurXml xml;
  std::string courante;
  // A rich string is spread over several t elements, joined in courante. Text under rPh is a
  // pronunciation guide and would otherwise mix with the visible text.
  int dans_t = 0, dans_phonetique = 0;
  bool dans_si = false, demesuree = false;
  xml.debut = [&](std::string_view el, const char**) {
    if (el == "si") {
      dans_si = true;
      demesuree = false;
      courante.clear();
    } else if (el == "rPh") {
      ++dans_phonetique;
    } else if (el == "t" && dans_si) {
      ++dans_t;
    }
  };
  xml.fin = [&](std::string_view el) {
    if (el == "si") {
      dans_si = false;
      // Adding sizeof(std::string) gives even an empty entry a cost, so a huge number of them
      // still reaches the limit.
      octets_gardes_ += courante.size() + sizeof(std::string);
      if (octets_gardes_ > limites_.octets_cellules) xml.arreter("trop de texte dans le classeur");
      // An oversized string still takes a slot, empty and flagged in the parallel vector: cells
      // refer to strings by position, and skipping one would shift those after it.
      chaines_.push_back(decoder_echappements(std::move(courante)));
      chaines_demesurees_.push_back(demesuree);
      courante.clear();
    } else if (el == "rPh") {
      --dans_phonetique;
    } else if (el == "t" && dans_t > 0) {
      --dans_t;
    }
  };
  xml.texte = [&](std::string_view t) {
    if (dans_t > 0 && dans_phonetique == 0 && !demesuree) {
      courante.append(t);
      // Refused by the first cell that shows it, where its place is known.
      if (courante.size() > limites_.octets_cellule) {
        demesuree = true;
        std::string().swap(courante);
      }
    }
  };
  return analyser_partie(*zip_, partie_chaines_, xml, erreur);
}

bool ClasseurXlsx::lire_styles(std::string& erreur) {
  if (partie_styles_.empty() || !zip_->contient(partie_styles_)) return true;
  LecteurXml xml;
  // Custom codes by numFmtId. The format puts them ahead of cellXfs, so they are known when the xf
  // elements arrive; an id not found here goes to classer_format with an empty code.
  std::map<int, std::string> codes;
  // xf also occurs under cellStyleXfs; counting those would shift the positions that the s
  // attribute of a cell refers to.
  bool dans_xfs = false;
  xml.debut = [&](std::string_view el, const char** at) {
    if (el == "numFmt") {
      const char* id = LecteurXml::attribut(at, "numFmtId");
      const char* code = LecteurXml::attribut(at, "formatCode");
      if (id && code) codes[std::atoi(id)] = code;
    } else if (el == "cellXfs") {
      dans_xfs = true;
    } else if (el == "xf" && dans_xfs) {
      const char* id = LecteurXml::attribut(at, "numFmtId");
      const int n = id ? std::atoi(id) : 0;
      auto it = codes.find(n);
      styles_.push_back(classer_format(n, it != codes.end() ? it->second : std::string()));
      if (styles_.size() > 100000) xml.arreter("trop de styles");
    }
  };
  xml.fin = [&](std::string_view el) {
    if (el == "cellXfs") dans_xfs = false;
  };
  return analyser_partie(*zip_, partie_styles_, xml, erreur);
}

// Lets charger_feuille refuse the cell before texte_cellule returns the empty slot. A bad or
// out-of-range index answers false here and is marked unreadable by texte_cellule.
bool ClasseurXlsx::chaine_demesuree(const std::string& indice) const {
  size_t i = 0;
  auto [p, ec] = std::from_chars(indice.data(), indice.data() + indice.size(), i);
  return ec == std::errc() && p == indice.data() + indice.size() && i < chaines_demesurees_.size() &&
         chaines_demesurees_[i];
}

std::string ClasseurXlsx::texte_cellule(const std::string& genre, const std::string& valeur,
                                        const std::string& en_ligne, bool formule, int style,
                                        bool& illisible) const {
  illisible = false;
  if (genre == "inlineStr") return decoder_echappements(en_ligne);
  if (genre == "s") {
    size_t i = 0;
    auto [p, ec] = std::from_chars(valeur.data(), valeur.data() + valeur.size(), i);
    // The whole value has to be an index: "12x", an empty value or a number past the table makes
    // the cell unreadable.
    if (ec != std::errc() || p != valeur.data() + valeur.size() || i >= chaines_.size()) {
      illisible = true;
      return cellule_illisible;
    }
    return chaines_[i];
  }
  if (genre == "str" || genre == "e") return decoder_echappements(valeur);
  if (genre == "b") return valeur == "1" || valeur == "true" ? "VRAI" : "FAUX";
  if (genre == "d") return texte_date_iso(valeur);
  if (valeur.empty()) {
    // A formula whose result was never saved: only a spreadsheet could compute it.
    if (formule) {
      illisible = true;
      return cellule_illisible;
    }
    return {};
  }
  double x = 0;
  if (!lire_double(valeur, x)) {
    illisible = true;
    return cellule_illisible;
  }
  // A cell without an s attribute comes with -1 and, like an index past styles_, gets the default
  // format.
  const FormatAffichage f = (style >= 0 && style < static_cast<int>(styles_.size()))
                                ? styles_[static_cast<size_t>(style)]
                                : FormatAffichage{};
  return texte_affiche(x, f, base_1904_);
}

// index has to be one of the sheets listed by ouvrir, as it goes straight into parties_ and noms_.
bool ClasseurXlsx::charger_feuille(int index, FeuilleCellules& feuille, std::string& erreur) {
  if (!chaines_lues_) {
    if (!lire_chaines(erreur) || !lire_styles(erreur)) return false;
    chaines_lues_ = true;
  }
  const std::string& partie = parties_[static_cast<size_t>(index)];
  if (partie.empty() || !zip_->contient(partie)) {
    erreur = "la feuille <" + noms_[static_cast<size_t>(index)] + "> est absente du classeur";
    return false;
  }
  LecteurXml xml;
  int ligne = 0, colonne = 0, style = -1;
  std::string genre, valeur, en_ligne;
  bool dans_v = false, dans_is = false, formule = false;
  int dans_t = 0, dans_phonetique = 0;
  std::uint64_t gardes = 0;
  // Kept apart from erreur because analyser_partie puts the part name before the parser's message;
  // the bare reason replaces it at the end.
  std::string refus;
  auto refuser = [&] {
    refus = raison_cellule_demesuree(chemin_.filename().string(), feuille.nom, ligne, colonne,
                                     limites_.octets_cellule);
    xml.arreter(refus);
  };
  xml.debut = [&](std::string_view el, const char** at) {
    if (el == "row") {
      const char* r = LecteurXml::attribut(at, "r");
      // Rows and cells may omit their position and then follow the previous one: a first row
      // without r is row 1, and a cell without r after "B5" lands in column 3.
      ligne = r ? std::atoi(r) : ligne + 1;
      colonne = 0;
    } else if (el == "c") {
      const char* r = LecteurXml::attribut(at, "r");
      int lig = 0, col = 0;
      if (r && lire_reference(r, lig, col)) {
        colonne = col;
        if (lig > 0) ligne = lig;
      } else {
        ++colonne;
      }
      const char* s = LecteurXml::attribut(at, "s");
      style = s ? std::atoi(s) : -1;
      const char* t = LecteurXml::attribut(at, "t");
      genre = t ? t : "";
      // Without this reset a cell with no value of its own would show that of the cell before.
      valeur.clear();
      en_ligne.clear();
      formule = false;
    } else if (el == "v") {
      dans_v = true;
    } else if (el == "f") {
      formule = true;
    } else if (el == "is") {
      dans_is = true;
    } else if (el == "rPh") {
      ++dans_phonetique;
    } else if (el == "t" && dans_is) {
      ++dans_t;
    }
  };
  xml.fin = [&](std::string_view el) {
    if (el == "v") {
      dans_v = false;
    } else if (el == "is") {
      dans_is = false;
    } else if (el == "rPh") {
      --dans_phonetique;
    } else if (el == "t" && dans_t > 0) {
      --dans_t;
    } else if (el == "c") {
      // A cell is handled at its end, once its value, formula and inline text are in. One outside
      // the grid limits is dropped without an error.
      if (ligne < 1 || ligne > limites_.lignes || colonne < 1 || colonne > limites_.colonnes) return;
      if (genre == "s" && chaine_demesuree(valeur)) {
        refuser();
        return;
      }
      bool illisible = false;
      std::string t = texte_cellule(genre, valeur, en_ligne, formule, style, illisible);
      if (illisible) feuille.illisibles.emplace_back(ligne, colonne);
      if (formule) feuille.formules.emplace_back(ligne, colonne);
      // An absent t means a number, just as "n" does.
      if (!illisible && (genre.empty() || genre == "n") && !valeur.empty()) feuille.nombres.emplace_back(ligne, colonne);
      if (t.empty()) return;
      gardes += t.size() + sizeof(std::string);
      // gardes restarts at 0 for each sheet, while the shared strings weigh on every one.
      if (gardes + octets_gardes_ > limites_.octets_cellules) {
        xml.arreter("trop de texte dans la feuille");
        return;
      }
      feuille.ecrire(ligne, colonne, std::move(t));
    }
  };
  xml.texte = [&](std::string_view t) {
    std::string* cible = dans_v ? &valeur : (dans_t > 0 && dans_phonetique == 0) ? &en_ligne : nullptr;
    // After a stop, further text is ignored: a second refuser could overwrite the place already
    // recorded in refus.
    if (!cible || xml.arrete()) return;
    // expat may deliver one value in several pieces, hence the append and a check after each.
    cible->append(t);
    if (cible->size() > limites_.octets_cellule) refuser();
  };
  const bool ok = analyser_partie(*zip_, partie, xml, erreur);
  if (!refus.empty()) erreur = refus;
  return ok && refus.empty();
}

}  // namespace

// The bytes move down into the archive, which keeps them as long as the workbook lives. A failure
// gives null, with the reason in erreur.
std::unique_ptr<Classeur> ouvrir_xlsx_octets(std::string octets, const std::filesystem::path& nom,
                                             std::string& erreur, const LimitesClasseur& limites) {
  auto c = std::make_unique<ClasseurXlsx>();
  if (!c->ouvrir(std::move(octets), nom, limites, erreur)) return nullptr;
  return c;
}

}  // namespace ionaris
