#pragma once
// Message numbers of the Riverside/Wilcox window's captions and texts.

namespace ionaris::texte_divers {

inline constexpr int laissees = 2100;      // "%1 analyse(s) laissée(s) hors du diagramme."
inline constexpr int autres_laissees = 2101;
inline constexpr int valider = 2102;
inline constexpr int tableau = 2103;
inline constexpr int options = 2104;
inline constexpr int deplacement = 2105;
inline constexpr int legende_mode = 2106;
inline constexpr int lot = 2107;
inline constexpr int titre2 = 2108;
inline constexpr int titre = 2109;
inline constexpr int taille = 2110;
inline constexpr int gras = 2111;
inline constexpr int couleur_texte = 2112;
inline constexpr int titre_x = 2113;
inline constexpr int titre_sar = 2114;
inline constexpr int titre_na = 2115;
inline constexpr int titre_esp = 2116;
// The default axis titles, in the language chosen.
inline constexpr int defaut_titre_x = 2117;
inline constexpr int defaut_titre_sar = 2118;
inline constexpr int defaut_titre_na = 2119;
inline constexpr int defaut_titre_esp = 2120;
inline constexpr int trait = 2121;
inline constexpr int couleur_trait = 2122;
inline constexpr int couleur = 2123;  // then "n && b", "gris"
inline constexpr int qualificatifs = 2126;
inline constexpr int quadrillage = 2127;
inline constexpr int afficher = 2128;
inline constexpr int rien = 2129;  // then libellé, nom, n°
inline constexpr int angle = 2133;
inline constexpr int couleur_imposee = 2134;
inline constexpr int legende = 2135;
inline constexpr int qualificatif = 2137;
inline constexpr int fenetre = 2138;
inline constexpr int titres = 2139;
inline constexpr int etiquettes = 2140;
inline constexpr int lignes = 2141;
inline constexpr int bouton_principal = 2142;  // the main window's button
inline constexpr int conductivite = 2143;
inline constexpr int mesuree = 2144;  // then calculée
// The default qualification texts, in the language chosen.
inline constexpr int excellente = 2146;  // then bonne, admissible, médiocre, mauvaise
inline constexpr int fonte = 2151;
// The items of "Titre 2" and "[meq/L]" (names and formulas, the same in every language).
inline constexpr int riverside = 2152;  // then Wilcox log, Wilcox
inline constexpr int sar = 2155;        // then Na%, ESP

}  // namespace ionaris::texte_divers
