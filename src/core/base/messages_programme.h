/*
 * Defines compile-time constants that tie a message number to a French text, in which %1 to %9
 * mark the places of the values given at run time. Code names the constant and passes the values
 * in the order of the marks' digits, so a translation may move them within the sentence. Two
 * arrays gather copies of the constants: en_langue walks raisons from first to last, and tous is
 * the list to check against the language files. Both are written by hand, so a new constant is not
 * in tous until it is added there.
 */
#pragma once
// Messages the program shows that it also knows in French by itself (see
// MessageProgramme): their number in the language files and their French text.

#include <string>

#include "core/base/MessageCatalogue.h"

namespace ionaris::avis {

// The count of rows read from a workbook: "1 ligne", "12 lignes".
inline constexpr MessageProgramme ligne{1150, "ligne"};
// Neither form has a mark: the count has to be joined on by the code that shows it, which also
// chooses between the two numbers.
inline constexpr MessageProgramme lignes{1151, "lignes"};

// The column names of the group style grids, as shown over their columns (the
// grids and the .dia file keep the French names). Border and legend are the
// group table's.
inline constexpr MessageProgramme style_groupe{1152, "Gr."};
// The numbers of this group do not follow the order of its lines, so one can't be worked out from
// its neighbours.
inline constexpr MessageProgramme style_bord{1342, "Bord"};
inline constexpr MessageProgramme style_legende{1340, "Légende"};
inline constexpr MessageProgramme style_affiche{1153, "Affiche"};
// Counting on from 1153 would give 1154, which belongs to texte_tab below.
inline constexpr MessageProgramme style_taille{1831, "Taille"};
inline constexpr MessageProgramme style_polygone{1155, "Polyg."};
inline constexpr MessageProgramme style_penche{1156, "Penché"};
inline constexpr MessageProgramme style_plein{1157, "Plein"};
inline constexpr MessageProgramme style_epais{1158, "épais."};
inline constexpr MessageProgramme style_croix{1159, "Croix"};

// Reading and saving files.
inline constexpr MessageProgramme texte_tab{1154, "Texte Tab"};  // the open dialog's filter
// Only the file has a mark here, so a reason for the failure has no place in the text;
// non_enregistre has one, the %2 after its colon.
inline constexpr MessageProgramme fichier_illisible{1167, "Le fichier <%1> ne peut pas être lu"};
// The compiler joins the two literals into one text: the break in the source adds nothing, and
// only the \n inside the quotes start a new line.
inline constexpr MessageProgramme fichier_absent{
    1168, "Le fichier <%1> \n n'existe pas ( problème de plusieurs caractères espace consécutifs ? )\n"
          "  ->  Tentez l'ouverture par le menu ou les boutons"};
inline constexpr MessageProgramme non_enregistre{1169, "Le fichier <%1> n'a pas pu être enregistré : %2"};
// %2 touches the word before it, so a separator wanted there has to be part of the value.
inline constexpr MessageProgramme entete_dia{
    1170, "Le fichier %1 semble ne pas avoir été créé avec Ionaris \n\ren première ligne, il n'y pas <n,Nom,Libellé%2"};
// Four values, in the order file, count, upper limit, first index: "a.dia", 2, 50 and 57 read "Le
// fichier a.dia : 2 étiquette(s) d'indice hors de 1 à 50 ignorée(s) (premier indice : 57)".
inline constexpr MessageProgramme etiquettes_hors_limites{
    1171, "Le fichier %1 : %2 étiquette(s) d'indice hors de 1 à %3 ignorée(s) (premier indice : %4)"};
inline constexpr MessageProgramme entier_invalide{
    1172, "'%1' n'est pas un entier valide : lecture du fichier %2 interrompue à la ligne %3"};
inline constexpr MessageProgramme groupes{1173, "Groupes"};
inline constexpr MessageProgramme langue_introuvable{1174, "fichier langage <%1> introuvable"};
inline constexpr MessageProgramme import_texte_absent{
    2707, "La lecture des tableaux texte (.txt, .csv) n'est pas disponible : %1"};
// "(L371)" is fixed text: it has no % and takes no value.
inline constexpr MessageProgramme parametre_introuvable{2708, "%1 introuvable (L371)\n\ndans %2\n\n (%3)"};

// The spreadsheet link.
inline constexpr MessageProgramme modele_absent{1160, "Le fichier < %1.xl0 > n'a pas été trouvé"};
inline constexpr MessageProgramme copie_impossible{1161, "++ erreur de copie: %1\n -> \n%2"};
// One more value than copie_impossible, put before the arrow: what follows the arrow is %2 there
// and %3 here. Going from one message to the other means shifting the last value, not just adding
// one at the end.
inline constexpr MessageProgramme copie_impossible_code{1162, "+ erreur de copie: %1\n%2\n -> \n%3"};
// The spaces at the head of the last line belong to the text and are shown. The lines are parted
// by \r here, not by \n as in most neighbours.
inline constexpr MessageProgramme repertoire_office{
    1163, "  le fichier <rep_nom_openoffice_scalc.txt>\r  présent dans le répertoire %1\r"
          "devrait contenir le répertoire de Open(Libre)Office en 2ème ligne\r"
          "                 et le nom de l'exécutable en 3ème ligne"};
inline constexpr MessageProgramme office_absent{1164, "Pas de processus Open/LibreOffice en court"};
// The count ends this text and opens office_arretes: the mark alone decides where a value goes.
inline constexpr MessageProgramme office_terminer{1165, "Terminer tous les  processus Open/LibreOffice en cours ?\n n=%1"};
inline constexpr MessageProgramme office_arretes{1166, "%1  process Open/LibreOffice stoppé(s)"};
// %3 stands alone on the last line, so an empty value leaves the message ending with a line break.
inline constexpr MessageProgramme connexion_classeur{1175, "impossible de connecter, d'ouvrir %1 Feuille n°%2\n%3"};
inline constexpr MessageProgramme macro_xla{
    1176, "Le fichier <%1> n'est pas valide\rveuillez désactiver cette macro complémentaire..."};
inline constexpr MessageProgramme importation{1177, " Importation de données"};
// A sheet number beyond the workbook's sheets (a fault of the link itself).
inline constexpr MessageProgramme feuille_hors_limite{
    2709, " PROBMLEME  Nombre de fichiers =%1\n indice ciblé hors limite = %2\n nom du fichier introuvable <%3>"};
// The ion-chromatograph sheets: the question and what was done.
inline constexpr MessageProgramme feuille_choisie{2710, "Fichier <%1>  %2 / %3"};
// "<n.a>" and "<>" are shown as they are: angle brackets mean nothing special in these texts, and
// this one takes no value.
inline constexpr MessageProgramme dionex_nettoyer{
    2711, " Remplacer <n.a>  par <>\r\r et numériser les cellules dans la feuille EXCEL ?\r\r"};
// The first two values are both counts, replacements before conversions; swapped, they would still
// give a sentence that looks right.
inline constexpr MessageProgramme dionex_fait{2712, "%1  remplacements et %2 numérisations\n%3"};
// Three values fill five marks: %1 and %2 each come twice, and the dots after %3 are text. Filling
// must therefore replace each occurrence of a mark, not only its first.
inline constexpr MessageProgramme intitule_name{
    1178, " Repérage des intitulés de toutes les colonnes : chercher la cellule contant NOM ou NAME\n\n    trouvé <%1>\n"
          "vérifier que la ligne des intitulés soit bien en ligne %2 du fichier XLS\n ligne %2 :\n%3...\n\n"
          " sinon renommer la cellule <%1> du fichier source (elle ne plus contenir du tout NOM ou NAME ou nom ou "
          "name...) \n\n\n Continuer ? \n"};
// "Mg" is fixed text. %1 is the row where it was found and %2 the column of the names, so the two
// values count in different directions of the table.
inline constexpr MessageProgramme noms_devines{
    1179, " La colonne <Noms, Name, Sample> est absente.\n <Mg> semblant être une recherche pertinente...\n"
          " < Mg > a été trouvé en ligne %1\n et le calcul a détecté les <Noms> en colonne %2\n Continuer ? \n"};

// Groups given from the table.
inline constexpr MessageProgramme noms{1417, "Noms"};
inline constexpr MessageProgramme libelles{1418, "Libellés"};
// %1 counts groups and %2 is the least number of samples in one: 12 and 3 read "12 groupes
// générés, composés au minimum de 3 échantillons".
inline constexpr MessageProgramme groupes_generes{1180, "%1 groupes générés, composés au minimum de %2 échantillons"};
inline constexpr MessageProgramme vider_groupes{
    1181, " Faut-il vider toute la colonne Groupes avant affectation  ?\n  ( le groupe 1 est peut-être mal affecté ) \n"
          "  ( il serait judicieux de créer un groupe [autres] et le préaffecter à tous )"};
// Matches come first and changes second, as two separate counts, since the text does not take them
// to be equal.
inline constexpr MessageProgramme correspondances{1182, "%1  correspondances  trouvées et %2 modifications effectuées"};
inline constexpr MessageProgramme restaurer_groupes{1183, " restaurer l'affectation précédente"};
inline constexpr MessageProgramme desaffecter{1184, " Désaffecter tous les échantillons"};
inline constexpr MessageProgramme desaffecter_texte{1185, " Les cellules \"Groupe\" seront vidées\n\n continuer ?"};
inline constexpr MessageProgramme legendes_copiees{1186, "le tableau des groupes est copié dans le presse-papier"};
inline constexpr MessageProgramme coller_legendes{1187, " Récupérer la liste des groupes du presse-papier"};
inline constexpr MessageProgramme coller_legendes_texte{
    1188, " DEBUT DU COLLAGE à PARTIR DU GROUPE COURANT.\n\n Vérifier la cohérence..."};
inline constexpr MessageProgramme clusters{1189, "Ré-affectation des Groupes en fonction des Clusters"};
// The file name and the runs of spaces around it are fixed; only the folder is a value, so a file
// of another name needs another text.
inline constexpr MessageProgramme clusters_dossier{1190, " à partir du fichier     acp_res_clusters.txt sous R\r\r   dans   %1"};
inline constexpr MessageProgramme clusters_garder{
    1191, "stocker le n° des Groupes existant dans la colonne Libellé ?\n\n Ceci permet la comparaison des deux tris, "
          "Groupes<>Clusters\n\n (à ne faire qu'une seule fois lors d'essais successifs) \n"};
// The reassignments are %1 and the groups %2, the reverse of the order in which one might count
// them.
inline constexpr MessageProgramme clusters_faits{1192, "%1 ré-affectations effectuées dans %2 Groupes = clusters..."};

// The calculation of a row.
inline constexpr MessageProgramme ligne_numero{1193, "la ligne n° %1"};
// This text and the next open with a space and have no subject, so they can end a sentence begun
// by ligne_numero: "la ligne n° 12" and " contient un pH erroné de 15". Trimming that space, here
// or in a translation, would run the words together.
inline constexpr MessageProgramme force_ionique_negative{1194, " donne une force ionique négative : calcul arrêté"};
inline constexpr MessageProgramme ph_errone{1195, " contient un pH erroné de %1"};
// This text and the two after it have no leading space: put behind ligne_numero, they need a
// separator from the code that joins them.
inline constexpr MessageProgramme temperature_impossible{1256, "température impossible, calcul fait à 25 °C"};
inline constexpr MessageProgramme valeurs_hors_limites{1257, "valeurs hors des limites du calcul, cellules laissées vides"};
inline constexpr MessageProgramme paires_sans_solution{1258, "paires d'ions sans solution, activités des ions libres"};

// Diagram windows.
inline constexpr MessageProgramme facteur_concentration{
    1196, "Facteur de Concentration en abscisse (mg/L)\n     et concentration en ordonnée (mmol/L)\n exemple\n"
          "   1- cocher log en X et Y\n   2- FC(Cl) <=> Cl et [Zoom tout] pour caler l'amplitude\n"
          "   3- choisir successivement les autres ions et [Valider]"};
inline constexpr MessageProgramme trier_zones{1197, "Voulez-vous trier de façon croissante le tableau selon la colonne %1  ?"};
inline constexpr MessageProgramme couleur{1276, "couleur"};

// The zones of a ternary diagram.
inline constexpr MessageProgramme une_seule_zone{1198, "Il n'y a qu'une seule zone définie, l'affectation est inutile..."};
inline constexpr MessageProgramme zones_perdues{
    1199, "les affectations actuelles de groupe seront perdues\n\n voulez-vous continuer ?"};
inline constexpr MessageProgramme detection_surfaces{1217, " Détection automatique des surfaces élémentaires"};
// %1 is the number of lines drawn, not of surfaces; the surfaces found are the %1 of
// surfaces_detectees.
inline constexpr MessageProgramme decompte_surfaces{
    1218, " décompte du nombre de surfaces élémentaires dans le triangle \n avec les %1 droites proposées ..."};
inline constexpr MessageProgramme surfaces_detectees{
    1219, "test de remplissage terminé \n nombre de surfaces élémentaires détectées = %1\n"
          " puis affectation de couleur de groupe à chaque surface ..."};
inline constexpr MessageProgramme fin_test_zones{
    1254, " fin du test  :\n nombre maximum de groupes ou zones = %1\n"
          " ( si certaines surfaces élémentaires ne sont pas regroupées dans la même zone )"};
inline constexpr MessageProgramme reperer_couleurs{1255, "repérer les couleurs à réunir en zone..."};
inline constexpr MessageProgramme affectation_zones{1259, " Affectation automatique des points aux différentes zones"};

// Failures told by the file layers in French (what ionaris-cli prints), put in
// the person's language where the windows show them (en_langue).
inline constexpr MessageProgramme conversion_flottante{
    1306, "EConvertError\n\r'%1' n'est pas une valeur en virgule flottante correcte"};
// conversion_flottante, introuvable and illisible are not in raisons, so en_langue leaves them in
// French: to show them translated, the catalogue has to be asked for them directly.
inline constexpr MessageProgramme introuvable{1307, "<%1> introuvable"};
inline constexpr MessageProgramme illisible{1325, "<%1> illisible"};
// %2 ends the text, so en_langue takes all that follows the colon up to the end of the line as its
// value.
inline constexpr MessageProgramme classeur_illisible{1308, "Le fichier <%1> ne peut pas être lu comme classeur : %2"};
// Without marks, this is found letter for letter anywhere in a longer text; a copy typed elsewhere
// with one letter changed would stay in French.
inline constexpr MessageProgramme classeur_protege{1309, "le classeur est protégé par un mot de passe"};
inline constexpr MessageProgramme soffice_absent{
    1313, "LibreOffice (soffice) n'est pas installé : il faudrait enregistrer ce classeur au format .xlsx"};
// RemplacementProgressif takes its reason from this constant and from pas_ordinaire, so a change
// of wording here still matches what en_langue looks for.
inline constexpr MessageProgramme lecture_seule{1314, "fichier en lecture seule : il n'est pas remplacé"};
inline constexpr MessageProgramme pas_ordinaire{1315, "ce n'est pas un fichier ordinaire : il n'est pas remplacé"};
// The texts without marks come first: when one of them is the %2 of classeur_illisible, it is
// already translated by the time that value is caught and put back.
inline constexpr MessageProgramme raisons[] = {classeur_protege, soffice_absent, lecture_seule, pas_ordinaire,
                                               classeur_illisible};

// `texte` with every failure of `raisons` it holds in French (with its values)
// in the catalogue's language.
std::string en_langue(const MessageCatalogue& messages, std::string texte);

// All of them, for the check that the language files hold them.
inline constexpr MessageProgramme tous[] = {
    ligne, lignes, style_groupe, style_bord, style_legende, style_affiche, style_taille, style_polygone,
    style_penche, style_plein, style_epais, style_croix, texte_tab, fichier_illisible, fichier_absent, non_enregistre,
    entete_dia, etiquettes_hors_limites, entier_invalide, groupes, langue_introuvable, import_texte_absent,
    parametre_introuvable, modele_absent,
    copie_impossible, copie_impossible_code, repertoire_office, office_absent, office_terminer,
    office_arretes, connexion_classeur, macro_xla, importation, feuille_hors_limite, feuille_choisie,
    dionex_nettoyer, dionex_fait, intitule_name, noms_devines, noms, libelles,
    groupes_generes, vider_groupes, correspondances, restaurer_groupes, desaffecter, desaffecter_texte,
    legendes_copiees, coller_legendes, coller_legendes_texte, clusters, clusters_dossier, clusters_garder,
    clusters_faits, ligne_numero, force_ionique_negative, ph_errone, temperature_impossible,
    valeurs_hors_limites, paires_sans_solution, facteur_concentration, trier_zones, couleur, une_seule_zone,
    zones_perdues, detection_surfaces, decompte_surfaces, surfaces_detectees, fin_test_zones,
    reperer_couleurs, affectation_zones, conversion_flottante, introuvable, illisible, classeur_illisible,
    classeur_protege, soffice_absent, lecture_seule, pas_ordinaire};

}  // namespace ionaris::avis
