#pragma once
// Message numbers of the captions and messages of the group dialog, the export
// dialog, the sheet choice window, the constants window, the buttons every
// diagram window has, the question dialog and the Piper window.

#include <vector>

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

// buttons of every diagram window; the question dialog
inline constexpr int fen_imprimer = 1250;
inline constexpr int fen_presse_papier = 1251;
inline constexpr int fen_enregistrer_image = 1252;
inline constexpr int dlg_message = 1253;

// Piper window
inline constexpr int pip_valider = 1260;
inline constexpr int pip_tableau = 1261;
inline constexpr int pip_tableau_a_cote = 1262;
inline constexpr int pip_options_groupes = 1263;
inline constexpr int pip_deplacement_dessin = 1264;
inline constexpr int pip_legende = 1265;
inline constexpr int pip_deplacement_etiquettes = 1266;
inline constexpr int pip_etiquettes_sur_point = 1267;
inline constexpr int pip_affectation_lot = 1268;
inline constexpr int pip_modes = 1269;             // Global, Cations, Anions, Ternaire
inline constexpr int pip_cations = 1270;
inline constexpr int pip_anions = 1271;
inline constexpr int pip_triangle_cations = 1273;
inline constexpr int pip_triangle_anions = 1274;
inline constexpr int pip_sans_no3 = 1275;
inline constexpr int pip_couleurs = 1276;          // couleur, n && b, gris, transparent
inline constexpr int pip_titres = 1280;
inline constexpr int pip_titre = 1281;
inline constexpr int pip_taille = 1282;
inline constexpr int pip_gras = 1283;
inline constexpr int pip_titre2 = 1284;
inline constexpr int pip_masquer = 1285;
inline constexpr int pip_sigle = 1286;
inline constexpr int pip_sigles = 1287;            // rien, libellé, nom, n°, date
inline constexpr int pip_transparent = 1292;
inline constexpr int pip_cercles = 1293;
inline constexpr int pip_aire = 1294;
inline constexpr int pip_couleur_groupe = 1295;
inline constexpr int pip_exemple_avant = 1296;
inline constexpr int pip_exemple_apres = 1297;
inline constexpr int pip_hauteur_ions = 1298;
inline constexpr int pip_hauteur_graduations = 1299;
inline constexpr int pip_hauteur = 1300;
inline constexpr int pip_angle = 1301;
inline constexpr int pip_interligne = 1302;
inline constexpr int pip_epaisseur = 1303;
inline constexpr int pip_couleur_etiquettes = 1304;

// XY window; Schoeller-Berkaloff grid
inline constexpr int xy_abs_x = 1310;
inline constexpr int xy_abs_y = 1311;
inline constexpr int xy_aide_en_ligne = 1312;
// Column headers of the scale and line grids (0: a column without header).
inline const std::vector<int> xy_entetes_echelles = {0, 1316, 1317, 1318, 1319, 1320, 1321, 1322, 1323};
inline const std::vector<int> xy_entetes_droites = {1324, 0, 1326, 1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335};
inline constexpr int sch_style_tirets = 1336;
inline constexpr int sch_epaisseur = 1337;

// main window: the group table's headers, the calculation panel
inline constexpr int grp_entetes = 1339;  // Groupe, Légende, Fond, Bord
inline constexpr int calc_ecart = 1343;
inline constexpr int calc_balance = 1344;
inline constexpr int calc_etendue = 1345;
inline constexpr int calc_ne_pas_modifier = 1346;
inline constexpr int calc_hco3_balance = 1347;
inline constexpr int calc_hco3_ka1 = 1348;
inline constexpr int calc_groupe_2 = 1349;
inline constexpr int calc_groupes_2_3 = 1216;

}  // namespace ionaris::texte
