/*
 * Unpacks the compound file container of a .xls workbook into one contiguous workbook stream, then
 * walks its records, each a type and a size of 2 bytes followed by the data. verifier_xls makes
 * one pass to judge the structure and answers with an error text or an empty string, while
 * lire_formules_biff collects the sheet offsets from the globals and then reads the stored formula
 * results of each sheet. Both look for a stream named Workbook, then for Book. Following a sector
 * chain needs the allocation table, so lire_flux loads it before anything else. The two entry
 * points share no state and can be called in either order.
 */
#include "core/fichiers/classeur_biff.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

#include "core/fichiers/classeur_lecture.h"
#include "core/fichiers/classeur_nombres.h"

namespace ionaris {

namespace {

// Sector numbers from this value up are markers, end of chain (0xFFFFFFFE) or free sector
// (0xFFFFFFFF), so the single test s < fin_chaine covers both. Lower numbers still need their
// bounds checked.
constexpr std::uint32_t fin_chaine = 0xFFFFFFFE;

// Little-endian read: the bytes 09 08 give 0x0809. Past the end the result is 0, not an error, so
// a caller that must tell a missing field from a zero one has to check the size itself. The casts
// keep bytes from 0x80 up from being sign-extended.
std::uint16_t u16(std::string_view o, size_t p) {
  if (p + 2 > o.size()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(o[p]) | (static_cast<unsigned char>(o[p + 1]) << 8));
}
std::uint32_t u32(std::string_view o, size_t p) {
  if (p + 4 > o.size()) return 0;
  return static_cast<std::uint32_t>(u16(o, p)) | (static_cast<std::uint32_t>(u16(o, p + 2)) << 16);
}

// The compound file: sectors, allocation tables and the directory.
class Composite {
 public:
  explicit Composite(std::string_view o) : o_(o) {}

  // Loads the allocation table, reads the directory, then copies the named stream into `flux`.
  // lire_fat appends to fat_ without clearing it, so an object serves for one call; callers build
  // a new Composite to try a second name.
  bool lire_flux(const std::string& nom_cherche, std::string& flux) {
    if (o_.size() < 512) return false;
    // Sizes are stored as powers of two: a shift of 9 gives 512-byte sectors, 12 gives 4096. The
    // lower limit of 7 keeps a sector at 128 bytes or more, so the later secteur_ - 4 and secteur_
    // / 4 stay meaningful.
    const unsigned decalage = u16(o_, 30), mini_decalage = u16(o_, 32);
    if (decalage < 7 || decalage > 16 || mini_decalage > decalage) return false;
    secteur_ = size_t{1} << decalage;
    mini_ = size_t{1} << mini_decalage;
    if (!lire_fat()) return false;
    std::string repertoire;
    if (!chaine(fat_, u32(o_, 48), repertoire)) return false;
    std::string racine;
    bool racine_lue = false;
    for (size_t e = 0; e + 128 <= repertoire.size(); e += 128) {
      const std::string_view d(repertoire.data() + e, 128);
      const unsigned longueur = u16(d, 64);
      std::string nom;
      // Names are UTF-16 with a length in bytes. Zero units are dropped, which removes the
      // terminator, and the low 7 bits suffice to compare with the ASCII names asked for. The
      // bound of 62 allows 31 characters, keeping the read inside the name field.
      for (unsigned i = 0; i + 2 <= longueur && i < 62; i += 2)
        if (u16(d, i)) nom += static_cast<char>(u16(d, i) & 0x7F);
      const unsigned genre = static_cast<unsigned char>(d[66]);
      const std::uint32_t debut = u32(d, 116), taille = u32(d, 120);
      // The root entry's chain holds the mini stream, in which small streams are stored. It is
      // used as soon as the wanted stream is met, so the root has to come earlier in the
      // directory, where the format puts it first.
      if (genre == 5 && !racine_lue) {
        racine_lue = true;
        // A broken root chain is not fatal here: a large stream does not need it, and a small one
        // with at least one mini sector will fail in chaine_mini.
        if (!chaine(fat_, debut, racine)) racine.clear();
      }
      if (genre == 2 && nom == nom_cherche) {
        // Below the cutoff given in the header, `debut` is a mini sector number, followed through
        // the mini table inside `racine`; otherwise it is an ordinary sector number. Mixing the
        // two would read unrelated data.
        if (taille < u32(o_, 56)) {
          std::vector<std::uint32_t> minifat;
          std::string octets_minifat;
          if (!chaine(fat_, u32(o_, 60), octets_minifat)) return false;
          for (size_t i = 0; i + 4 <= octets_minifat.size(); i += 4) minifat.push_back(u32(octets_minifat, i));
          if (!chaine_mini(minifat, racine, debut, flux)) return false;
        } else if (!chaine(fat_, debut, flux)) {
          return false;
        }
        // Chains yield whole sectors: a stream of 5000 bytes in 512-byte sectors arrives as 5120
        // bytes, and the last 120 are cut here.
        if (flux.size() > taille) flux.resize(taille);
        return true;
      }
    }
    return false;
  }

