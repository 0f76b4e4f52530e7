#pragma once
// An enhanced metafile written record by record: pens, brushes and fonts as
// objects, the mask pen mode as the raster operation SetROP2, text alignment,
// rotated fonts. Coordinates are device units of a W × H reference surface.

#include <filesystem>
#include <string>

#include "diagrams/MetafileCanvas.h"

namespace ionaris {

class EmfCanvas : public MetafileCanvas {
 public:
  // `description`: the text stored in the header ("Ionaris").
  EmfCanvas(int largeur, int hauteur, const MetriqueTexte& metrique,
            std::string description = "Ionaris", int points_par_pouce = 96);

  int largeur() const { return largeur_; }
  int hauteur() const { return hauteur_; }
  // Closes the metafile (end record, header completed) and gives its bytes; the
  // canvas can still be asked again, it gives the same bytes.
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
  void debut(std::uint32_t type, std::uint32_t taille);
  void simple(std::uint32_t type, std::uint32_t valeur);
  void selectionner(int& courant, int nouveau);
  void points(std::uint32_t type, std::span<const Point> p);

  int largeur_, hauteur_, ppp_;
  std::string description_;
  Octets corps_;
  std::uint32_t nb_enregistrements_ = 0;
  EmplacementsObjets emplacements_{1};
  int plume_choisie_ = 0;   // object index, 0 for a stock object
  int brosse_choisie_ = 0;
  int fonte_choisie_ = 0;
};

}  // namespace ionaris
