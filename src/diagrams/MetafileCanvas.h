#pragma once
// What the two metafile writers share: the canvas state turned into graphic
// objects and modes only when a primitive needs them, the object slots, the
// bounds of what was drawn, and little-endian byte writing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/DiagramCanvas.h"

namespace ionaris {

class Octets {
 public:
  void u8(std::uint8_t v) { s_.push_back(static_cast<char>(v)); }
  void u16(std::uint16_t v) { u8(v & 0xFF), u8(v >> 8); }
  void i16(int v) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
  void u32(std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void f32(float v);
  void octets(std::string_view b) { s_.append(b); }
  void zeros(std::size_t n) { s_.append(n, '\0'); }
  void remplacer_u32(std::size_t position, std::uint32_t v);
  void remplacer_u16(std::size_t position, std::uint16_t v);
  std::size_t taille() const { return s_.size(); }
  const std::string& texte() const { return s_; }
  std::string& texte() { return s_; }

 private:
  std::string s_;
};

// UTF-8 to UTF-16 code units, and to CP1252 bytes ('?' for what has none).
std::u16string vers_utf16(std::string_view utf8);
std::string vers_cp1252(std::string_view utf8);
// The characters of a UTF-8 text, one string each.
std::vector<std::string> caracteres_utf8(std::string_view utf8);

// A device-independent bitmap of 24 bits, bottom row first, rows padded to four
// bytes: the header (40 bytes) then the pixels, as both formats embed it.
std::string dib_24_bits(const ImageRGB& image);
inline constexpr std::uint32_t rop_srccopy = 0x00CC0020;

// Raster operations and text alignment flags of the metafile formats.
inline constexpr int r2_copypen = 13;
inline constexpr int r2_maskpen = 9;
unsigned drapeaux_alignement(const Alignement& a);

// Lowest free slot first, as the players expect.
class EmplacementsObjets {
 public:
  explicit EmplacementsObjets(int premier) : premier_(premier) {}
  int prendre();
  void liberer(int i);
  int nb_max() const { return premier_ + static_cast<int>(pris_.size()); }

 private:
  int premier_;
  std::vector<bool> pris_;
};

class MetafileCanvas : public DiagramCanvas {
 public:
  void ligne(Point a, Point b) override;
  void polyligne(std::span<const Point> points) override;
  void polygone(std::span<const Point> points) override;
  void rectangle(const Rect& r) override;
  void remplir_rectangle(const Rect& r) override;
  void ellipse(const Rect& boite) override;
  void texte(int x, int y, std::string_view texte) override;
  void texte_rect(const Rect& r, std::string_view texte, AlignH h) override;
  int largeur_texte(std::string_view texte) override;
  int hauteur_texte(std::string_view texte) override;
  void image(const Rect& cible, const ImageRGB& image) override;

  // The smallest box holding everything drawn, inclusive; empty optional when nothing.
  std::optional<Rect> bornes() const { return bornes_; }

 protected:
  explicit MetafileCanvas(const MetriqueTexte& metrique) : metrique_(metrique) {}

  // Object hooks: create the object, select it, delete the one it replaces.
  virtual void choisir_plume(const std::optional<Plume>& plume) = 0;  // empty: null pen
  virtual void choisir_brosse(const Brosse& brosse) = 0;
  virtual void choisir_fonte(const Fonte& fonte) = 0;
  virtual void ecrire_rop2(int mode) = 0;
  virtual void ecrire_alignement(unsigned drapeaux) = 0;
  virtual void ecrire_couleur_texte(Couleur c) = 0;
  virtual void ecrire_fond(bool opaque, Couleur c) = 0;
  // Records of the primitives, in device units.
  virtual void r_deplacer(Point p) = 0;
  virtual void r_ligne_vers(Point p) = 0;
  virtual void r_polyligne(std::span<const Point> p) = 0;
  virtual void r_polygone(std::span<const Point> p) = 0;
  virtual void r_rectangle(const Rect& r) = 0;
  virtual void r_ellipse(const Rect& r) = 0;
  virtual void r_texte(Point p, std::string_view texte, const std::vector<int>& avances) = 0;
  virtual void r_image(const Rect& cible, const ImageRGB& image) = 0;

  const MetriqueTexte& metrique_;

 private:
  void preparer_plume(bool nulle);
  void preparer_brosse();
  void preparer_rop2(ModePlume mode);
  void preparer_texte(const Alignement& a);
  void etendre(int x, int y, int marge);
  void dessiner_texte(Point p, std::string_view texte, const Alignement& a);

  std::optional<std::optional<Plume>> plume_ecrite_;
  std::optional<Brosse> brosse_ecrite_;
  std::optional<Fonte> fonte_ecrite_;
  std::optional<int> rop2_ecrit_;
  std::optional<unsigned> alignement_ecrit_;
  std::optional<Couleur> couleur_texte_ecrite_;
  std::optional<std::pair<bool, Couleur>> fond_ecrit_;
  std::optional<Point> position_ecrite_;
  std::optional<Rect> bornes_;
};

}  // namespace ionaris
