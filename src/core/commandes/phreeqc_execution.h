#pragma once
// The two ways the PHREEQC link ends: the console run with its summary and
// table, and the graphical front end. Used by traite_phreeqc only.

#include <filesystem>
#include <functional>

#include "core/commandes/phreeqc.h"
#include "core/commandes/phreeqc_entree.h"

namespace ionaris {

// The files of one run, in one folder.
struct FichiersPhreeqc {
  explicit FichiersPhreeqc(const std::filesystem::path& dossier)
      : dossier(dossier),
        entree(dossier / "in.pqi"),
        sortie(dossier / "out.pqo"),
        resume(dossier / "resume.pq"),
        indices(dossier / "indices.txt"),
        tranches(dossier / "phreeqc_tranches") {}
  std::filesystem::path dossier, entree, sortie, resume, indices, tranches;
};

// The console run on the input, then the summary, the table, the clipboard
// and the files shown as the output choice asks. "in.pqi", and "out.pqo"
// holding its own path, may still be being written: `premiers_fichiers()`
// waits until they are (from any thread), for what reads or writes them.
ResultatPhreeqc lancer_phreeqc(ContextePhreeqc& c, const FichiersPhreeqc& f,
                               const EntreePhreeqc& entree,
                               const std::function<void()>& premiers_fichiers,
                               ResultatPhreeqc r);

// Mode "O": the front end named by "rep_nom_winphreeqc.txt", else the desktop's
// program for the input file.
void ouvrir_front_end(ContextePhreeqc& c, const std::filesystem::path& entree);

}  // namespace ionaris
