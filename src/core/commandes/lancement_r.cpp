/*
 * Runs R on a table that has already been exported to disk. lancer_r drives everything in a fixed
 * order: the settings are read, the program is located, a start script is written into the
 * export's own folder, and then the caller's launcher receives the argument vector. Script,
 * journal and graphics share that folder, which is also the working folder given to R. The
 * functions that build the script text and the command work from their arguments alone and touch
 * no file.
 */
#include "core/commandes/lancement_r.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/fichiers_etat.h"
#include "core/fichiers/processus.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {

// The first of `nom` in the folders of `path`; every candidate is noted.
std::optional<fs::path> sur_le_path(const std::string& nom, const std::string& path,
                                    std::vector<std::string>& cherches) {
  // One note stands for the whole PATH; the folders are not listed one by one.
  cherches.push_back("PATH : " + nom);
  size_t i = 0;
  // With "/usr/bin:/bin" (13 characters) the first colon is at 8, so i becomes 9; the second entry
  // ends at 13, i becomes 14 and the loop stops.
  while (i <= path.size()) {
    size_t j = path.find(':', i);
    if (j == std::string::npos) j = path.size();
    // An empty entry, as between two colons, is skipped, so it does not stand for the current
    // folder as it does in a shell.
    if (j > i) {
      const fs::path candidat = fs::path(path.substr(i, j - i)) / nom;
      if (est_executable(candidat)) return candidat;
    }
    i = j + 1;
  }
  return std::nullopt;
}

std::string octets_du_fichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// How the export was written: UTF-8 only when a character did not fit CP1252.
std::string encodage_du_fichier(const fs::path& p) {
  const std::string o = octets_du_fichier(p);
  return contient_multi_octets(o) && est_utf8_valide(o) ? "UTF-8" : "CP1252";
}

bool commence_par_rscript(const fs::path& programme) {
  std::string n = programme.filename().string();
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 0x7F can be. Only the start of the name is compared, so "Rscript.exe" counts too.
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return n.rfind("rscript", 0) == 0;
}

}  // namespace

ReglagesR lire_reglages_r(const Environnement& env) {
  ReglagesR r;
  // Without the file the three settings stay empty, and trouver_r then searches the PATH for its
  // default names.
  if (!fs::exists(env.chemin(fichier_R_script))) return r;
  // Indices 3 to 5 count from zero: modele_reglages_r puts three lines of explanation before them.
  r.dossier_r = rogner(lire_ligne(env, fichier_R_script, 3));
  r.programme = rogner(lire_ligne(env, fichier_R_script, 4));
  r.dossier_scripts = rogner(lire_ligne(env, fichier_R_script, 5));
  return r;
}

std::vector<std::string> modele_reglages_r(const MessageCatalogue& messages) {
  return {messages.message(texte_r::ligne_dossier), messages.message(texte_r::ligne_programme),
          messages.message(texte_r::ligne_scripts), "", "", ""};
}

std::optional<fs::path> trouver_r(const ReglagesR& reglages, const std::string& path,
                                  std::vector<std::string>* cherches) {
  std::vector<std::string> notes;
  std::optional<fs::path> trouve;
  if (!reglages.programme.empty()) {
    const fs::path p(reglages.programme);
    // A relative program is looked for in the configured folder and nowhere else. Without such a
    // folder, or with an absolute program, a name holding a directory is taken as it stands, and a
    // bare name goes to the PATH.
    if (!reglages.dossier_r.empty() && p.is_relative()) {
      notes.push_back((fs::path(reglages.dossier_r) / p).string());
      if (est_executable(fs::path(reglages.dossier_r) / p)) trouve = fs::path(reglages.dossier_r) / p;
    } else if (p.has_parent_path()) {
      notes.push_back(p.string());
      if (est_executable(p)) trouve = p;
    } else {
      trouve = sur_le_path(p.string(), path, notes);
    }
  } else {
    // Both names are tried in the configured folder before the PATH is searched, so an "R" there
    // wins over an "Rscript" on the PATH.
    for (const char* nom : {"Rscript", "R"}) {
      if (!reglages.dossier_r.empty()) {
        const fs::path p = fs::path(reglages.dossier_r) / nom;
        notes.push_back(p.string());
        if (est_executable(p)) {
          trouve = p;
          break;
        }
      }
    }
    for (const char* nom : {"Rscript", "R"})
      if (!trouve) trouve = sur_le_path(nom, path, notes);
  }
  if (cherches) *cherches = std::move(notes);
  return trouve;
}

