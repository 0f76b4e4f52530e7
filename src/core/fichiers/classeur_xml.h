#pragma once
// A streaming XML reader over expat for the parts of a workbook: elements are
// reported by local name (namespace prefixes vary between writers), document
// type declarations and entities are refused outright.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ionaris {

class LecteurXml {
 public:
  // `attributs` holds pairs (expanded name, value), ended by a null pointer.
  std::function<void(std::string_view nom, const char** attributs)> debut;
  std::function<void(std::string_view nom)> fin;
  std::function<void(std::string_view texte)> texte;

  LecteurXml();
  ~LecteurXml();
  LecteurXml(const LecteurXml&) = delete;
  LecteurXml& operator=(const LecteurXml&) = delete;

  // Feeds a piece; false with `erreur` on malformed XML or after arreter().
  bool lire(std::string_view morceau, bool dernier, std::string& erreur);
  // Stops the parse from inside a callback (a limit was reached).
  void arreter(std::string raison);
  bool arrete() const { return !raison_arret_.empty(); }

  // Local part of an expanded name "namespace|local".
  static std::string_view local(std::string_view nom);
  // Attribute by local name, or null.
  static const char* attribut(const char** attributs, std::string_view nom_local);

 private:
  struct Etat;
  std::unique_ptr<Etat> etat_;
  std::string raison_arret_;
};

}  // namespace ionaris
