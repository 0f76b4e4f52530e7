// libFuzzer target of the text-table import: any bytes, read as a laboratory
// table with every unit and both decimal separators. It must end with a table
// or a message, never a crash, and never leave more analyses than the table holds.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Environnement.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/fichiers/import_texte.h"
#include "core/table/AnalysisTable.h"

namespace {

using namespace ionaris;
namespace fs = std::filesystem;

fs::path dossier_essai() {
  fs::path d = fs::temp_directory_path() / ("fuzz_import_" + std::to_string(getpid()));
  fs::create_directories(d / "home");
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path dossier = dossier_essai();
  static const fs::path chemin = dossier / "table.txt";
  if (size == 0) return 0;
  // The first byte chooses the unit, the separator and the correspondence file.
  const uint8_t choix = data[0];
  {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  Environnement env;
  env.repertoire_programme = dossier / "home";
  env.repertoire_temporaire = dossier;
  env.sep = (choix & 4) ? ',' : '.';
  IonTable ions(env.sep);
  MessageCatalogue messages;
  std::ostringstream vus;
  InteractionConsole ui(vus);
  AnalysisTable table;
  table.complement_initialisation({"Zn"});
  ContexteImport ctx(table, ions, env, messages, ui);
  if (choix & 8)
    ctx.correspondances = Correspondances({"Li+, LI", "Fe(II), FE2", "c25°C, CONDUCTIVITÉ À 25°C"});
  else
    ctx.correspondances = Correspondances();
  ctx.colonnes_supplementaires = std::vector<std::string>{"Zn"};
  const UniteImport unites[] = {UniteImport::mg_L, UniteImport::meq_L, UniteImport::mmol_L};
  ResultatImport r = lire_tableau_texte(chemin, ctx, unites[choix % 3]);
  if (table.nb_analyses < 0 || table.nb_analyses > AnalysisTable::capacite ||
      table.nb_analyses >= table.nb_lignes() || (r.reussi && r.nb_analyses != table.nb_analyses))
    std::abort();
  if (!r.reussi && !r.interrompu && vus.str().empty()) std::abort();  // a failure always says why
  return 0;
}
