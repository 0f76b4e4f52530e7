/*
 * Gives names to the consecutive integers 2400 to 2437, without a gap or a repeat, so that callers
 * ask for a message by name. The constants hold no text and carry no logic: a value must equal the
 * number under which its text is stored, so renumbering one here alone makes a caller show another
 * text. Being inline constexpr, they have one definition shared by the sources that include them.
 */
#pragma once
// Message numbers of the PHREEQC link (the run, its messages, its panel and
// menu entries). The numbers the link shares with the main window (116-124,
// 166-169) are used directly.

namespace ionaris::texte_phreeqc {

inline constexpr int copies_presse_papier = 2400;
inline constexpr int ph_zero = 2401;
inline constexpr int non_numeriques_titre = 2402;
inline constexpr int non_numeriques = 2403;
inline constexpr int temperature_invalide = 2404;
inline constexpr int analyse_numero = 2405;
inline constexpr int progression = 2406;
inline constexpr int solutions_faites = 2407;
inline constexpr int arrete = 2408;
inline constexpr int base_absente = 2409;
inline constexpr int cherche_ici = 2410;
inline constexpr int choix_base = 2411;
inline constexpr int filtre_base = 2412;
inline constexpr int erreur_phreeqc = 2413;
inline constexpr int panneau_titre = 2414;
inline constexpr int sortie_presse_papier = 2415;
inline constexpr int sortie_fichiers = 2416;
inline constexpr int traiter = 2417;
inline constexpr int fermer = 2418;
inline constexpr int programme = 2419;
inline constexpr int base = 2420;
inline constexpr int du_fichier = 2421;
inline constexpr int ligne_commande = 2422;
inline constexpr int cliquer_ok = 2423;
inline constexpr int lancement_front_end = 2424;
inline constexpr int fichier_errone = 2425;
inline constexpr int editer_fichier = 2426;
inline constexpr int menu_envoi = 2427;
inline constexpr int bouton = 2428;
inline constexpr int menu_indices = 2429;
inline constexpr int menu_elements = 2430;
inline constexpr int menu_repertoire = 2431;
inline constexpr int repertoire_fichier = 2432;
inline constexpr int repertoire_present = 2433;
inline constexpr int repertoire_ligne2 = 2434;
inline constexpr int repertoire_ligne3 = 2435;
inline constexpr int programme_aide = 2436;
// Highest number of the run (2400 + 37). Adding a name after it leaves the others unchanged, while
// inserting one higher up would shift them.
inline constexpr int absent = 2437;

}  // namespace ionaris::texte_phreeqc
