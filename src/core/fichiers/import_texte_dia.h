#pragma once
// The text import as the data-file read hands it over: ".txt" and ".csv" names
// go through here into the document (CrochetsDia::import_texte).

#include <functional>
#include <optional>
#include <string>

#include "core/fichiers/DiaFile.h"
#include "core/fichiers/import_texte.h"

namespace ionaris {

struct Document;

class ImportTexteDia {
 public:
  ImportTexteDia(const IonTable& ions, const Environnement& env, const MessageCatalogue& messages,
                 Interaction& ui)
      : ions_(ions), env_(env), messages_(messages), ui_(ui) {}

  // The unit panel's choice (or --unit), taken when the file has no valid "#unit=" line.
  std::optional<UniteImport> unite;
  // Without a unit, say so (ionaris-cli); the main window shows its unit panel instead.
  bool signaler_unite_manquante = true;
  // The analysis calculation after a successful read.
  std::function<void(Document&)> calculer;

  // The read: the table filled, the place title and the file name set. Nothing
  // read and `ignore` when the unit must still be chosen; `entete_invalide` when a
  // message ended the read; `interrompu` when the person stopped it.
  ResultatDia lire(Document& doc, const std::string& chemin);
  // What the last read said in detail (the unit panel needs it).
  const ResultatImport& dernier() const { return dernier_; }

  // The hook to give to CrochetsDia::import_texte; this object must outlive it.
  std::function<ResultatDia(Document&, const std::string&, bool)> crochet() {
    return [this](Document& doc, const std::string& chemin, bool) { return lire(doc, chemin); };
  }

 private:
  const IonTable& ions_;
  const Environnement& env_;
  const MessageCatalogue& messages_;
  Interaction& ui_;
  ResultatImport dernier_;
};

}  // namespace ionaris
