#pragma once
// Message numbers of the captions of the Schoeller-Berkaloff, Stiff and Stabler
// windows and of their buttons in the main window.

#include <vector>

namespace ionaris::texte_eaux {

inline constexpr int bouton_schoeller = 1803;
inline constexpr int bouton_stiff = 1804;
inline constexpr int bouton_stabler = 1805;
inline constexpr int menu_grilles = 1806;
inline constexpr int fenetre_schoeller = 1807;
inline constexpr int fenetre_stiff = 1808;
inline constexpr int fenetre_stabler = 1809;
inline constexpr int valider = 1810;
inline constexpr int tableau = 1811;
inline constexpr int titre = 1812;
inline constexpr int gras = 1813;
inline constexpr int afficher = 1814;
inline constexpr int rien = 1815;  // then libellé, nom, n°, Date
inline constexpr int couleur = 1820;  // then noir et blanc, gris, couleur groupe
inline constexpr int fonte = 1824;
inline constexpr int format = 1825;
inline constexpr int carre = 1826;  // then A4
inline constexpr int a_droite = 1828;  // then centré, à gauche
inline constexpr int taille = 1831;
// Schoeller-Berkaloff
inline constexpr int max = 1835;
inline constexpr int min = 1836;
inline constexpr int valeurs_lues = 1837;
inline constexpr int cellule_vide = 1838;
inline constexpr int tirets = 1839;
inline constexpr int ecart = 1840;
inline constexpr int titre2_schoeller = 1841;
inline constexpr int aide_grille = 1842;
inline constexpr int style_tirets = 1843;
inline constexpr int echelle = 1844;
// Stiff
inline constexpr int max_meq = 1850;
inline constexpr int pas_meq = 1851;
inline constexpr int distance = 1852;
inline constexpr int taille_ions = 1853;
inline constexpr int bord_polygone = 1854;
inline constexpr int fond_polygone = 1855;
inline constexpr int cadres = 1856;
inline constexpr int noms_eaux = 1857;
inline constexpr int mot_stiff = 1858;
inline constexpr int transparent = 1859;
inline constexpr int que_polygones = 1860;
inline constexpr int compact = 1861;
inline constexpr int epaisseur_trait = 1862;
inline constexpr int interligne_noms = 1863;
inline constexpr int max_premiere = 1864;
inline constexpr int grilles = 1865;
inline constexpr int axono_horizontale = 1866;  // then the four other papers
inline constexpr int epaisseur = 1871;
inline constexpr int interligne = 1872;
inline constexpr int multiple = 1873;
inline constexpr int diviseur = 1874;
inline constexpr int zoom_tout = 1875;
inline constexpr int couleurs = 1876;
// Stabler
inline constexpr int hauteur_element = 1880;
inline constexpr int exterieur = 1881;
inline constexpr int colonne_alcalinite = 1882;
inline constexpr int aide_pastilles = 1883;
inline constexpr int texte = 1884;
inline constexpr int mot_stabler = 1885;

// Numbers n, n + 1, ..., n + k − 1.
inline std::vector<int> suite(int n, int k) {
  std::vector<int> v;
  for (int i = 0; i < k; ++i) v.push_back(n + i);
  return v;
}

}  // namespace ionaris::texte_eaux