std::string chaine_r(const std::string& texte) {
  std::string r = "\"";
  for (const char octet : texte) {
    const auto c = static_cast<unsigned char>(octet);
    if (c == '"' || c == '\\') {
      r += '\\';
      r += octet;
    } else if (c == 0) {
      // R strings cannot hold a NUL: it is left out.
    } else if (c < 0x20 || c == 0x7F) {
      // R reads at most two hexadecimal digits after \x, so a digit that follows in the text is
      // not swallowed. A newline becomes \x0A; four characters and the terminator fit the buffer.
      char tampon[8];
      std::snprintf(tampon, sizeof tampon, "\\x%02X", c);
      r += tampon;
    } else {
      // Other bytes as they are: a path's bytes reach setwd unchanged in any locale.
      r += octet;
    }
  }
  return r + "\"";
}

std::string script_demarrage_r(const DemandeR& d, const std::string& encodage) {
  const fs::path dossier = d.fichier_export.parent_path();
  std::string s;
  s += "# Written by Ionaris at each \"run R\": reads the export, then runs the chosen script.\n";
  // The working folder is set first because the export and the graphics are named below without a
  // directory.
  s += "setwd(" + chaine_r(dossier.string()) + ")\n";
  s += "marqueur <- " + chaine_r(d.marqueur) + "\n";
  s += "format_export <- " + chaine_r(d.format == FormatR::a ? "a" : d.format == FormatR::b ? "b" : "c") + "\n";
  // Layout a has no header over its index column: read.table makes it the row names.
  s += "eaux <- read.table(" + chaine_r(d.fichier_export.filename().string()) +
       ", header = TRUE, sep = \"\\t\", na.strings = marqueur, dec = \".\", quote = \"\", comment.char = \"\", "
       "check.names = FALSE, stringsAsFactors = FALSE, fileEncoding = " +
       chaine_r(encodage) + ")\n";
  s += "cat(" + chaine_r(d.fichier_export.filename().string()) +
       ", \":\", nrow(eaux), \"x\", ncol(eaux), \"\\n\")\n";
  // The device is opened before the person's script so that its plots go to this file; dev.off()
  // closes it afterwards.
  s += "pdf(" + chaine_r(fichier_graphiques_r) + ")\n";
  s += "script <- " + chaine_r(d.script) + "\n";
  // The else must stay on the line where the if expression ends: at top level R takes the if as
  // complete at a line break and rejects an else that starts the next line.
  s += "if (nzchar(script)) source(script, echo = TRUE, max.deparse.length = Inf) else {\n"
       "  str(eaux)\n  print(summary(eaux))\n}\n";
  s += "invisible(dev.off())\n";
  return s;
}

std::vector<std::string> commande_r(const fs::path& programme, const fs::path& script) {
  if (commence_par_rscript(programme)) return {programme.string(), script.string()};
  // R run without a terminal insists on a choice about saving the workspace, hence --no-save;
  // --no-restore keeps a workspace saved in the folder from being loaded.
  return {programme.string(), "--no-save", "--no-restore", "--quiet", "--file=" + script.string()};
}

bool lancer_r(const Environnement& env, Interaction& ui, const MessageCatalogue& messages, const DemandeR& d,
              const std::string& path, const LanceurR& lanceur) {
  std::vector<std::string> cherches;
  const auto programme = trouver_r(lire_reglages_r(env), path, &cherches);
  if (!programme) {
    std::string t = messages.message(texte_r::introuvable) + "\n";
    for (const auto& c : cherches) t += "\n   " + c;
    ui.information(t + "\n\n" + env.chemin(fichier_R_script).string());
    return false;
  }
  const fs::path dossier = d.fichier_export.parent_path();
  const fs::path script = dossier / fichier_demarrage_r;
  std::string erreur;
  // The encoding is read from the export itself, which must therefore be complete on disk before
  // this call.
  if (!ecrire_atomique(script, script_demarrage_r(d, encodage_du_fichier(d.fichier_export)), &erreur)) {
    ui.information(messages.message(texte_r::script_impossible) + script.string() + "\nerr=" + erreur);
    return false;
  }
  const LancementR l{commande_r(*programme, script), dossier, dossier / fichier_journal_r};
  const fs::path journal = l.journal;
  // The journal path is captured by value because R may end long after this function has returned;
  // ui is captured by reference and must still exist then. The exit status is ignored, so the
  // journal opens after a failed run too.
  if (!lanceur(l, [&ui, journal](int) { ui.blocnote(journal.string()); })) {
    ui.information(messages.message(texte_r::introuvable) + "\n\n   " + programme->string());
    return false;
  }
  ui.information(messages.message(texte_r::lance) + "\n" + journal.string() + "\n" + (dossier / fichier_graphiques_r).string());
  return true;
}

}  // namespace ionaris