 private:
  bool lire_fat() {
    std::vector<std::uint32_t> secteurs_fat;
    // The header has room for 109 table sector numbers; the first marker ends the list.
    for (size_t i = 0; i < 109; ++i) {
      const std::uint32_t s = u32(o_, 76 + 4 * i);
      if (s >= fin_chaine) break;
      secteurs_fat.push_back(s);
    }
    std::uint32_t difat = u32(o_, 68);
    // Further table sector numbers sit in a linked list of sectors whose last 4 bytes give the
    // next one. With 512-byte sectors that leaves 127 numbers in each, hence i + 1 in the inner
    // loop. The count of turns ends a list that loops.
    for (size_t tours = 0; difat < fin_chaine && tours < nb_secteurs(); ++tours) {
      const size_t p = position(difat);
      if (p + secteur_ > o_.size()) return false;
      for (size_t i = 0; i + 1 < secteur_ / 4; ++i) {
        const std::uint32_t s = u32(o_, p + 4 * i);
        if (s < fin_chaine) secteurs_fat.push_back(s);
      }
      difat = u32(o_, p + secteur_ - 4);
    }
    // More table sectors than the file can hold means repeated numbers. Refusing them before the
    // copy bounds the size of fat_ by the size of the file.
    if (secteurs_fat.size() > nb_secteurs()) return false;
    for (std::uint32_t s : secteurs_fat) {
      const size_t p = position(s);
      if (p + secteur_ > o_.size()) return false;
      for (size_t i = 0; i < secteur_ / 4; ++i) fat_.push_back(u32(o_, p + 4 * i));
    }
    return !fat_.empty();
  }

  // An upper bound, used to stop walks that loop, not an exact count: the header is counted and a
  // partial last sector is allowed for.
  size_t nb_secteurs() const { return o_.size() / secteur_ + 1; }
  // The header fills the first sector's place, so sector 0 starts at secteur_ and sector 3 of 512
  // bytes at 2048. Widening before the addition avoids a 32-bit wrap.
  size_t position(std::uint32_t s) const { return (static_cast<size_t>(s) + 1) * secteur_; }

  // A chain of sectors; a loop or a sector outside the file ends it in failure.
  bool chaine(const std::vector<std::uint32_t>& fat, std::uint32_t s, std::string& r) const {
    r.clear();
    for (size_t tours = 0; s < fin_chaine; ++tours) {
      // A walk longer than the file's sector count must have revisited a sector. The test against
      // fat.size() has to come before fat[s] is read below. A start that is already a marker skips
      // the loop and succeeds with an empty result.
      if (tours > nb_secteurs() || s >= fat.size()) return false;
      const size_t p = position(s);
      if (p + secteur_ > o_.size()) return false;
      r.append(o_.substr(p, secteur_));
      s = fat[s];
    }
    return true;
  }

  // The same walk inside the mini stream, which has no header: mini sector 3 of 64 bytes starts at
  // 192, without the + 1 of position().
  bool chaine_mini(const std::vector<std::uint32_t>& minifat, const std::string& flux_mini, std::uint32_t s,
                   std::string& r) const {
    r.clear();
    for (size_t tours = 0; s < fin_chaine; ++tours) {
      if (tours > minifat.size() || s >= minifat.size()) return false;
      const size_t p = static_cast<size_t>(s) * mini_;
      if (p + mini_ > flux_mini.size()) return false;
      r.append(flux_mini, p, mini_);
      s = minifat[s];
    }
    return true;
  }

