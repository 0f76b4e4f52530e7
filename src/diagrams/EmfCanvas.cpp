/*
 * Builds an enhanced metafile in memory. Each drawing or state override appends records to corps_,
 * and debut counts them as they start. Pens, brushes and fonts take numbered slots from
 * emplacements_, and a replaced object is deleted only once its successor is selected. octets()
 * then puts the header in front and the end record behind, because the header needs the final
 * size, record count and slot count.
 */
#include "diagrams/EmfCanvas.h"

#include <algorithm>

#include "core/base/texte_fichier.h"

namespace ionaris {

namespace {
// Record types of the enhanced metafile format.
enum : std::uint32_t {
  emr_header = 1, emr_polygon = 3, emr_polyline = 4, emr_eof = 14, emr_setbkmode = 18,
  emr_setrop2 = 20, emr_settextalign = 22, emr_settextcolor = 24, emr_setbkcolor = 25,
  emr_movetoex = 27, emr_selectobject = 37, emr_createpen = 38, emr_createbrushindirect = 39,
  emr_deleteobject = 40, emr_ellipse = 42, emr_rectangle = 43, emr_lineto = 54,
  emr_stretchdibits = 81, emr_extcreatefontindirectw = 82, emr_exttextoutw = 84
};
// Stock objects exist in every player, so they are selected without a create record and must not
// be deleted.
constexpr std::uint32_t stock_null_brush = 0x80000005;
constexpr std::uint32_t stock_null_pen = 0x80000008;
constexpr std::uint32_t signature_emf = 0x464D4520;

std::uint32_t couleur_ref(Couleur c) { return static_cast<std::uint32_t>(c.en_entier()); }

std::uint32_t style_plume(StylePlume s) {
  switch (s) {
    case StylePlume::tirets: return 1;
    case StylePlume::points: return 2;
    case StylePlume::tiret_point: return 3;
    case StylePlume::tiret_point_point: return 4;
    default: return 0;
  }
}

// Writes exactly `unites` code units, cutting a longer string and filling a shorter one with
// zeros, so that fixed-width fields keep their size.
void chaine_utf16(Octets& o, const std::u16string& s, std::size_t unites) {
  for (std::size_t i = 0; i < unites; ++i) o.u16(i < s.size() ? s[i] : 0);
}
}  // namespace

// A resolution of zero or less becomes 96, since ppp_ is a divisor in the header and in r_texte.
EmfCanvas::EmfCanvas(int largeur, int hauteur, const MetriqueTexte& metrique,
                     std::string description, int points_par_pouce)
    : MetafileCanvas(metrique), largeur_(largeur), hauteur_(hauteur),
      ppp_(points_par_pouce > 0 ? points_par_pouce : 96), description_(std::move(description)) {}

// `taille` is the whole record in bytes, these 8 included. The caller must append exactly the
// rest, because readers step from one record to the next by this size.
void EmfCanvas::debut(std::uint32_t type, std::uint32_t taille) {
  corps_.u32(type);
  corps_.u32(taille);
  ++nb_enregistrements_;
}

void EmfCanvas::simple(std::uint32_t type, std::uint32_t valeur) {
  debut(type, 12);
  corps_.u32(valeur);
}

// Call this after the select record of the new object: the old one is then out of use and can be
// deleted, and its slot returned. Index 0 stands for a stock object and leaves nothing to delete.
void EmfCanvas::selectionner(int& courant, int nouveau) {
  if (courant > 0) {
    simple(emr_deleteobject, static_cast<std::uint32_t>(courant));
    emplacements_.liberer(courant);
  }
  courant = nouveau;
}

void EmfCanvas::choisir_plume(const std::optional<Plume>& p) {
  if (!p) {
    simple(emr_selectobject, stock_null_pen);
    selectionner(plume_choisie_, 0);
    return;
  }
  // The new slot is taken while the old pen still holds its own, so the two never share an index.
  const int i = emplacements_.prendre();
  debut(emr_createpen, 28);
  corps_.u32(static_cast<std::uint32_t>(i));
  corps_.u32(style_plume(p->style));
  // The width is stored as a point whose y is ignored; a negative width is raised to 0.
  corps_.i32(std::max(p->epaisseur, 0));
  corps_.i32(0);
  corps_.u32(couleur_ref(p->couleur));
  simple(emr_selectobject, static_cast<std::uint32_t>(i));
  selectionner(plume_choisie_, i);
}

void EmfCanvas::choisir_brosse(const Brosse& b) {
  if (b.style == StyleBrosse::vide) {
    simple(emr_selectobject, stock_null_brush);
    selectionner(brosse_choisie_, 0);
    return;
  }
  const int i = emplacements_.prendre();
  debut(emr_createbrushindirect, 24);
  corps_.u32(static_cast<std::uint32_t>(i));
  corps_.u32(0);  // solid
  corps_.u32(couleur_ref(b.couleur));
  corps_.u32(0);
  simple(emr_selectobject, static_cast<std::uint32_t>(i));
  selectionner(brosse_choisie_, i);
}

void EmfCanvas::choisir_fonte(const Fonte& f) {
  const int i = emplacements_.prendre();
  // A LogFontPanose, the form the system itself writes.
  debut(emr_extcreatefontindirectw, 332);
  corps_.u32(static_cast<std::uint32_t>(i));
  corps_.i32(-metrique_.hauteur_em(f));  // negative: the character height, not the cell
  corps_.i32(0);
  // Both angles get the same value, as the compatible graphics mode written by r_texte requires.
  corps_.i32(f.orientation);  // escapement
  corps_.i32(f.orientation);
  corps_.i32(f.gras ? 700 : 400);
  corps_.u8(f.italique ? 1 : 0);
  corps_.u8(0);  // underline
  corps_.u8(0);  // strike-out
  corps_.u8(0);  // ANSI character set
  corps_.u8(4);  // TrueType precision
  corps_.u8(0);
  corps_.u8(2);  // proof quality
  corps_.u8(0);
  // Cutting the name at 31 units leaves at least one zero as terminator in the 32-unit field.
  chaine_utf16(corps_, vers_utf16(f.nom).substr(0, 31), 32);
  // These 228 bytes complete the record: 12 for heading and index, 92 for the basic font fields,
  // 228 here, 332 in all.
  corps_.zeros(128 + 64 + 24 + 10 + 2);  // full name, style, version..culture, panose, padding
  simple(emr_selectobject, static_cast<std::uint32_t>(i));
  selectionner(fonte_choisie_, i);
}

void EmfCanvas::ecrire_rop2(int mode) { simple(emr_setrop2, static_cast<std::uint32_t>(mode)); }
void EmfCanvas::ecrire_alignement(unsigned d) { simple(emr_settextalign, d); }
void EmfCanvas::ecrire_couleur_texte(Couleur c) { simple(emr_settextcolor, couleur_ref(c)); }

void EmfCanvas::ecrire_fond(bool opaque, Couleur c) {
  // 2 is opaque and 1 transparent; the background colour matters only when opaque.
  simple(emr_setbkmode, opaque ? 2 : 1);
  if (opaque) simple(emr_setbkcolor, couleur_ref(c));
}

void EmfCanvas::r_deplacer(Point p) {
  debut(emr_movetoex, 16);
  corps_.i32(p.x);
  corps_.i32(p.y);
}

void EmfCanvas::r_ligne_vers(Point p) {
  debut(emr_lineto, 16);
  corps_.i32(p.x);
  corps_.i32(p.y);
}

// Needs at least one point, since the bounds start from p[0]. The size is 8 bytes of heading, 16
// of bounds, 4 of count and 8 per point, so three points take 52.
void EmfCanvas::points(std::uint32_t type, std::span<const Point> p) {
  debut(type, static_cast<std::uint32_t>(28 + 8 * p.size()));
  int g = p[0].x, h = p[0].y, d = p[0].x, b = p[0].y;
  for (const auto& q : p) {
    g = std::min(g, q.x), h = std::min(h, q.y), d = std::max(d, q.x), b = std::max(b, q.y);
  }
  corps_.i32(g), corps_.i32(h), corps_.i32(d), corps_.i32(b);
  corps_.u32(static_cast<std::uint32_t>(p.size()));
  for (const auto& q : p) corps_.i32(q.x), corps_.i32(q.y);
}

void EmfCanvas::r_polyligne(std::span<const Point> p) { points(emr_polyline, p); }
void EmfCanvas::r_polygone(std::span<const Point> p) { points(emr_polygon, p); }

void EmfCanvas::r_rectangle(const Rect& r) {
  debut(emr_rectangle, 24);
  corps_.i32(r.gauche), corps_.i32(r.haut), corps_.i32(r.droite), corps_.i32(r.bas);
}

void EmfCanvas::r_ellipse(const Rect& r) {
  debut(emr_ellipse, 24);
  corps_.i32(r.gauche), corps_.i32(r.haut), corps_.i32(r.droite), corps_.i32(r.bas);
}

// EMR_STRETCHDIBITS: the bitmap info right after the 80 bytes of the record's fields.
void EmfCanvas::r_image(const Rect& c, const ImageRGB& image) {
  const std::string dib = dib_24_bits(image);
  constexpr std::uint32_t off_bmi = 80, taille_bmi = 40;
  // The bitmap string counts as a 40-byte header followed by the pixels, which therefore start at
  // offset 120 of the record.
  const std::uint32_t taille_bits = static_cast<std::uint32_t>(dib.size()) - taille_bmi;
  debut(emr_stretchdibits, off_bmi + static_cast<std::uint32_t>(dib.size()));
  // The bounds include their last pixel, hence the - 1; the target size written further down stays
  // the full width and height.
  corps_.i32(c.gauche), corps_.i32(c.haut), corps_.i32(c.droite - 1), corps_.i32(c.bas - 1);
  corps_.i32(c.gauche), corps_.i32(c.haut), corps_.i32(0), corps_.i32(0);
  corps_.i32(image.largeur), corps_.i32(image.hauteur);
  corps_.u32(off_bmi), corps_.u32(taille_bmi), corps_.u32(off_bmi + taille_bmi), corps_.u32(taille_bits);
  corps_.u32(0);  // DIB_RGB_COLORS
  corps_.u32(rop_srccopy);
  corps_.i32(c.largeur()), corps_.i32(c.hauteur());
  corps_.octets(dib);
}

void EmfCanvas::r_texte(Point p, std::string_view texte, const std::vector<int>& avances) {
  const std::u16string s = vers_utf16(texte);
  const std::uint32_t n = static_cast<std::uint32_t>(s.size());
  // The text is padded to a multiple of 4 so that the advances after it stay aligned. Three units
  // take 6 bytes, padded to 8, so the advances start at 84 and the record is 96 bytes long.
  const std::uint32_t octets_chaine = (n * 2 + 3) / 4 * 4;
  const std::uint32_t off_chaine = 76;
  const std::uint32_t off_dx = off_chaine + octets_chaine;
  debut(emr_exttextoutw, off_dx + 4 * n);
  corps_.i32(0), corps_.i32(0), corps_.i32(-1), corps_.i32(-1);  // bounds left to the player
  corps_.u32(1);                                                  // compatible graphics mode
  // Hundredths of a millimetre per unit, used by the compatible mode: about 26.46 at 96 points per
  // inch.
  corps_.f32(2540.0f / static_cast<float>(ppp_));
  corps_.f32(2540.0f / static_cast<float>(ppp_));
  corps_.i32(p.x), corps_.i32(p.y);
  corps_.u32(n);
  corps_.u32(off_chaine);
  corps_.u32(0);  // options
  corps_.i32(0), corps_.i32(0), corps_.i32(-1), corps_.i32(-1);
  corps_.u32(off_dx);
  for (char16_t c : s) corps_.u16(c);
  corps_.zeros(octets_chaine - n * 2);
  // One advance per UTF-16 unit is written even if `avances` is shorter, because the record size
  // was declared for n of them.
  for (std::uint32_t k = 0; k < n; ++k) corps_.i32(k < avances.size() ? avances[k] : 0);
}

std::string EmfCanvas::octets() {
  std::u16string desc = vers_utf16(description_);
  // The description ends with two zeros, both counted in n_desc. "Ionaris" gives 9 units, 18 bytes
  // padded to 20, and so a header of 128 bytes.
  desc.push_back(0);
  desc.push_back(0);
  const std::uint32_t n_desc = static_cast<std::uint32_t>(desc.size());
  const std::uint32_t taille_entete = 108 + (n_desc * 2 + 3) / 4 * 4;
  // The last 20 bytes are the end record.
  const std::uint32_t total = taille_entete + static_cast<std::uint32_t>(corps_.taille()) + 20;
  // The picture is the whole page, whatever was drawn on it, so that viewers keep
  // the size the export asked for.
  const Rect b{0, 0, largeur_ - 1, hauteur_ - 1};
  // Truncated to whole millimetres: 720 units at 96 per inch give 190.
  const int mm_x = largeur_ * 254 / (10 * ppp_);
  const int mm_y = hauteur_ * 254 / (10 * ppp_);

  Octets o;
  o.u32(emr_header);
  o.u32(taille_entete);
  o.i32(b.gauche), o.i32(b.haut), o.i32(b.droite), o.i32(b.bas);
  // The frame in hundredths of a millimetre, from the reference resolution.
  o.i32(0), o.i32(0);
  // The frame is inclusive like the bounds: 720 units at 96 per inch give 19050, stored as 19049.
  o.i32(largeur_ * 2540 / ppp_ - 1), o.i32(hauteur_ * 2540 / ppp_ - 1);
  o.u32(signature_emf);
  o.u32(0x00010000);
  o.u32(total);
  // The header and the end record do not go through debut, so they are added here.
  o.u32(nb_enregistrements_ + 2);
  // Tells the player how many object slots to provide, so it comes from the allocator that
  // numbered them.
  o.u16(static_cast<std::uint16_t>(emplacements_.nb_max()));
  o.u16(0);
  o.u32(n_desc);
  o.u32(108);
  o.u32(0);  // palette entries
  o.i32(largeur_), o.i32(hauteur_);
  // At least 1 millimetre, since players divide by this size to find the resolution.
  o.i32(std::max(mm_x, 1)), o.i32(std::max(mm_y, 1));
  o.u32(0), o.u32(0), o.u32(0);  // no pixel format, no OpenGL
  o.u32(static_cast<std::uint32_t>(std::max(mm_x, 1)) * 1000);
  o.u32(static_cast<std::uint32_t>(std::max(mm_y, 1)) * 1000);
  chaine_utf16(o, desc, desc.size());
  o.zeros(taille_entete - 108 - n_desc * 2);
  o.octets(corps_.texte());
  // The end record has no palette entries and repeats its size in its last field.
  o.u32(emr_eof), o.u32(20), o.u32(0), o.u32(16), o.u32(20);
  return o.texte();
}

bool EmfCanvas::enregistrer(const std::filesystem::path& chemin, std::string* erreur) {
  return ecrire_atomique(chemin, octets(), erreur);
}

}  // namespace ionaris
