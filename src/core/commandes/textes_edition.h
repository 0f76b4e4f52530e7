#pragma once
// Message numbers of the texts that table editing and group assignment add to
// the catalogue (the numbers the questions name themselves are used directly).

namespace ionaris::texte_edition {

inline constexpr int menu_edition = 1350;
inline constexpr int annuler = 1351;
inline constexpr int retablir = 1352;
inline constexpr int tableau_plein = 1353;
inline constexpr int dates_illisibles = 1354;
inline constexpr int clusters_absents = 1355;
inline constexpr int groupes_au_plus_30 = 1356;
inline constexpr int cluster_au_plus_30 = 1357;
inline constexpr int cluster_illisible = 1358;
inline constexpr int phreeqc_indisponible = 1359;

// What each step of the history is called in the Edit menu.
inline constexpr int saisie = 1360;
inline constexpr int effacement = 1361;
inline constexpr int recopie = 1362;
inline constexpr int insertion = 1363;
inline constexpr int suppression = 1364;
inline constexpr int tri = 1365;
inline constexpr int remplissage = 1366;
inline constexpr int copie_conductivite = 1367;
inline constexpr int affectation = 1368;
inline constexpr int legendes = 1369;

}  // namespace ionaris::texte_edition
