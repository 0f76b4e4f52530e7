/*
 * Turns drawing calls into metafile records while keeping their number down. A primitive first
 * brings the pen, brush, raster mode or text settings up to date, writing a record only where the
 * wanted state differs from the last one written; it then emits its figure through an r_ function
 * and widens the bounds of the drawing. The *_ecrite_ and *_ecrit_ members hold that last written
 * state, so a state record emitted by another path would leave them out of step. The rest are
 * helpers for little-endian bytes, text encodings, object slots and bitmaps.
 */
#include "diagrams/MetafileCanvas.h"

#include <algorithm>
#include <cstring>

namespace ionaris {

// The bits of the float are copied unchanged, since a cast to an integer would convert the value.
void Octets::f32(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  u32(u);
}

// Overwrites four bytes already in the buffer, lowest first: 0x01020304 is stored as 04 03 02 01.
// The caller must make sure that p + 3 is inside the buffer.
void Octets::remplacer_u32(std::size_t p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s_[p + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Octets::remplacer_u16(std::size_t p, std::uint16_t v) {
  s_[p] = static_cast<char>(v & 0xFF);
  s_[p + 1] = static_cast<char>(v >> 8);
}

namespace {
// Decodes one code point; malformed bytes read as U+FFFD, one byte each.
char32_t lire_point_code(std::string_view s, std::size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // The leading bits tell how many continuation bytes follow: 110 one, 1110 two, 11110 three. A
  // lone continuation byte gives -1.
  const int n = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the payload of the first byte, 0x1F, 0x0F or 0x07 for one, two or three
  // followers. For "é", C3 A9, it leaves 3, and the loop makes 3 * 64 + 0x29 = 0xE9.
  char32_t v = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    const unsigned char d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) {
      // Only the first byte is consumed, so the one that broke the sequence is read afresh as a
      // possible start.
      ++i;
      return 0xFFFD;
    }
    v = (v << 6) | (d & 0x3F);
  }
  i += static_cast<std::size_t>(n) + 1;
  return v;
}

// CP1252 bytes 0x80..0x9F and their code points.
constexpr char32_t cp1252_haut[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

std::u16string vers_utf16(std::string_view utf8) {
  std::u16string r;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t v = lire_point_code(utf8, i);
    if (v >= 0x10000) {
      // Beyond the 16-bit range a code point becomes two units: U+1F600 less 0x10000 is 0xF600,
      // which gives D83D and DE00.
      v -= 0x10000;
      r.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(v));
    }
  }
  return r;
}

// Each code point yields one byte. Values below 0x80 and from 0xA0 to 0xFF are the same in both
// sets, the table is searched for the others, and what it lacks becomes '?', including the mark
// for malformed input.
std::string vers_cp1252(std::string_view utf8) {
  std::string r;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t v = lire_point_code(utf8, i);
    if (v < 0x80 || (v >= 0xA0 && v <= 0xFF)) {
      r.push_back(static_cast<char>(v));
      continue;
    }
    char b = '?';
    for (int k = 0; k < 32; ++k)
      if (cp1252_haut[k] == v && v != 0) b = static_cast<char>(0x80 + k);
    r.push_back(b);
  }
  return r;
}

// The pieces are cut where the decoder stops, so malformed bytes come out singly and joining the
// pieces restores the text.
std::vector<std::string> caracteres_utf8(std::string_view utf8) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t debut = i;
    lire_point_code(utf8, i);
    r.emplace_back(utf8.substr(debut, i - debut));
  }
  return r;
}

// Horizontal and vertical flags use separate bits and can be combined: centred on the baseline
// gives 6 | 24 = 30.
unsigned drapeaux_alignement(const Alignement& a) {
  unsigned f = a.h == AlignH::centre ? 6u : a.h == AlignH::droite ? 2u : 0u;
  f |= a.v == AlignV::bas ? 8u : a.v == AlignV::base ? 24u : 0u;
  return f;
}

// The lowest free slot is reused before the table grows: after three are taken and the second is
// freed, the next call returns premier_ + 1 again.
int EmplacementsObjets::prendre() {
  for (std::size_t i = 0; i < pris_.size(); ++i)
    if (!pris_[i]) {
      pris_[i] = true;
      return premier_ + static_cast<int>(i);
    }
  pris_.push_back(true);
  return premier_ + static_cast<int>(pris_.size()) - 1;
}

void EmplacementsObjets::liberer(int i) {
  const int k = i - premier_;
  // An index outside the table is ignored.
  if (k >= 0 && k < static_cast<int>(pris_.size())) pris_[static_cast<std::size_t>(k)] = false;
}

// --- state -------------------------------------------------------------------

