// libFuzzer target of the .dia reader: any bytes, read in full into a document.
// A file the program then writes must read back and write out the same.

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
#include "core/base/texte_fichier.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"

namespace {

using namespace ionaris;

// Feeds arbitrary bytes to the .dia reader, then checks that writing is stable. Input goes through
// a file named after the process id, so parallel fuzzing processes do not overwrite each other's.
// An input the reader refuses ends the run normally; one it accepts is written as text, read into
// a second document and written again, and a refusal or a difference at that stage aborts.
std::filesystem::path chemin_essai() {
  return std::filesystem::temp_directory_path() / ("fuzz_dia_" + std::to_string(getpid()) + ".dia");
}

void ecrire(const std::filesystem::path& p, const std::string& octets) {
  // The stream closes when the function returns, so the bytes are in the file before the reader
  // opens it.
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so the path is computed once for the whole process and the same file is reused by each
  // input.
  static const std::filesystem::path chemin = chemin_essai();
  Environnement env;
  env.repertoire_programme = chemin.parent_path();
  std::ostringstream messages_vus;
  InteractionConsole ui(messages_vus);
  MessageCatalogue messages;
  DiaFile dia(env, ui, messages);

  ecrire(chemin, std::string(reinterpret_cast<const char*>(data), size));
  Document d;
  if (!lecture_reussie(dia.lire_dia(d, chemin.string(), true))) return 0;

  const std::string premier = texte_dia(d);
  // Only the first line, up to the carriage return, is searched for the usual column headings.
  // Without them the round trip is not required and the run stops here.
  if (premier.substr(0, premier.find('\r')).find("n,Nom,Libellé") == std::string::npos) return 0;
  ecrire(chemin, encoder_texte(premier));
  Document relu;
  if (!lecture_reussie(dia.lire_dia(relu, chemin.string(), true))) std::abort();
  // Compares the texts, not the documents: what counts is that a second write gives the same
  // output.
  if (texte_dia(relu) != premier) std::abort();
  return 0;
}
