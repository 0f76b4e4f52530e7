#pragma once
// What the editing tests share: a document with the named columns and a few
// analyses, the history, a scripted person, and a catalogue whose message n
// reads "#n", so that a test sees which message was shown.

#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/commandes/edition_groupes.h"
#include "core/commandes/edition_table.h"
#include "core/fichiers/DiaFile.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/messages_programme.h"
#include "support/InteractionScriptee.h"

namespace ionaris::test {

struct BancEdition {
  Document doc;
  Historique historique;
  InteractionScriptee ui;
  MessageCatalogue messages;
  IonTable ions{'.'};
  ContexteEdition ctx{doc, historique, ui, messages, ions, '.', {}, {}};
  std::vector<int> recalculees;

  explicit BancEdition(const std::vector<std::string>& noms = {}) {
    messages.textes().assign(MessageCatalogue::dernier_numero + 1, "");
    for (int n = 1; n <= MessageCatalogue::dernier_numero; ++n) messages.textes()[static_cast<size_t>(n)] = "#" + std::to_string(n);
    // The messages with values read as the program writes them, values in place.
    for (const MessageProgramme& m : avis::tous) messages.textes()[static_cast<size_t>(m.numero)] = m.francais;
    doc.nouveau_tableau({});
    ctx.recalculer = [this](const std::vector<int>& l) { recalculees.insert(recalculees.end(), l.begin(), l.end()); };
    for (const std::string& n : noms) ajouter(n);
  }

  int col(const std::string& nom) const { return doc.table.indice_colonne_silencieux(nom); }
  const std::string& cellule(const std::string& nom, int r) const { return doc.table.cellule(col(nom), r); }
  void ecrire(const std::string& nom, int r, const std::string& v) { doc.table.ecrire(col(nom), r, v); }

  // One more analysis named `nom`, numbered in "n".
  void ajouter(const std::string& nom) {
    AnalysisTable& t = doc.table;
    const int r = ++t.nb_analyses;
    if (t.nb_lignes() < r + 1) t.fixer_nb_lignes(r + 1);
    t.ecrire(0, r, std::to_string(r));
    t.ecrire(1, r, nom);
  }

  std::vector<std::string> colonne(const std::string& nom) const {
    std::vector<std::string> v;
    for (int r = 1; r <= doc.table.nb_analyses; ++r) v.push_back(cellule(nom, r));
    return v;
  }
  std::vector<std::string> legendes(int jusqu_a = Document::nb_groupes) const {
    std::vector<std::string> v;
    for (int g = 1; g <= jusqu_a; ++g) v.push_back(doc.groupes.cellule(1, g));
    return v;
  }
  std::string fichier() const { return texte_dia(doc); }
};

// The first line where two file texts differ, for short failure messages.
inline std::string premiere_difference(const std::string& a, const std::string& b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return {};
  const size_t debut = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
  return a.substr(debut, a.find('\n', i) - debut) + "  //  " + b.substr(debut, b.find('\n', i) - debut);
}

}  // namespace ionaris::test
