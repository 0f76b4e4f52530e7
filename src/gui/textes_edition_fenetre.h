/*
 * Gives names to integer keys of the message catalogue, so that code asks for a caption by name
 * and the text follows the language. The values must match the catalogue's numbering. Some keys
 * stand for the first of several consecutive messages, the others being reached by adding to it.
 */
#pragma once
// Message numbers of the captions of the table-editing controls and the group
// table of the main window.

namespace ionaris::texte_fenetre {

inline constexpr int mode_cellule = 1380;
inline constexpr int mode_global = 1381;
inline constexpr int valeur_actuelle = 1382;
inline constexpr int nouvelle_valeur = 1383;
inline constexpr int saisie_globale = 1384;
// This number lies far from its neighbours, so a key cannot be worked out from its place in the
// list.
inline constexpr int rechercher = 482;
inline constexpr int supprimer_bas = 1385;
inline constexpr int supprimer_haut = 1386;
inline constexpr int tri_ab = 1387;
inline constexpr int decroissant = 1388;
inline constexpr int tri_nb = 1389;
inline constexpr int debut = 1390;
inline constexpr int gauche = 1391;
inline constexpr int droite = 1392;
inline constexpr int fin = 1393;
inline constexpr int cations = 1394;
inline constexpr int anions = 1395;
inline constexpr int conductivite = 1396;
// Also out of sequence: the run goes on from 1396 to 1397 on the next line.
inline constexpr int interpolation = 1370;
inline constexpr int que_si_vide = 1397;
inline constexpr int dans_tous_les_cas = 1398;
inline constexpr int menu_effacer = 1399;
inline constexpr int menu_inserer = 1400;
inline constexpr int noms_vers_legende = 1401;
inline constexpr int echantillons_vers_legende = 1402;
inline constexpr int cyclique = 1403;
inline constexpr int grouper = 1404;
inline constexpr int coller = 1405;
inline constexpr int copier = 1406;
inline constexpr int trier = 1407;
inline constexpr int effacer = 1408;
inline constexpr int effacer_aide = 1409;
inline constexpr int clusters = 1410;
inline constexpr int grouper_titre = 1411;
inline constexpr int grouper_note = 1412;
inline constexpr int traiter = 1413;
inline constexpr int annuler_groupes = 1414;
inline constexpr int desaffecter = 1415;
inline constexpr int en_fonction = 1416;
inline constexpr int noms = 1417;
inline constexpr int libelles = 1418;
inline constexpr int sans_casse = 1419;
inline constexpr int comparaison = 1420;
inline constexpr int cible = 1421;
// Covers 1422, 1423 and 1424, which is why the next key is 1425; a new key must not reuse the two
// unnamed numbers.
inline constexpr int items_comparaison = 1422;  // three
// Covers 1425 and 1426, so the next key is 1427.
inline constexpr int items_cible = 1425;        // two
inline constexpr int groupe_courant = 1427;

}  // namespace ionaris::texte_fenetre
