#pragma once
// The numbered texts of the interface, loaded from a language file.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

struct Environnement;
class Interaction;

// A message the program also knows in French by itself: the catalogue's text
// once a language is loaded, this text while none is (a bare catalogue in a
// test or a tool, a missing language file).
struct MessageProgramme {
  int numero;
  std::string_view francais;
};

class MessageCatalogue {
 public:
  static constexpr const char* francais = "Ionaris_lng.fr.txt";
  static constexpr const char* anglais = "Ionaris_lng.en.txt";
  static constexpr const char* allemand = "Ionaris_lng.de.txt";
  static constexpr const char* espagnol = "Ionaris_lng.es.txt";
  // Numbers the program uses run from 1 to this.
  static constexpr int dernier_numero = 2799;

  // Text n, or "ww(n)=?" when the catalogue has no entry n.
  std::string message(int n) const;
  // Message m with "%1", "%2", ... replaced by the values in order and the
  // two-character marks "\\n" and "\\r" of the language files made line breaks.
  std::string message(const MessageProgramme& m, std::initializer_list<std::string_view> valeurs = {}) const;
  int taille() const { return static_cast<int>(textes_.size()); }

  // "avec n°": texts keep their numbers in front, for translators.
  bool avec_numero() const { return avec_numero_; }
  void regler_avec_numero(bool oui) { avec_numero_ = oui; }

  // Reads one language file of the home (else the shipped one) into the catalogue:
  // a base file replaces every entry, any other file overlays the entries it numbers.
  // A missing file is reported through the question dialog and changes nothing.
  // False when the file was missing or unreadable.
  bool charger_langue(const Environnement& env, Interaction& interaction,
                      const std::string& fichier);
  // The same from text already decoded (UTF-8).
  void charger_texte(std::string_view texte, bool base);

  // Loads the current language: French alone, else English first and then the
  // chosen file over it (German and Spanish, being base files, replace it all).
  void appliquer_langue(const Environnement& env, Interaction& interaction,
                        const std::string& langue);

  // Entries are set by the loaders.
  std::vector<std::string>& textes() { return textes_; }
  const std::vector<std::string>& textes() const { return textes_; }

 private:
  std::vector<std::string> textes_;
  bool avec_numero_ = false;
};

// `modele` with "%1" ... "%9" replaced by the values in order (a value is never
// read again for marks), "\\n" and "\\r" made line breaks; a mark without a
// value stays as it is.
std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs);

// One of the four base names (fr, en, de, es).
bool est_fichier_base(std::string_view nom);
// The files appliquer_langue loads, in order, for the current language.
std::vector<std::string> fichiers_a_charger(const std::string& langue);
// Where a language file is read from: the home's copy, else the shipped
// data/lang/ one, else the home path (which does not exist).
std::filesystem::path chemin_langue(const Environnement& env, const std::string& fichier);
// The language at start: the "langage" value when that file can be found, else French.
std::string langue_de_depart(const Environnement& env, const std::string& langage);

}  // namespace ionaris