  std::string_view o_;
  size_t secteur_ = 512, mini_ = 64;
  // Indexed by sector number, each entry gives the next sector of the chain or a marker.
  std::vector<std::uint32_t> fat_;
};

std::string texte_erreur(unsigned code) {
  switch (code) {
    case 0x00: return "#NUL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALEUR!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NOM?";
    case 0x24: return "#NOMBRE!";
    case 0x2A: return "#N/A";
    default: return "#N/A";
  }
}

// A STRING record: XLUnicodeString (count, flags, characters).
std::string chaine_biff(std::string_view r) {
  const unsigned n = u16(r, 0);
  const bool large = r.size() > 2 && (static_cast<unsigned char>(r[2]) & 1);
  std::string t;
  // The count is in characters, so character 4 starts at byte 11 in wide text and at byte 7 in
  // narrow text. A record shorter than its count gives the characters that fit.
  for (unsigned i = 0; i < n; ++i) {
    const size_t p = 3 + (large ? 2 * i : i);
    if (p + (large ? 2 : 1) > r.size()) break;
    ajouter_utf8(t, large ? u16(r, p) : static_cast<unsigned char>(r[p]));
  }
  return t;
}

std::vector<FormuleBiff> formules_de_la_feuille(std::string_view flux, size_t p) {
  std::vector<FormuleBiff> r;
  // Points into `r`, so it must not outlive the next push_back, which may move the elements. It is
  // set just after an insertion and cleared at the following record, whatever its type.
  FormuleBiff* attend_chaine = nullptr;
  for (size_t n = 0; p + 4 <= flux.size() && n < 10000000; ++n) {
    const unsigned genre = u16(flux, p), taille = u16(flux, p + 2);
    if (p + 4 + taille > flux.size()) break;
    const std::string_view d = flux.substr(p + 4, taille);
    p += 4 + taille;
    if (genre == 0x000A) break;  // EOF
    if (genre == 0x0207 && attend_chaine) {
      attend_chaine->texte = chaine_biff(d);
      attend_chaine = nullptr;
      continue;
    }
    attend_chaine = nullptr;
    // The 20-byte minimum covers the fixed reads below, up to byte 13 of the data.
    if (genre != 0x0006 || taille < 20) continue;
    FormuleBiff f;
    f.ligne = u16(d, 0) + 1;
    f.colonne = u16(d, 2) + 1;
    // The result takes bytes 6 to 13. With 0xFFFF in its last two bytes it would be a NaN as a
    // double, so that pattern marks a result that is not a number: byte 6 then gives its kind and
    // byte 8 its boolean or error code.
    if (u16(d, 12) == 0xFFFF) {
      switch (static_cast<unsigned char>(d[6])) {
        case 0: break;  // a text result: the STRING record follows
        case 1: f.texte = d[8] ? "VRAI" : "FAUX"; break;
        case 2: f.texte = texte_erreur(static_cast<unsigned char>(d[8])); break;
        default: break;
      }
    } else {
      double x = 0;
      // Copied rather than cast because the record gives no alignment for a double. The bytes are
      // taken in file order, which suits a little-endian machine.
      std::memcpy(&x, d.data() + 6, sizeof x);
      f.texte = texte_general(x);
      f.nombre = true;
    }
    r.push_back(std::move(f));
    // The test goes back to the record's bytes because `f` has been moved from, and the address is
    // taken only once the element is in its place in the vector.
    if (static_cast<unsigned char>(d[6]) == 0 && u16(d, 12) == 0xFFFF) attend_chaine = &r.back();
  }
  return r;
}

// Walks the texts of an SST record and its CONTINUE records: each string may
// run over into the next record, which then starts with a new flags byte.
class LectureSst {
 public:
  explicit LectureSst(std::vector<std::string_view> morceaux) : m_(std::move(morceaux)) {}

  bool verifier() {
    std::uint32_t uniques = 0;
    // The header holds two 4-byte counts, the total and then the unique strings; offset 4 selects
    // the second, which drives the loop.
    if (!octets(8, &uniques, 4)) return false;
    for (std::uint32_t i = 0; i < uniques; ++i) {
      // Some writers count more strings than they write: the table may end
      // between two strings, never inside one.
      if (!avancer()) return true;
      if (!chaine()) return false;
    }
    return true;
  }

