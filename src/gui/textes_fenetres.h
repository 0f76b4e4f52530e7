#pragma once
// Message numbers of the captions, hints and menu entries of the windows of the
// shell (main window, question dialog, constants window). Numbers the dialogs
// name themselves (9 "Quitter", 286 "Oui", 287 "Non", ...) are used directly.

namespace ionaris::texte {

// main window: command panel, labels, panels
inline constexpr int lire_fichier = 190;
inline constexpr int lire_donnees = 191;
inline constexpr int enregistrer_tableau = 192;
inline constexpr int recalculer = 193;
inline constexpr int recalculer_aide = 194;
inline constexpr int colonnes_supplementaires = 195;
inline constexpr int tc_libelle = 196;
inline constexpr int degres = 197;
inline constexpr int lieu = 198;
inline constexpr int esc = 199;
inline constexpr int esc_aide = 200;
inline constexpr int dlg_annuler = 201;
inline constexpr int dlg_ok = 202;
inline constexpr int fichier_aide = 203;
inline constexpr int unite_titre = 205;
inline constexpr int unite_mg = 206;
inline constexpr int unite_meq = 207;
inline constexpr int unite_mmol = 208;
inline constexpr int traiter = 209;
inline constexpr int chargement = 210;
inline constexpr int progression_titre = 211;
inline constexpr int echantillon = 212;
inline constexpr int ecoule = 213;
inline constexpr int splash = 214;
inline constexpr int apropos = 215;

// menus of the main window
inline constexpr int menu_fichier = 241;
inline constexpr int menu_enregistrer = 242;
inline constexpr int menu_quitter = 243;
inline constexpr int menu_rouvrir = 244;
inline constexpr int menu_langue = 245;
inline constexpr int langue_fr = 246;
inline constexpr int langue_en = 247;
inline constexpr int langue_de = 248;
inline constexpr int langue_es = 249;
inline constexpr int langue_autres = 250;
inline constexpr int langue_numeros = 251;
inline constexpr int langue_editer = 252;
inline constexpr int menu_outils = 253;
inline constexpr int menu_constantes = 254;
inline constexpr int menu_options = 255;
inline constexpr int quitter_sans_confirmation = 256;
inline constexpr int menu_aide = 257;
inline constexpr int menu_manuels = 258;
inline constexpr int manuel_base = 259;
inline constexpr int manuel_en = 260;
inline constexpr int manuel_acp = 261;
inline constexpr int manuel_problemes = 262;
inline constexpr int menu_apropos = 263;
inline constexpr int tableur_excel = 264;
inline constexpr int tableur_libre = 265;
inline constexpr int tableur_texte = 266;
inline constexpr int feuille1 = 267;
inline constexpr int aide_flottante = 268;
inline constexpr int ne_pas_vider_groupe = 269;
inline constexpr int tds_sans_sio2 = 270;
inline constexpr int facteur_concentration = 271;
inline constexpr int affichage_simplifie = 272;
inline constexpr int menu_tableur = 273;

// constants window
inline constexpr int cst_titre = 304;
inline constexpr int cst_methodes = 305;
inline constexpr int cst_calcul = 306;
inline constexpr int cst_enregistrer = 307;
inline constexpr int cst_enregistrer_aide = 308;
inline constexpr int cst_modifiable = 309;
inline constexpr int cst_suivant = 310;
inline constexpr int cst_precedent = 311;
inline constexpr int cst_debut = 312;
inline constexpr int cst_fin = 313;
inline constexpr int cst_presse_papier = 314;
inline constexpr int cst_tableau = 315;
inline constexpr int cst_periodique = 316;
inline constexpr int cst_wateq = 317;
inline constexpr int cst_physiques = 318;
inline constexpr int cst_pdf_nb = 319;
inline constexpr int cst_pdf_couleur = 320;
inline constexpr int cst_pdf_c14 = 321;
inline constexpr int cst_isotopes = 322;
inline constexpr int cst_periodique_perso = 323;
inline constexpr int cst_interpolations = 324;
inline constexpr int cst_cond_mol = 325;
inline constexpr int cst_expression = 326;
inline constexpr int cst_temperature = 327;
inline constexpr int cst_rechercher = 328;

}  // namespace ionaris::texte
