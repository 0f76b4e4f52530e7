/*
 * Feeds an expat parser piece by piece and hands its events to the callbacks of LecteurXml. expat
 * calls plain functions, which recover the reader from the user data pointer and forward the event
 * when a callback is set. A callback that calls arreter leaves a reason behind; the current lire
 * reports it, and later ones refuse to go on.
 */
#include "core/fichiers/classeur_xml.h"

#include <expat.h>

namespace ionaris {

struct LecteurXml::Etat {
  XML_Parser parseur = nullptr;
  LecteurXml* proprietaire = nullptr;
  bool refuse = false;
};

namespace {

void XMLCALL sur_debut(void* u, const XML_Char* nom, const XML_Char** attributs) {
  auto* e = static_cast<LecteurXml*>(u);
  if (e->debut) e->debut(LecteurXml::local(nom), attributs);
}
void XMLCALL sur_fin(void* u, const XML_Char* nom) {
  auto* e = static_cast<LecteurXml*>(u);
  if (e->fin) e->fin(LecteurXml::local(nom));
}
void XMLCALL sur_texte(void* u, const XML_Char* s, int n) {
  // The text is not ended by a null character, so the length n has to go with it.
  auto* e = static_cast<LecteurXml*>(u);
  if (e->texte) e->texte(std::string_view(s, static_cast<size_t>(n)));
}
// Workbook parts never need a DTD: refusing it closes the door to entity expansion.
void XMLCALL sur_doctype(void* u, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<LecteurXml*>(u)->arreter("déclaration de type de document refusée");
}
void XMLCALL sur_entite(void* u, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                        const XML_Char*, const XML_Char*, const XML_Char*) {
  static_cast<LecteurXml*>(u)->arreter("entité XML refusée");
}

}  // namespace

LecteurXml::LecteurXml() : etat_(std::make_unique<Etat>()) {
  // With '|' as separator, expat gives names as "namespace|local", the form that local() cuts.
  etat_->parseur = XML_ParserCreateNS(nullptr, '|');
  etat_->proprietaire = this;
  // expat keeps this address, so the reader has to stay where it was built.
  XML_SetUserData(etat_->parseur, this);
  XML_SetElementHandler(etat_->parseur, sur_debut, sur_fin);
  XML_SetCharacterDataHandler(etat_->parseur, sur_texte);
  XML_SetStartDoctypeDeclHandler(etat_->parseur, sur_doctype);
  XML_SetEntityDeclHandler(etat_->parseur, sur_entite);
}

LecteurXml::~LecteurXml() {
  if (etat_->parseur) XML_ParserFree(etat_->parseur);
}

void LecteurXml::arreter(std::string raison) {
  // The first reason wins, and it is never left empty because arrete() tests this very string.
  if (raison_arret_.empty()) raison_arret_ = raison.empty() ? "arrêt" : std::move(raison);
  XML_StopParser(etat_->parseur, XML_FALSE);
}

bool LecteurXml::lire(std::string_view morceau, bool dernier, std::string& erreur) {
  if (arrete()) {
    erreur = raison_arret_;
    return false;
  }
  const XML_Status st = XML_Parse(etat_->parseur, morceau.data(), static_cast<int>(morceau.size()),
                                  dernier ? XML_TRUE : XML_FALSE);
  // Tested before the status: a stop makes XML_Parse fail too, and the recorded reason says more
  // than expat's own message.
  if (arrete()) {
    erreur = raison_arret_;
    return false;
  }
  if (st != XML_STATUS_OK) {
    erreur = std::string("XML mal formé (") + XML_ErrorString(XML_GetErrorCode(etat_->parseur)) +
             ", ligne " + std::to_string(XML_GetCurrentLineNumber(etat_->parseur)) + ")";
    return false;
  }
  return true;
}

std::string_view LecteurXml::local(std::string_view nom) {
  const size_t p = nom.rfind('|');
  return p == std::string_view::npos ? nom : nom.substr(p + 1);
}

const char* LecteurXml::attribut(const char** attributs, std::string_view nom_local) {
  // Names and values alternate, hence the step of 2. The value returned belongs to expat and is
  // good only during the callback.
  for (int i = 0; attributs && attributs[i]; i += 2)
    if (local(attributs[i]) == nom_local) return attributs[i + 1];
  return nullptr;
}

}  // namespace ionaris
