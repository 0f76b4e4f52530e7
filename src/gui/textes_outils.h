/*
 * Names two blocks of catalogue numbers, 2600 to 2623 around the correlation window and 2553 to
 * 2590 for the titration window. Code hands such a constant to the message catalogue to get the
 * text in the current language. Being inline constexpr, the constants can be included by several
 * source files without clashing at link time. They extend the namespace that the shell's numbers
 * use, so a name defined there cannot be defined again here.
 */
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
// 2609 has no name here: the run goes from 2608 straight to 2610.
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
// This number and the next lack the stat_ prefix but continue the same block, as 2622 and 2623, so
// a new correlation text cannot take them.
inline constexpr int bouton_statistique = 2622;
inline constexpr int bouton_simulation_ph = 2623;

// titration window (2552, the steps without a root, is the drawing's: diagrams/pH.h)
inline constexpr int ph_titre_fenetre = 2553;
inline constexpr int ph_c0 = 2554;
inline constexpr int ph_cr = 2555;
inline constexpr int ph_vs = 2556;
inline constexpr int ph_initial = 2557;
inline constexpr int ph_reactif = 2558;
inline constexpr int ph_acide = 2559;
inline constexpr int ph_basique = 2560;
inline constexpr int ph_pka1 = 2561;
inline constexpr int ph_pka2 = 2562;
inline constexpr int ph_pka3 = 2563;
inline constexpr int ph_activite = 2564;
inline constexpr int ph_virage1 = 2565;
inline constexpr int ph_virage2 = 2566;
inline constexpr int ph_resolution = 2567;
inline constexpr int ph_courbe = 2568;
inline constexpr int ph_points = 2569;
inline constexpr int ph_lignes = 2570;
inline constexpr int ph_cercles = 2571;
inline constexpr int ph_epaisseur = 2572;
inline constexpr int ph_especes = 2573;
inline constexpr int ph_aucune = 2574;
inline constexpr int ph_derivee = 2575;
inline constexpr int ph_gran = 2576;
inline constexpr int ph_gran_libelle = 2577;
inline constexpr int ph_titre = 2578;
inline constexpr int ph_gras = 2579;
inline constexpr int ph_redessiner = 2580;
inline constexpr int ph_par_dessus = 2581;
inline constexpr int ph_tableau = 2582;
inline constexpr int ph_quitter_direct = 2583;
inline constexpr int ph_mini = 2584;
inline constexpr int ph_maxi = 2585;
inline constexpr int ph_pas = 2586;
inline constexpr int ph_hauteur = 2587;
inline constexpr int ph_titre_defaut = 2588;
inline constexpr int ph_fois_aide = 2589;
// The ph_ numbers run without a gap from 2553 to this one, 38 entries.
inline constexpr int ph_divise_aide = 2590;

}  // namespace ionaris::texte
