#pragma once
// Message numbers of the captions and messages of the group dialog, the export
// dialog, the sheet choice window and the constants window.

namespace ionaris::texte {

// group dialog
inline constexpr int grp_titre = 1202;
inline constexpr int grp_sigle = 1203;
inline constexpr int grp_afficher = 1204;
inline constexpr int grp_effacer = 1205;
inline constexpr int grp_ok = 1206;

// export dialog
inline constexpr int exp_taille = 1207;
inline constexpr int exp_extension = 1208;
inline constexpr int exp_retour = 1209;

// sheet choice window
inline constexpr int xls_filtre = 1210;
inline constexpr int xls_du = 1211;
inline constexpr int xls_au = 1212;

// constants window
inline constexpr int cst_pris_en_compte = 1213;
inline constexpr int cst_introuvable = 1214;
inline constexpr int cst_de_fichier = 1215;
// The methods text: its title, then sections of a heading and its lines.
inline constexpr int cst_methodes_titre = 1220;
inline constexpr int cst_methodes_sections[][4] = {{1221, 1222, 1223, 1224}, {1225, 1226, 1227, 1228}, {1229, 1230}};
// Column headers, one message per column in order.
inline constexpr int cst_entetes_equilibres = 1231;  // 13 columns
inline constexpr int cst_entetes_ions = 1244;        // 6 columns

}  // namespace ionaris::texte