 private:
  bool fin_du_morceau() const { return i_ < m_.size() && p_ >= m_[i_].size(); }
  // Loops because a record may be empty: it stops on a piece with at least one unread byte, or
  // returns false when none is left.
  bool avancer() {
    while (fin_du_morceau()) {
      ++i_;
      p_ = 0;
    }
    return i_ < m_.size();
  }
  // n bytes (copied into `valeur` from byte `decalage` when asked), across records.
  bool octets(size_t n, std::uint32_t* valeur = nullptr, size_t decalage = 0) {
    std::string lus;
    while (n > 0) {
      if (!avancer()) return false;
      const size_t k = std::min(n, m_[i_].size() - p_);
      if (valeur) lus.append(m_[i_].substr(p_, k));
      p_ += k;
      n -= k;
    }
    if (valeur) *valeur = u32(lus, decalage);
    return true;
  }
  bool caracteres(size_t cch, bool large) {
    while (cch > 0) {
      if (!avancer()) return false;
      const size_t par = large ? 2 : 1;
      // Takes the whole characters that fit. For 10 wide characters with 12 bytes left, 6 are
      // consumed here and 4 remain for the next record. That record's own flags byte sets the
      // width again, so the rest of a wide string may be narrow.
      const size_t k = std::min(cch, (m_[i_].size() - p_) / par);
      if (k == 0) return false;  // a character split across records
      p_ += k * par;
      cch -= k;
      if (cch > 0) {
        // The next record starts with the flags of the rest of the string.
        if (!fin_du_morceau()) return false;
        ++i_;
        p_ = 0;
        if (i_ >= m_.size() || m_[i_].empty()) return false;
        large = static_cast<unsigned char>(m_[i_][0]) & 1;
        p_ = 1;
      }
    }
    return true;
  }
  bool chaine() {
    std::uint32_t tete = 0;
    if (!octets(3, &tete)) return false;
    const size_t cch = tete & 0xFFFF;
    const unsigned drapeaux = (tete >> 16) & 0xFF;
    std::uint32_t runs = 0, ext = 0;
    if ((drapeaux & 0x08) && !octets(2, &runs)) return false;
    if ((drapeaux & 0x04) && !octets(4, &ext)) return false;
    runs &= 0xFFFF;
    return caracteres(cch, drapeaux & 1) && octets(4 * runs) && octets(ext);
  }

