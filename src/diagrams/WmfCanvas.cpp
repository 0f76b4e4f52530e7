/*
 * Builds a metafile in memory as a run of records in `corps_`. A record starts with `debut`, which
 * writes its size and function code, and its parameters must then fill exactly the size announced.
 * The `choisir_` hooks create a graphic object in a free slot and hand it to `remplacer`, which
 * selects it and drops the previous one. Slot use and the largest record are tracked along the
 * way, because `octets` needs both for the headers it puts before the body. The body itself isn't
 * altered there, so drawing may go on after a call.
 */
#include "diagrams/WmfCanvas.h"

#include <algorithm>

#include "core/base/texte_fichier.h"

namespace ionaris {

namespace {
enum : std::uint16_t {
  meta_eof = 0x0000, meta_setbkmode = 0x0102, meta_setrop2 = 0x0104, meta_settextalign = 0x012E,
  meta_selectobject = 0x012D, meta_deleteobject = 0x01F0, meta_setbkcolor = 0x0201,
  meta_settextcolor = 0x0209, meta_setwindoworg = 0x020B, meta_setwindowext = 0x020C,
  meta_createpenindirect = 0x02FA, meta_createfontindirect = 0x02FB,
  meta_createbrushindirect = 0x02FC, meta_lineto = 0x0213, meta_moveto = 0x0214,
  meta_polygon = 0x0324, meta_polyline = 0x0325, meta_ellipse = 0x0418, meta_rectangle = 0x041B,
  meta_exttextout = 0x0A32, meta_stretchdib = 0x0F43
};

// A solid pen, like any style without a case, gives 0. The null pen has no entry: `choisir_plume`
// writes its code itself.
std::uint16_t style_plume(StylePlume s) {
  switch (s) {
    case StylePlume::tirets: return 1;
    case StylePlume::points: return 2;
    case StylePlume::tiret_point: return 3;
    case StylePlume::tiret_point_point: return 4;
    default: return 0;
  }
}

// 16-bit coordinates: what does not fit is held at the edge rather than wrapped.
int borne16(int v) { return std::clamp(v, -32768, 32767); }
}  // namespace

// The window origin and extent go first in the body, so they are in force before anything is
// drawn. The extent takes height before width, since parameters are stored last to first. A zero
// or negative resolution becomes 96.
WmfCanvas::WmfCanvas(int largeur, int hauteur, const MetriqueTexte& metrique, int unites_par_pouce)
    : MetafileCanvas(metrique), largeur_(largeur), hauteur_(hauteur),
      upp_(unites_par_pouce > 0 ? unites_par_pouce : 96) {
  debut(meta_setwindoworg, 5);
  corps_.i16(0), corps_.i16(0);
  debut(meta_setwindowext, 5);
  corps_.i16(borne16(hauteur_)), corps_.i16(borne16(largeur_));
}

// `mots` counts 16-bit words for the whole record, including the three of its header: two for the
// size, one for the function. A move with two coordinates is thus 3 + 2 = 5. A wrong count would
// make a reader look for the next record in the wrong place.
void WmfCanvas::debut(std::uint16_t fonction, std::uint32_t mots) {
  corps_.u32(mots);
  corps_.u16(fonction);
  plus_grand_ = std::max(plus_grand_, mots);
}

// With `reserve`, a zero word follows the value and the record grows from 4 to 5 words.
void WmfCanvas::mot_simple(std::uint16_t fonction, std::uint16_t valeur, bool reserve) {
  debut(fonction, reserve ? 5 : 4);
  corps_.u16(valeur);
  if (reserve) corps_.u16(0);
}

void WmfCanvas::couleur(std::uint16_t fonction, Couleur c) {
  debut(fonction, 5);
  corps_.u32(static_cast<std::uint32_t>(c.en_entier()));
}

// The new object is selected before the old one is deleted, because an object still selected must
// not be deleted. The old slot is freed last, so a replacement never lands on it: with a pen in
// slot 0 and nothing else, the next pen takes 1, and the one after takes 0 again. A negative
// `courant` means nothing to delete yet.
void WmfCanvas::remplacer(int& courant, int nouveau) {
  mot_simple(meta_selectobject, static_cast<std::uint16_t>(nouveau), false);
  if (courant >= 0) {
    mot_simple(meta_deleteobject, static_cast<std::uint16_t>(courant), false);
    emplacements_.liberer(courant);
  }
  courant = nouveau;
}

// The slot is taken while the old pen still holds its own, matching what a player does when it
// meets the creation record. Size: 3 header words, 1 for the style, 2 for the width as a point
// whose y is unused, 2 for the colour.
void WmfCanvas::choisir_plume(const std::optional<Plume>& p) {
  const int i = emplacements_.prendre();
  debut(meta_createpenindirect, 8);
  corps_.u16(p ? style_plume(p->style) : 5);  // 5: the null pen
  corps_.i16(p ? borne16(std::max(p->epaisseur, 0)) : 0);
  corps_.i16(0);
  corps_.u32(p ? static_cast<std::uint32_t>(p->couleur.en_entier()) : 0);
  remplacer(plume_choisie_, i);
}

void WmfCanvas::choisir_brosse(const Brosse& b) {
  const int i = emplacements_.prendre();
  debut(meta_createbrushindirect, 7);
  // 1 is the hollow brush, 0 the solid one; the last word, the hatch, matters to neither.
  corps_.u16(b.style == StyleBrosse::vide ? 1 : 0);
  corps_.u32(static_cast<std::uint32_t>(b.couleur.en_entier()));
  corps_.u16(0);
  remplacer(brosse_choisie_, i);
}

void WmfCanvas::choisir_fonte(const Fonte& f) {
  const int i = emplacements_.prendre();
  // After the header come nine words (five 16-bit values and eight single bytes), then sixteen for
  // the 32-byte face name.
  debut(meta_createfontindirect, 3 + 9 + 16);
  corps_.i16(borne16(-metrique_.hauteur_em(f)));  // negative: the character height, not the cell
  corps_.i16(0);
  // The angle is written twice, once for the direction of the line and once for that of the
  // characters, so both turn together.
  corps_.i16(borne16(f.orientation));
  corps_.i16(borne16(f.orientation));
  corps_.i16(f.gras ? 700 : 400);
  corps_.u8(f.italique ? 1 : 0);
  corps_.u8(0), corps_.u8(0);
  corps_.u8(0);  // ANSI
  corps_.u8(4);  // TrueType precision
  corps_.u8(0);
  corps_.u8(2);  // proof quality
  corps_.u8(0);
  // Cut to 31 bytes so that at least one zero ends the name. With one byte per character, the cut
  // can't split a character.
  std::string face = vers_cp1252(f.nom).substr(0, 31);
  face.resize(32, '\0');
  corps_.octets(face);
  remplacer(fonte_choisie_, i);
}

void WmfCanvas::ecrire_rop2(int mode) { mot_simple(meta_setrop2, static_cast<std::uint16_t>(mode), true); }
void WmfCanvas::ecrire_alignement(unsigned d) {
  mot_simple(meta_settextalign, static_cast<std::uint16_t>(d), true);
}
void WmfCanvas::ecrire_couleur_texte(Couleur c) { couleur(meta_settextcolor, c); }

// The background colour is left out in transparent mode, where text doesn't use it.
void WmfCanvas::ecrire_fond(bool opaque, Couleur c) {
  mot_simple(meta_setbkmode, opaque ? 2 : 1, true);
  if (opaque) couleur(meta_setbkcolor, c);
}

void WmfCanvas::r_deplacer(Point p) {
  debut(meta_moveto, 5);
  corps_.i16(borne16(p.y)), corps_.i16(borne16(p.x));
}

void WmfCanvas::r_ligne_vers(Point p) {
  debut(meta_lineto, 5);
  corps_.i16(borne16(p.y)), corps_.i16(borne16(p.x));
}

// The count is a signed 16-bit value, so points beyond 32767 are dropped. Three points make 4 + 2
// × 3 = 10 words. Inside the array x comes before y, unlike the parameters of a move or a line.
void WmfCanvas::points(std::uint16_t fonction, std::span<const Point> p) {
  const std::size_t n = std::min<std::size_t>(p.size(), 32767);
  debut(fonction, static_cast<std::uint32_t>(4 + 2 * n));
  corps_.i16(static_cast<int>(n));
  for (std::size_t k = 0; k < n; ++k) corps_.i16(borne16(p[k].x)), corps_.i16(borne16(p[k].y));
}

void WmfCanvas::r_polyligne(std::span<const Point> p) { points(meta_polyline, p); }
void WmfCanvas::r_polygone(std::span<const Point> p) { points(meta_polygon, p); }

void WmfCanvas::r_rectangle(const Rect& r) {
  debut(meta_rectangle, 7);
  corps_.i16(borne16(r.bas)), corps_.i16(borne16(r.droite));
  corps_.i16(borne16(r.haut)), corps_.i16(borne16(r.gauche));
}

// META_STRETCHDIB: parameters last to first, then the bitmap.
void WmfCanvas::r_image(const Rect& c, const ImageRGB& image) {
  const std::string dib = dib_24_bits(image);
  // The 14 words are the header (3), raster operation (2), colour usage (1), then size and origin
  // of the source and of the target (8). Halving the bitmap size loses nothing: its 40-byte header
  // and padded rows make an even number of bytes.
  debut(meta_stretchdib, 14 + static_cast<std::uint32_t>(dib.size()) / 2);
  corps_.u32(rop_srccopy);
  corps_.u16(0);  // DIB_RGB_COLORS
  corps_.i16(borne16(image.hauteur)), corps_.i16(borne16(image.largeur));
  corps_.i16(0), corps_.i16(0);
  corps_.i16(borne16(c.hauteur())), corps_.i16(borne16(c.largeur()));
  corps_.i16(borne16(c.haut)), corps_.i16(borne16(c.gauche));
  corps_.octets(dib);
}

void WmfCanvas::r_ellipse(const Rect& r) {
  debut(meta_ellipse, 7);
  corps_.i16(borne16(r.bas)), corps_.i16(borne16(r.droite));
  corps_.i16(borne16(r.haut)), corps_.i16(borne16(r.gauche));
}

void WmfCanvas::r_texte(Point p, std::string_view texte, const std::vector<int>&) {
  // One byte a character in the 8-bit code page; no advances, so that players
  // lay the word out with their own font as a word.
  const std::string s = vers_cp1252(texte).substr(0, 32767);
  const std::uint32_t n = static_cast<std::uint32_t>(s.size());
  // Four words for y, x, count and options, then the text rounded up to whole words: 5 characters
  // take 3 words, for a record of 10. The padding byte below isn't part of the count.
  debut(meta_exttextout, 3 + 4 + (n + 1) / 2);
  corps_.i16(borne16(p.y)), corps_.i16(borne16(p.x));
  corps_.i16(static_cast<int>(n));
  corps_.u16(0);
  corps_.octets(s);
  if (n % 2) corps_.u8(0);
}

std::string WmfCanvas::octets() {
  Octets o;
  // The placeable header: key, bounding box, units per inch, checksum.
  o.u32(0x9AC6CDD7);
  o.u16(0);
  o.i16(0), o.i16(0), o.i16(borne16(largeur_)), o.i16(borne16(hauteur_));
  o.u16(static_cast<std::uint16_t>(upp_));
  o.u32(0);
  std::uint16_t somme = 0;
  // The checksum is the XOR of the ten little-endian words before it, the 20 bytes written so far.
  // The unsigned casts keep bytes above 127 from spreading their sign into the high half.
  for (int k = 0; k < 10; ++k)
    somme ^= static_cast<std::uint16_t>(static_cast<unsigned char>(o.texte()[2 * k]) |
                                        (static_cast<unsigned char>(o.texte()[2 * k + 1]) << 8));
  o.u16(somme);
  // Size in words of the metafile proper: 9 for its header, the body, 3 for the closing record.
  // The placeable header isn't counted.
  const std::uint32_t mots = 9 + static_cast<std::uint32_t>(corps_.taille() / 2) + 3;
  o.u16(1);  // in memory
  o.u16(9);
  o.u16(0x0300);
  o.u32(mots);
  o.u16(static_cast<std::uint16_t>(emplacements_.nb_max()));
  o.u32(plus_grand_);
  o.u16(0);
  o.octets(corps_.texte());
  o.u32(3), o.u16(meta_eof);
  return o.texte();
}

bool WmfCanvas::enregistrer(const std::filesystem::path& chemin, std::string* erreur) {
  return ecrire_atomique(chemin, octets(), erreur);
}

}  // namespace ionaris
