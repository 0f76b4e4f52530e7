/*
 * Declares the class that takes the primitives and state changes MetafileCanvas passes down and
 * appends them to one growing body. `octets` can then wrap that body into a complete file image,
 * and `enregistrer` writes the same bytes to disk.
 */
#pragma once
// A placeable (Aldus) Windows metafile written record by record, for programs
// that still want the old format: objects, SetROP2 for the mask pen mode, text
// alignment and turned fonts, 16-bit coordinates.

#include <filesystem>
#include <string>

#include "diagrams/MetafileCanvas.h"

namespace ionaris {

// The base keeps a reference to `metrique`, which must therefore outlive the canvas.
class WmfCanvas : public MetafileCanvas {
 public:
  WmfCanvas(int largeur, int hauteur, const MetriqueTexte& metrique, int unites_par_pouce = 96);

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  std::string octets();
  bool enregistrer(const std::filesystem::path& chemin, std::string* erreur = nullptr);

 protected:
  void choisir_plume(const std::optional<Plume>& plume) override;
  void choisir_brosse(const Brosse& brosse) override;
  void choisir_fonte(const Fonte& fonte) override;
  void ecrire_rop2(int mode) override;
  void ecrire_alignement(unsigned drapeaux) override;
  void ecrire_couleur_texte(Couleur c) override;
  void ecrire_fond(bool opaque, Couleur c) override;
  void r_deplacer(Point p) override;
  void r_ligne_vers(Point p) override;
  void r_polyligne(std::span<const Point> p) override;
  void r_polygone(std::span<const Point> p) override;
  void r_rectangle(const Rect& r) override;
  void r_ellipse(const Rect& r) override;
  void r_texte(Point p, std::string_view texte, const std::vector<int>& avances) override;
  void r_image(const Rect& cible, const ImageRGB& image) override;

 private:
  // The caller must follow with exactly `mots` - 3 words of parameters.
  void debut(std::uint16_t fonction, std::uint32_t mots);
  void mot_simple(std::uint16_t fonction, std::uint16_t valeur, bool reserve);
  void couleur(std::uint16_t fonction, Couleur c);
  // `courant` is one of the three `_choisie_` fields below and is updated in place.
  void remplacer(int& courant, int nouveau);
  void points(std::uint16_t fonction, std::span<const Point> p);

  int largeur_, hauteur_, upp_;
  Octets corps_;
  // Starts at 3, the size of the closing record, which `octets` writes without going through
  // `debut`.
  std::uint32_t plus_grand_ = 3;
  EmplacementsObjets emplacements_{0};
  // Slots of the selected objects; -1 until the first of its kind is created, so that no deletion
  // is written for it.
  int plume_choisie_ = -1;
  int brosse_choisie_ = -1;
  int fonte_choisie_ = -1;
};

}  // namespace ionaris