  std::vector<std::string_view> m_;
  size_t i_ = 0, p_ = 0;
};

// A text at `p` of a record: count of `octets_compte` bytes, then (BIFF8) a
// flags byte, then the characters; true when it lies inside the record.
bool texte_dans(std::string_view d, size_t p, unsigned octets_compte, bool biff8) {
  if (p + octets_compte > d.size()) return false;
  const size_t cch = octets_compte == 1 ? static_cast<unsigned char>(d[p]) : u16(d, p);
  p += octets_compte;
  bool large = false;
  size_t supplement = 0;
  if (biff8) {
    if (p + 1 > d.size()) return cch == 0;
    const unsigned f = static_cast<unsigned char>(d[p]);
    large = f & 1;
    p += 1;
    if (f & 0x08) supplement += 2;
    if (f & 0x04) supplement += 4;
  }
  return p + supplement + cch * (large ? 2 : 1) <= d.size();
}

}  // namespace

std::string verifier_xls(std::string_view octets) {
  std::string contenu;
  if (!Composite(octets).lire_flux("Workbook", contenu) && !Composite(octets).lire_flux("Book", contenu))
    return "conteneur OLE endommagé ou sans classeur";
  const std::string_view flux(contenu);
  // The older BOF types pass this test too and are then judged by the version field at offset 4,
  // which gives a more precise message than "illisible".
  if (u16(flux, 0) != 0x0809 && u16(flux, 0) != 0x0409 && u16(flux, 0) != 0x0209) return "classeur Excel illisible";
  const unsigned version = u16(flux, 4);
  if (version != 0x0600 && version != 0x0500) return "format .xls trop ancien (avant Excel 5)";
  const bool biff8 = version == 0x0600;
  // The globals and each sheet end with an EOF record; what may follow the
  // last one is not read.
  size_t fins = 0, feuilles = 0;
  for (size_t p = 0, n = 0; p + 4 <= flux.size(); ++n) {
    const unsigned genre = u16(flux, p), taille = u16(flux, p + 2);
    if (genre == 0 && taille == 0) break;  // the stream's padding
    if (genre == 0x0085) ++feuilles;
    // With 3 sheets counted, the EOF of the globals brings `fins` to 1 and the walk goes on; the
    // fourth EOF exceeds the count and stops it. This relies on the BOUNDSHEET records coming
    // before the first EOF.
    if (genre == 0x000A && ++fins > feuilles) break;
    // The size is checked before substr and before p moves on, so the cases below see the full
    // data that the record declares.
    if (taille > 8224 || p + 4 + taille > flux.size() || n > 20000000) return "enregistrement tronqué";
    const std::string_view d = flux.substr(p + 4, taille);
    p += 4 + taille;
    bool bon = true;
    switch (genre) {
      case 0x0085: bon = taille >= 6 && texte_dans(d, 6, 1, biff8); break;               // BOUNDSHEET
      case 0x041E: bon = texte_dans(d, 2, biff8 ? 2 : 1, biff8); break;                  // FORMAT
      case 0x0204: bon = texte_dans(d, 6, 2, biff8); break;                              // LABEL
      case 0x00D6: bon = texte_dans(d, 6, 2, biff8); break;                              // RSTRING
      case 0x0207: bon = texte_dans(d, 0, biff8 ? 2 : 2, biff8); break;                  // STRING
      case 0x00FD: bon = taille >= 10; break;                                            // LABELSST
      case 0x0203: bon = taille >= 14; break;                                            // NUMBER
      case 0x027E: bon = taille >= 10; break;                                            // RK
      // Row, first column and last column take 6 bytes, then each cell takes 6: a run of 3 cells
      // is 24 bytes, and any remainder means a cut cell.
      case 0x00BD: bon = taille >= 6 && (taille - 6) % 6 == 0; break;                    // MULRK
      case 0x0205: bon = taille >= 8; break;                                             // BOOLERR
      case 0x0200: bon = taille >= (biff8 ? 14u : 10u); break;                           // DIMENSIONS
      case 0x00E0: bon = taille >= (biff8 ? 20u : 16u); break;                           // XF
      case 0x00FC: {                                                                     // SST
        if (!biff8) break;
        std::vector<std::string_view> morceaux{d};
        // A separate cursor gathers the CONTINUE records. `p` stays just after the SST, so the
        // main loop passes over them again as ordinary records.
        size_t q = p;
        while (q + 4 <= flux.size() && u16(flux, q) == 0x003C) {
          const unsigned t = u16(flux, q + 2);
          if (t > 8224 || q + 4 + t > flux.size()) return "enregistrement tronqué";
          morceaux.push_back(flux.substr(q + 4, t));
          q += 4 + t;
        }
        bon = LectureSst(std::move(morceaux)).verifier();
        break;
      }
      default: break;
    }
    if (!bon) return "enregistrement incohérent (type " + std::to_string(genre) + ")";
  }
  return {};
}

std::vector<std::vector<FormuleBiff>> lire_formules_biff(std::string_view octets) {
  std::string flux;
  Composite c(octets);
  // The second attempt uses a new Composite because the first may already have filled its table.
  if (!c.lire_flux("Workbook", flux) && !Composite(octets).lire_flux("Book", flux)) return {};
  // The globals: a BIFF8 BOF, the sheets' offsets; an encrypted stream is left alone.
  if (u16(flux, 0) != 0x0809 || u16(flux, 4) != 0x0600) return {};
  std::vector<size_t> feuilles;
  for (size_t p = 0, n = 0; p + 4 <= flux.size() && n < 1000000; ++n) {
    const unsigned genre = u16(flux, p), taille = u16(flux, p + 2);
    if (p + 4 + taille > flux.size()) break;
    // Record headers stay readable in an encrypted stream but cell contents do not, so the offsets
    // gathered so far are dropped and the result is empty.
    if (genre == 0x002F) return {};  // FILEPASS
    // The first 4 data bytes are the offset of the sheet's first record, counted from the start of
    // the stream.
    if (genre == 0x0085 && taille >= 6) feuilles.push_back(u32(flux, p + 4));
    p += 4 + taille;
    if (genre == 0x000A) break;
  }
  std::vector<std::vector<FormuleBiff>> r;
  // An offset outside the stream still adds an empty list, so that index i of the result keeps
  // matching the i-th sheet of the workbook.
  for (size_t debut : feuilles)
    r.push_back(debut < flux.size() ? formules_de_la_feuille(flux, debut) : std::vector<FormuleBiff>{});
  return r;
}

}  // namespace ionaris
