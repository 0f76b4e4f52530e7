/*
 * Turns bytes on disk into UTF-8 text in memory and back. Reading goes from a size-limited load
 * through `decoder_texte`, which picks the encoding from the bytes alone, then to
 * `decouper_lignes` when lines are wanted. Writing goes the other way: lines are joined,
 * `encoder_texte` picks one encoding for the whole text, and `remplacer_fichier` puts the bytes in
 * place. Both directions share one table for the bytes 0x80 to 0x9F, so they stay inverse to each
 * other as long as that table holds no duplicate.
 */
#include "core/base/texte_fichier.h"

#include "core/base/lecture_bornee.h"
#include "core/base/remplacement.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <unistd.h>

#include "core/blocs_en_ordre.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {

// Code points of the bytes 0x80 to 0x9F in CP1252. The five bytes the code page
// leaves undefined map to the C1 controls of the same value, so that any byte
// survives a round trip.
constexpr char32_t cp1252_haut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Appends the shortest UTF-8 form of `cp`: 0x20AC falls in the three-byte branch and gives E2 82
// AC. Nothing is checked here, so callers must pass a valid code point.
void ajouter_utf8(std::string& r, char32_t cp) {
  if (cp < 0x80) {
    r += static_cast<char>(cp);
  } else if (cp < 0x800) {
    r += static_cast<char>(0xC0 | (cp >> 6));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    r += static_cast<char>(0xE0 | (cp >> 12));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    r += static_cast<char>(0xF0 | (cp >> 18));
    r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when invalid.
size_t lire_sequence(std::string_view s, size_t i, char32_t& cp) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  // The lead byte fixes the length `n` and the smallest code point that needs that length; a
  // continuation byte in lead position matches none of the masks and is refused.
  size_t n;
  char32_t minimum;
  if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F, minimum = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F, minimum = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and the loop below may then read s[i +
  // k] without a further bound check.
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  // Refuses overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), surrogates and
  // values past the end of Unicode.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// The byte for a code point, or -1 when CP1252 has none. 0x20AC is entry 0 of the table and gives
// 0x80, while U+0080 itself is not in the table and gives -1.
int octet_cp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k)
    if (cp1252_haut[k] == cp) return 0x80 + k;
  return -1;
}

bool commence_par_bom(std::string_view s) { return s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF"; }

}  // namespace

std::string cp1252_vers_utf8(std::string_view octets) {
  std::string r;
  // Only a first guess: a high byte grows to two or three bytes, and the string grows by itself if
  // an eighth more is too little.
  r.reserve(octets.size() + octets.size() / 8);
  size_t i = 0, n = octets.size();
  while (i < n) {
    // Plain ASCII runs are copied whole: most of a table is digits.
    size_t debut = i;
    while (i < n && static_cast<unsigned char>(octets[i]) < 0x80) ++i;
    r.append(octets.data() + debut, i - debut);
    if (i == n) break;
    unsigned char c = static_cast<unsigned char>(octets[i++]);
    // From 0xA0 up the byte equals its code point, so the table is needed only below: E9 becomes
    // U+00E9, written C3 A9.
    ajouter_utf8(r, c < 0xA0 ? cp1252_haut[c - 0x80] : c);
  }
  return r;
}

std::string utf8_vers_cp1252(std::string_view texte, bool* tout_converti) {
  std::string r;
  // The result is never longer than the input, since each character shrinks to one byte.
  r.reserve(texte.size());
  size_t i = 0, n = texte.size();
  while (i < n) {
    size_t debut = i;
    while (i < n && static_cast<unsigned char>(texte[i]) < 0x80) ++i;
    r.append(texte.data() + debut, i - debut);
    if (i == n) break;
    char32_t cp = 0;
    size_t longueur = lire_sequence(texte, i, cp);
    // A malformed sequence counts as a character that does not fit. Leaving at once also means `i`
    // never advances by a length of 0, which would loop for ever.
    int b = longueur ? octet_cp1252(cp) : -1;
    if (b < 0) {
      if (tout_converti) *tout_converti = false;
      return std::string();
    }
    r += static_cast<char>(b);
    i += longueur;
  }
  if (tout_converti) *tout_converti = true;
  return r;
}

// Plain ASCII and empty input are valid too, so a caller that wants proof of UTF-8 must also ask
// `contient_multi_octets`.
bool est_utf8_valide(std::string_view octets) {
  size_t i = 0;
  while (i < octets.size()) {
    if (static_cast<unsigned char>(octets[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    size_t n = lire_sequence(octets, i, cp);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool contient_multi_octets(std::string_view octets) {
  for (unsigned char c : octets)
    if (c >= 0x80) return true;
  return false;
}

std::string decoder_texte(std::string_view octets, Encodage* encodage_lu) {
  if (commence_par_bom(octets)) {
    if (encodage_lu) *encodage_lu = Encodage::utf8;
    octets.remove_prefix(3);
    // A BOM promises UTF-8; bytes that break the promise are taken as CP1252.
    if (est_utf8_valide(octets)) return std::string(octets);
    return cp1252_vers_utf8(octets);
  }
  // CP1252 accents seldom form valid UTF-8: a lone E9 before a letter lacks its continuation
  // bytes, so the text falls through to CP1252. Pure ASCII reads the same in both encodings and is
  // reported as CP1252.
  if (contient_multi_octets(octets) && est_utf8_valide(octets)) {
    if (encodage_lu) *encodage_lu = Encodage::utf8;
    return std::string(octets);
  }
  if (encodage_lu) *encodage_lu = Encodage::cp1252;
  if (!contient_multi_octets(octets)) return std::string(octets);
  return cp1252_vers_utf8(octets);
}

// On failure `encodage_lu` is left as it was; only `erreur` is filled.
std::optional<std::string> lire_texte(const fs::path& chemin, Encodage* encodage_lu, std::string* erreur) {
  std::string octets, raison;
  if (!lire_fichier_borne(chemin, plafond_fichier_texte, octets, raison)) {
    if (erreur) *erreur = raison;
    return std::nullopt;
  }
  return decoder_texte(octets, encodage_lu);
}

std::vector<std::string> decouper_lignes(std::string_view texte) {
  std::vector<std::string> lignes;
  size_t debut = 0, i = 0, n = texte.size();
  while (i < n) {
    char c = texte[i];
    if (c == '\n' || c == '\r') {
      lignes.emplace_back(texte.substr(debut, i - debut));
      // Steps onto the LF of a CR LF pair so that it does not open an empty line. "a\r\n\r\nb"
      // gives "a", "" and "b".
      if (c == '\r' && i + 1 < n && texte[i + 1] == '\n') ++i;
      debut = ++i;
    } else {
      ++i;
    }
  }
  // Text ending with an end of line gets no extra empty line, and empty text gives no line at all.
  if (debut < n) lignes.emplace_back(texte.substr(debut));
  return lignes;
}

std::optional<std::vector<std::string>> lire_lignes(const fs::path& chemin) {
  auto texte = lire_texte(chemin);
  if (!texte) return std::nullopt;
  return decouper_lignes(*texte);
}

std::string encoder_texte(std::string_view texte_utf8, Encodage* encodage_ecrit) {
  if (!contient_multi_octets(texte_utf8)) {
    if (encodage_ecrit) *encodage_ecrit = Encodage::cp1252;
    return std::string(texte_utf8);
  }
  bool tout = false;
  std::string r = utf8_vers_cp1252(texte_utf8, &tout);
  if (tout) {
    if (encodage_ecrit) *encodage_ecrit = Encodage::cp1252;
    return r;
  }
  // No BOM is added; `decoder_texte` recognises such a file by its multi-byte sequences.
  if (encodage_ecrit) *encodage_ecrit = Encodage::utf8;
  return std::string(texte_utf8);
}

std::vector<std::string> encoder_morceaux(std::vector<std::string> morceaux,
                                          Encodage* encodage_ecrit) {
  // A piece without multi-byte characters is its own CP1252 text.
  std::vector<std::string> convertis(morceaux.size());
  // One char per flag, not vector<bool>: threads set neighbouring entries at the same time, and
  // packed bits would share a byte.
  std::vector<char> a_convertir(morceaux.size(), 0);
  std::atomic<bool> tout{true};
  size_t taille = 0;
  for (const std::string& m : morceaux) taille += m.size();
  // A small text is not worth starting threads for.
  const int fils = taille < (1u << 20) ? 1 : fils_disponibles();
  // Each block is one piece, and a thread writes only the entries of its own pieces. A character
  // must not straddle two pieces, or both halves would fail to convert.
  repartir_blocs(
      {0, static_cast<int>(morceaux.size()), 1, fils},
      [&](int, int debut, int fin) {
        for (int k = debut; k < fin; ++k) {
          const auto i = static_cast<size_t>(k);
          if (!contient_multi_octets(morceaux[i])) continue;
          a_convertir[i] = 1;
          bool converti = false;
          convertis[i] = utf8_vers_cp1252(morceaux[i], &converti);
          // The flag only ever goes from true to false, so relaxed order is enough; the joins in
          // `repartir_blocs` make it visible to the load below.
          if (!converti) tout.store(false, std::memory_order_relaxed);
        }
      },
      [] { return true; });
  const bool utf8 = !tout.load();
  if (encodage_ecrit) *encodage_ecrit = utf8 ? Encodage::utf8 : Encodage::cp1252;
  // The originals are replaced only now that every piece is known to fit; one misfit keeps them
  // all in UTF-8.
  if (!utf8)
    for (size_t i = 0; i < morceaux.size(); ++i)
      if (a_convertir[i]) morceaux[i] = std::move(convertis[i]);
  return morceaux;
}

bool ecrire_atomique(const fs::path& chemin, std::string_view octets, std::string* erreur) {
  return remplacer_fichier(chemin, {octets}, erreur);
}

bool ecrire_atomique(const fs::path& chemin, const std::vector<std::string>& morceaux,
                     std::string* erreur) {
  // Passes views into the caller's strings, so the pieces are not joined in memory first.
  return remplacer_fichier(chemin, {morceaux.begin(), morceaux.end()}, erreur);
}

bool ecrire_lignes(const fs::path& chemin, const std::vector<std::string>& lignes,
                   std::string* erreur) {
  size_t taille = 0;
  // The 2 is for the CR LF added to each line.
  for (const auto& l : lignes) taille += l.size() + 2;
  std::string texte;
  texte.reserve(taille);
  for (const auto& l : lignes) {
    texte += l;
    texte += "\r\n";
  }
  return ecrire_texte(chemin, texte, erreur);
}

bool ecrire_texte(const fs::path& chemin, std::string_view texte_utf8, std::string* erreur) {
  return ecrire_atomique(chemin, encoder_texte(texte_utf8), erreur);
}

}  // namespace ionaris
