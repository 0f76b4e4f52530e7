#pragma once
// A bench for text-import tests: a home, a folder for the user's files, a table
// with its named columns, the ion constants and a catalogue whose text n reads
// "[n]" so that a test can see which messages were shown.

#include <filesystem>
#include <string>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/fichiers/import_texte.h"
#include "core/table/AnalysisTable.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {

struct BancImport {
  DossierTemporaire home;
  DossierTemporaire utilisateur;
  DossierTemporaire temporaire;
  Environnement env;
  AnalysisTable table;
  IonTable ions;
  MessageCatalogue messages;
  InteractionScriptee ui;
  ContexteImport ctx;

  explicit BancImport(char sep = '.', UniteImport unite = UniteImport::mg_L)
      : ions(sep), ctx(table, ions, env, messages, ui) {
    env.repertoire_programme = home.chemin();
    env.repertoire_temporaire = temporaire.chemin();
    env.repertoire_donnees = donnees_source();
    env.sep = sep;
    table.complement_initialisation({});
    for (int n = 0; n < 1100; ++n) messages.textes().push_back("[" + std::to_string(n) + "]");
    ctx.unite = unite;
    ctx.correspondances = Correspondances();  // no spellings unless a test gives some
    ctx.colonnes_supplementaires = std::vector<std::string>{};
  }

  std::filesystem::path fichier(const std::string& nom, const std::string& octets) {
    auto p = utilisateur / nom;
    ecrire_octets(p, octets);
    return p;
  }

  ResultatImport importer(const std::string& octets, const std::string& nom = "table.txt") {
    return importer_texte(fichier(nom, octets), ctx);
  }

  // Cell of column `nom` (trimmed), row `lig`; "<absent>" when the column is missing.
  std::string cellule(const std::string& nom, int lig) const {
    int col = table.indice_colonne_silencieux(nom);
    if (col < 0) return "<absent>";
    std::string s = table.cellule(col, lig);
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
  }
};

}  // namespace ionaris::test