void MetafileCanvas::preparer_plume(bool nulle) {
  // There are two levels of absence: an empty plume_ecrite_ means no pen has been written yet,
  // while an empty value inside it means the null pen was written.
  std::optional<Plume> voulue;
  if (!nulle) voulue = plume_;
  if (voulue) voulue->mode = ModePlume::copie;  // the mode is a raster operation, not a pen
  if (!plume_ecrite_ || *plume_ecrite_ != voulue) {
    choisir_plume(voulue);
    plume_ecrite_ = voulue;
  }
}

void MetafileCanvas::preparer_brosse() {
  if (!brosse_ecrite_ || *brosse_ecrite_ != brosse_) {
    choisir_brosse(brosse_);
    brosse_ecrite_ = brosse_;
  }
}

void MetafileCanvas::preparer_rop2(ModePlume mode) {
  const int r = mode == ModePlume::masque ? r2_maskpen : r2_copypen;
  if (rop2_ecrit_ != r) {
    ecrire_rop2(r);
    rop2_ecrit_ = r;
  }
}

void MetafileCanvas::preparer_texte(const Alignement& a) {
  Fonte f = fonte_;
  // The comparison uses a copy with colour and resolution neutralised, so a change of colour alone
  // writes a text colour record and not a new font.
  f.couleur = noir;  // the colour is a mode of the context, not part of the font
  f.resolution = 0;
  if (!fonte_ecrite_ || *fonte_ecrite_ != f) {
    choisir_fonte(fonte_);
    fonte_ecrite_ = f;
  }
  const unsigned d = drapeaux_alignement(a);
  if (alignement_ecrit_ != d) {
    ecrire_alignement(d);
    alignement_ecrit_ = d;
  }
  if (couleur_texte_ecrite_ != fonte_.couleur) {
    ecrire_couleur_texte(fonte_.couleur);
    couleur_texte_ecrite_ = fonte_.couleur;
  }
  // The brush decides the background of the text: solid gives an opaque one in its colour, another
  // style a transparent one. While it stays transparent, a change of brush colour writes nothing.
  const std::pair<bool, Couleur> fond{brosse_.style == StyleBrosse::plein, brosse_.couleur};
  if (!fond_ecrit_ || (fond_ecrit_->first != fond.first) ||
      (fond.first && fond_ecrit_->second != fond.second)) {
    ecrire_fond(fond.first, fond.second);
    fond_ecrit_ = fond;
  }
}

void MetafileCanvas::etendre(int x, int y, int marge) {
  const Rect r{x - marge, y - marge, x + marge, y + marge};
  // The first point creates the bounds; starting from a zero rectangle would wrongly include the
  // origin.
  if (!bornes_) {
    bornes_ = r;
    return;
  }
  bornes_->gauche = std::min(bornes_->gauche, r.gauche);
  bornes_->haut = std::min(bornes_->haut, r.haut);
  bornes_->droite = std::max(bornes_->droite, r.droite);
  bornes_->bas = std::max(bornes_->bas, r.bas);
}

// --- primitives ----------------------------------------------------------------

void MetafileCanvas::ligne(Point a, Point b) {
  preparer_plume(false);
  preparer_rop2(plume_.mode);
  // A line starting where the previous one ended needs no move record, so a chain of segments
  // costs one move in total.
  if (position_ecrite_ != a) r_deplacer(a);
  r_ligne_vers(b);
  position_ecrite_ = b;
  const int m = plume_.epaisseur / 2;
  etendre(a.x, a.y, m);
  etendre(b.x, b.y, m);
}

void MetafileCanvas::polyligne(std::span<const Point> p) {
  if (p.size() < 2) return;
  preparer_plume(false);
  preparer_rop2(plume_.mode);
  r_polyligne(p);
  for (const auto& q : p) etendre(q.x, q.y, plume_.epaisseur / 2);
}

void MetafileCanvas::polygone(std::span<const Point> p) {
  if (p.size() < 2) return;
  preparer_plume(false);
  preparer_brosse();
  preparer_rop2(plume_.mode);
  r_polygone(p);
  for (const auto& q : p) etendre(q.x, q.y, plume_.epaisseur / 2);
}

void MetafileCanvas::rectangle(const Rect& r) {
  preparer_plume(false);
  preparer_brosse();
  preparer_rop2(plume_.mode);
  r_rectangle(r);
  etendre(r.gauche, r.haut, plume_.epaisseur / 2);
  // The right and bottom edges are exclusive: a rectangle from 0 to 10 reaches 9.
  etendre(r.droite - 1, r.bas - 1, plume_.epaisseur / 2);
}

