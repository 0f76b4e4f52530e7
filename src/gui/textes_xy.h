/*
 * Names the catalogue numbers behind the XY window's texts, mostly one block from 1950 to 2017.
 * Some constants name just the first entry of a short run, and the code that wants the others has
 * to add an offset to it. A namespace of its own lets short names such as titre, valider and
 * quitter exist here with other values than in texte_korjinski.
 */
#pragma once
// Message numbers of the XY window's captions and messages.

namespace ionaris::texte_xy {

// The main window's buttons: the plain window and its two presets.
inline constexpr int bouton_xy = 2015;
// The three buttons take 2015 to 2017, directly after cotes, the last window text at 2014.
inline constexpr int bouton_durov = 2016;
inline constexpr int bouton_chadha = 2017;

inline constexpr int bornes_log = 1950;
inline constexpr int zoom_impossible = 1951;
inline constexpr int valider = 1952;
inline constexpr int tableau = 1953;
inline constexpr int statistiques = 1954;
inline constexpr int zoom_tout = 1955;
inline constexpr int unites = 1956;
inline constexpr int facteur = 1957;
inline constexpr int titre = 1958;
inline constexpr int gras = 1959;
inline constexpr int afficher = 1960;
// Base of a run of four: 1962 is libellé, 1963 nom and 1964 n°, which is why legende starts at
// 1965. Moving the base moves the whole run.
inline constexpr int rien = 1961;  // then libellé, nom, n°
inline constexpr int legende = 1965;
inline constexpr int couleur_groupe = 1966;
inline constexpr int unites_affichees = 1967;
inline constexpr int eviter = 1968;
inline constexpr int epaisseur = 1969;
// Another base of four: 1971 is noir et blanc, 1972 gris, 1973 transparent, and fonte follows at
// 1974.
inline constexpr int couleur = 1970;  // then noir et blanc, gris, transparent
inline constexpr int fonte = 1974;
inline constexpr int histogramme = 1975;
inline constexpr int options = 1976;
inline constexpr int lignes = 1977;
inline constexpr int ronds = 1978;
inline constexpr int droites = 1979;
inline constexpr int positionner_textes = 1980;
inline constexpr int positionner_ligne = 1981;
inline constexpr int segment = 1982;
inline constexpr int bissectrice = 1983;
inline constexpr int isotopes = 1984;
inline constexpr int autres = 1985;
inline constexpr int meteorique = 1986;
inline constexpr int afficher_droite = 1987;
inline constexpr int texte = 1988;
inline constexpr int demi_bande = 1989;
inline constexpr int regressions = 1990;
inline constexpr int groupe_n = 1991;
inline constexpr int tous_groupes = 1992;
inline constexpr int afficher_la_droite = 1993;
inline constexpr int valider_choix = 1994;
inline constexpr int frequences = 1995;
inline constexpr int classes = 1996;
inline constexpr int cumulee = 1997;
inline constexpr int non_cumulee = 1998;
inline constexpr int calcul = 1999;
inline constexpr int hors_classes = 2000;
inline constexpr int fermer = 2001;
inline constexpr int mode_dessin = 2002;
inline constexpr int mode_legende = 2003;
inline constexpr int mode_etiquettes = 2004;
inline constexpr int mode_remise = 2005;
inline constexpr int mode_lot = 2006;
inline constexpr int classes_hors_bornes = 2007;
inline constexpr int fenetre = 2008;
inline constexpr int couleurs_traits = 2009;
inline constexpr int taille = 2010;
inline constexpr int angle = 2011;
inline constexpr int styles_groupes = 2012;
inline constexpr int aide_relation = 2013;
inline constexpr int cotes = 2014;
// Not part of the block: the general "Quitter" entry, which TForm9 also reads to recognise a
// question about quitting.
inline constexpr int quitter = 9;

}  // namespace ionaris::texte_xy
