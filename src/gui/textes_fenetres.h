/*
 * Gives compile-time names to entries of the message catalogue, so that window code asks for a
 * text by name while the wording stays in the catalogue. TForm9, for instance, passes dlg_annuler
 * to MessageCatalogue::message and puts the string it gets on a button. The value is the link
 * between the two sides: change it alone and the window shows another entry. The names share the
 * namespace ionaris::texte with the correlation and titration numbers, so a new name must be new
 * in both lists; the prefixes menu_, cst_, stat_ and ph_ help to keep them apart.
 */
#pragma once
// Message numbers of the captions, hints and menu entries of the windows of the
// shell (main window, question dialog, constants window). Numbers the dialogs
// name themselves (9 "Quitter", 286 "Oui", 287 "Non", ...) are used directly.

namespace ionaris::texte {

// main window: command panel, labels, panels
inline constexpr int lire_fichier = 393;
inline constexpr int lire_donnees = 394;
inline constexpr int enregistrer_tableau = 395;
inline constexpr int recalculer = 396;
inline constexpr int recalculer_aide = 397;
inline constexpr int colonnes_supplementaires = 398;
inline constexpr int tc_libelle = 399;
inline constexpr int degres = 400;
inline constexpr int lieu = 401;
inline constexpr int esc = 402;
inline constexpr int esc_aide = 403;
// TForm9 reads this number and the next for its 'E' and 'K' buttons, when the language is applied
// and again when a question is prepared.
inline constexpr int dlg_annuler = 404;
inline constexpr int dlg_ok = 405;
inline constexpr int fichier_aide = 406;
// The run jumps from 406 to 408, so a name's place in the list does not give its value.
inline constexpr int unite_titre = 408;
inline constexpr int unite_mg = 409;
inline constexpr int unite_meq = 410;
inline constexpr int unite_mmol = 411;
inline constexpr int traiter = 412;
inline constexpr int chargement = 413;
inline constexpr int progression_titre = 414;
inline constexpr int echantillon = 415;
inline constexpr int ecoule = 416;
inline constexpr int splash = 417;
inline constexpr int apropos = 418;
inline constexpr int piper = 419;
inline constexpr int traiter_excel = 420;
// 454 and 455 follow on from menu_tableur's 453, although they stand with the command panel: look
// through the whole list before taking a number.
inline constexpr int excel_norme = 454;
inline constexpr int voir_excel = 455;

// menus of the main window
inline constexpr int menu_fichier = 421;
inline constexpr int menu_enregistrer = 422;
inline constexpr int menu_quitter = 423;
inline constexpr int menu_rouvrir = 424;
inline constexpr int menu_langue = 425;
inline constexpr int langue_fr = 426;
inline constexpr int langue_en = 427;
inline constexpr int langue_de = 428;
inline constexpr int langue_es = 429;
inline constexpr int langue_autres = 430;
inline constexpr int langue_numeros = 431;
inline constexpr int langue_editer = 432;
inline constexpr int menu_outils = 433;
inline constexpr int menu_constantes = 434;
inline constexpr int menu_options = 435;
inline constexpr int quitter_sans_confirmation = 436;
inline constexpr int menu_aide = 437;
inline constexpr int menu_manuels = 438;
inline constexpr int manuel_base = 439;
inline constexpr int manuel_en = 440;
inline constexpr int manuel_acp = 441;
inline constexpr int manuel_problemes = 442;
inline constexpr int menu_apropos = 443;
inline constexpr int tableur_excel = 444;
// From here the values leave the run 421 to 444; the quoted words show which entry is meant.
inline constexpr int tableur_libre = 1643;  // "OpenOffice/LibreOffice"
inline constexpr int tableur_texte = 1646;  // "Fichiers texte ( séparateur : tabulation )"
inline constexpr int feuille1 = 1621;        // "Chercher \"Nom\" automatiquement dans la feuille  n°1"
inline constexpr int aide_flottante = 1630;  // "Aide flottante"
inline constexpr int ne_pas_vider_groupe = 1642;  // "laisser vide la colonne Groupe si ..."
// Back near the menu run: 450 to 453, just below excel_norme's 454.
inline constexpr int tds_sans_sio2 = 450;
inline constexpr int facteur_concentration = 451;
inline constexpr int affichage_simplifie = 452;
inline constexpr int menu_tableur = 453;
// 2700 to 2706 form a block of their own, away from the other menu numbers.
inline constexpr int paires_ions = 2700;
inline constexpr int paires_titre = 2701;
inline constexpr int paires_source = 2702;
inline constexpr int paires_integrees = 2703;
inline constexpr int paires_espece = 2704;
inline constexpr int paires_reaction = 2705;
inline constexpr int paires_en_usage = 2706;

// constants window
inline constexpr int cst_titre = 458;
inline constexpr int cst_methodes = 459;
inline constexpr int cst_calcul = 460;
inline constexpr int cst_enregistrer = 461;
inline constexpr int cst_enregistrer_aide = 462;
inline constexpr int cst_modifiable = 463;
inline constexpr int cst_suivant = 464;
inline constexpr int cst_precedent = 465;
inline constexpr int cst_debut = 466;
inline constexpr int cst_fin = 467;
inline constexpr int cst_presse_papier = 468;
inline constexpr int cst_tableau = 469;
inline constexpr int cst_periodique = 470;
inline constexpr int cst_wateq = 471;
inline constexpr int cst_physiques = 472;
inline constexpr int cst_pdf_nb = 473;
inline constexpr int cst_pdf_couleur = 474;
inline constexpr int cst_pdf_c14 = 475;
inline constexpr int cst_isotopes = 476;
inline constexpr int cst_periodique_perso = 477;
inline constexpr int cst_interpolations = 478;
inline constexpr int cst_cond_mol = 479;
inline constexpr int cst_expression = 480;
inline constexpr int cst_temperature = 481;
inline constexpr int cst_rechercher = 482;
// Lies outside this window's run of 458 to 482, so it cannot be found by counting on from
// cst_rechercher.
inline constexpr int cst_indices_phreeqc = 2438;

}  // namespace ionaris::texte