void MetafileCanvas::remplir_rectangle(const Rect& r) {
  // A rectangle without pen leaves its right and bottom line unpainted: one more each way.
  preparer_plume(true);
  preparer_brosse();
  // A fill covers what lies beneath, whatever mode plume_ holds.
  preparer_rop2(ModePlume::copie);
  r_rectangle({r.gauche, r.haut, r.droite + 1, r.bas + 1});
  etendre(r.gauche, r.haut, 0);
  etendre(r.droite - 1, r.bas - 1, 0);
}

void MetafileCanvas::image(const Rect& cible, const ImageRGB& image) {
  // An empty image or target writes no record and leaves the bounds alone.
  if (image.largeur <= 0 || image.hauteur <= 0 || cible.largeur() <= 0 || cible.hauteur() <= 0) return;
  preparer_rop2(ModePlume::copie);
  r_image(cible, image);
  etendre(cible.gauche, cible.haut, 0);
  etendre(cible.droite - 1, cible.bas - 1, 0);
}

void MetafileCanvas::ellipse(const Rect& b) {
  preparer_plume(false);
  preparer_brosse();
  preparer_rop2(plume_.mode);
  r_ellipse(b);
  etendre(b.gauche, b.haut, plume_.epaisseur / 2);
  etendre(b.droite - 1, b.bas - 1, plume_.epaisseur / 2);
}

void MetafileCanvas::dessiner_texte(Point p, std::string_view texte, const Alignement& a) {
  if (texte.empty()) return;
  preparer_texte(a);
  // One advance per UTF-16 unit, taken from our own metrics: "A" followed by U+1F600 gives three
  // entries, the last being 0, so the pair counts its width once.
  std::vector<int> avances;
  for (const auto& c : caracteres_utf8(texte)) {
    const int w = metrique_.largeur(fonte_, c);
    avances.push_back(w);
    if (vers_utf16(c).size() == 2) avances.push_back(0);  // second half of a surrogate pair
  }
  r_texte(p, texte, avances);
  const int w = metrique_.largeur(fonte_, texte);
  const int h = metrique_.hauteur(fonte_, texte);
  // For a turned text, the bounds grow by the larger of width and height on each side of the
  // anchor, without working out the turned box.
  if (fonte_.orientation != 0) {
    etendre(p.x, p.y, std::max(w, h));
    return;
  }
  const int x0 = a.h == AlignH::centre ? p.x - w / 2 : a.h == AlignH::droite ? p.x - w : p.x;
  // The baseline is taken at four fifths of the height: for a text 20 high, the top is 16 above
  // the anchor.
  const int y0 = a.v == AlignV::bas ? p.y - h : a.v == AlignV::base ? p.y - h * 4 / 5 : p.y;
  etendre(x0, y0, 0);
  etendre(x0 + w, y0 + h, 0);
}

void MetafileCanvas::texte(int x, int y, std::string_view t) { dessiner_texte({x, y}, t, alignement_); }

void MetafileCanvas::texte_rect(const Rect& r, std::string_view t, AlignH h) {
  // The text is centred vertically through its measured height: in a rectangle from 100 to 140,
  // one 20 high starts at 110. The alignment is passed explicitly, so the current one is not
  // altered.
  const int haut = r.haut + (r.hauteur() - metrique_.hauteur(fonte_, t)) / 2;
  const int x = h == AlignH::centre ? (r.gauche + r.droite) / 2 : h == AlignH::droite ? r.droite : r.gauche;
  dessiner_texte({x, haut}, t, Alignement{h, AlignV::haut});
}

int MetafileCanvas::largeur_texte(std::string_view t) { return metrique_.largeur(fonte_, t); }
int MetafileCanvas::hauteur_texte(std::string_view t) { return metrique_.hauteur(fonte_, t); }

std::string dib_24_bits(const ImageRGB& image) {
  const int w = image.largeur, h = image.hauteur;
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, rounded up to 16.
  const std::uint32_t ligne = (static_cast<std::uint32_t>(w) * 3 + 3) / 4 * 4;
  Octets o;
  // A 40-byte header without a file header before it. The positive height declares the rows as
  // stored from the bottom up, which the loop below must respect.
  o.u32(40), o.i32(w), o.i32(h), o.u16(1), o.u16(24), o.u32(0), o.u32(ligne * h);
  o.i32(0), o.i32(0), o.u32(0), o.u32(0);
  std::string& b = o.texte();
  b.reserve(40 + static_cast<size_t>(ligne) * h);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const Couleur c = image.at(x, y);
      // The format stores blue first, then green and red.
      b.push_back(static_cast<char>(c.b)), b.push_back(static_cast<char>(c.g));
      b.push_back(static_cast<char>(c.r));
    }
    b.append(ligne - static_cast<std::uint32_t>(w) * 3, '\0');
  }
  return b;
}

}  // namespace ionaris
