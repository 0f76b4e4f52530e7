#pragma once
// Message numbers of the Korjinski window's captions and help.

namespace ionaris::texte_korjinski {

inline constexpr int valider = 2252;
inline constexpr int tableau = 2253;
inline constexpr int quitter = 2254;
inline constexpr int temperature = 2255;
inline constexpr int resolution = 2256;
inline constexpr int axe_x = 2257;
inline constexpr int axe_y = 2258;
inline constexpr int axe_z = 2259;
inline constexpr int titre = 2260;
inline constexpr int fonte = 2261;
inline constexpr int taille_noms = 2262;
inline constexpr int taille_etiquettes = 2263;
inline constexpr int afficher = 2264;  // then rien, libellé, nom, n°, Date
inline constexpr int enregistrer = 2270;
inline constexpr int charger = 2271;
inline constexpr int aide = 2272;
inline constexpr int couleur_etiquettes = 2273;
inline constexpr int aide_stabilite = 2274;
inline constexpr int bouton = 2275;  // the main window's button
inline constexpr int table_mineraux = 2276;
inline constexpr int axes = 2277;
inline constexpr int increment = 2278;
inline constexpr int clic_droit = 2279;
inline constexpr int imprimer = 2280;
inline constexpr int presse_papier = 2281;
inline constexpr int enregistrer_image = 2282;
inline constexpr int titres_axes = 2283;
inline constexpr int quantites = 2284;  // the five quantities, "Log H4SiO4" … "Log Mg++/H+²"
inline constexpr int mini = 2289;       // then maxi, pas: the axis grid's headers
// 2292 to 2299: the mineral table's headers "minéral", "formule", "lgK(25)" … "lgK(250)",
// the same in every language, as the table files hold them.

}  // namespace ionaris::texte_korjinski
