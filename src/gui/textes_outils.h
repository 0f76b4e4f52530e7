#pragma once
// Message numbers of the captions, hints and messages of the correlation and
// titration windows.

namespace ionaris::texte {

// correlation window
inline constexpr int stat_titre = 2600;
inline constexpr int stat_calcul = 2601;
inline constexpr int stat_presse_papier = 2602;
inline constexpr int stat_presse_papier_aide = 2603;
inline constexpr int stat_diagonale = 2604;
inline constexpr int stat_aide = 2605;
inline constexpr int stat_binaire = 2606;
inline constexpr int stat_retour = 2607;
inline constexpr int stat_tableau = 2608;
inline constexpr int stat_coef_min = 2610;
inline constexpr int stat_type = 2611;
inline constexpr int stat_type_r = 2612;
inline constexpr int stat_type_r2 = 2613;
inline constexpr int stat_triangulaire = 2614;
inline constexpr int stat_balance_max = 2615;
inline constexpr int stat_groupe = 2616;
inline constexpr int stat_aide_texte = 2617;
inline constexpr int stat_ecriture_impossible = 2618;
inline constexpr int stat_xy_absent = 2619;
inline constexpr int stat_arriere_aide = 2620;
inline constexpr int stat_avant_aide = 2621;
inline constexpr int bouton_statistique = 2622;
inline constexpr int bouton_simulation_ph = 2623;

}  // namespace ionaris::texte
