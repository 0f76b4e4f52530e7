#pragma once
// Cell values: every conversion between a cell's text and a number goes through
// here, with the decimal separator of the system (SEP) passed in.

#include <optional>
#include <string>
#include <string_view>

namespace ionaris {

class Interaction;
class MessageCatalogue;

// --- text cleaning ---------------------------------------------------------
std::string rogner(std::string_view s);  // spaces (code 32 only) off both ends
std::string_view rogner_vue(std::string_view s);
bool est_vide(std::string_view s);  // empty once trimmed
std::string sans_blancs(std::string_view s);      // every space and tab removed
std::string sans_separateurs(std::string_view s);  // every "," and "." removed
std::string chiffres_seuls(std::string_view s);    // only 0 to 9 kept
int compter(std::string_view s, char c);
std::string remplacer_car(std::string_view s, char de, char par);
// Upper case of UTF-8 text: ASCII and the accented Latin letters (é → É, ô → Ô,
// œ → Œ, ÿ → Ÿ, ...), the way the program's upper-casing treats its 8-bit text.
// Other characters are left as they are.
std::string majuscules(std::string_view s);

// --- numbers -----------------------------------------------------------------
// Never fails: what is not a number reads 0. When the platform's conversion
// refuses the taken text (for example "1-2"), the conversion message goes to
// `signaler` when one is given.
// `messages` gives that message in the person's language (French without it).
double lire_nombre(std::string_view s, char sep, Interaction* signaler = nullptr,
                   const MessageCatalogue* messages = nullptr);
// An integer written whole: spaces around it, one sign, digits and nothing else,
// within the range of int. Boxes of sizes and angles, style cells, the export size.
std::optional<int> entier_strict(std::string_view s);
bool est_nombre(std::string_view s, char sep);
long long lire_entier(std::string_view s);
std::string format_fixe(int p, int d, double x, char sep);
// format_fixe appended to `dest`: the same text, built without temporary strings
// or the C library's printf (the calculation writes some hundred numbers a row).
void ajouter_format_fixe(std::string& dest, int p, int d, double x, char sep);
// format_fixe written at `dest`, which has room for `place` characters: the
// length written, or -1 (nothing written) when the text would not fit.
int ecrire_format_fixe(char* dest, int place, int p, int d, double x, char sep);
std::string FormatFloat(std::string_view motif, double x, char sep);
std::string texte_point(double x);

// --- padding for the proportional font of the grids (two spaces per digit) ---
int nombre_caracteres(std::string_view s);  // characters, not bytes
std::string completer_droite(std::string_view s, int n);
std::string completer_gauche(std::string_view s, int n);
std::string aligner_virgule(std::string_view s, int n, char sep);

// --- decimal separator -------------------------------------------------------
char vers_sep(char c, char sep);
std::string vers_point(std::string_view s, char sep);
std::string sep_partout(std::string_view s, char sep);
std::string normaliser_decimales(std::string_view s, char sep);

// --- fields inside a cell ----------------------------------------------------
std::string champ(std::string_view s, int n, char c);
std::string champ_brut(std::string_view s, int n, char c);
std::string champ1(std::string_view s, int n);
double champ_nombre(std::string_view s, int n, char c, double defaut);
std::string remplacer_champ(std::string_view s, int n, std::string_view v);

// --- round steps for axis scales ---------------------------------------------
struct PasArrondi {
  double valeur;
  int chiffre;
};
PasArrondi pas_superieur(double x);
PasArrondi pas_inferieur(double x);

}  // namespace ionaris
