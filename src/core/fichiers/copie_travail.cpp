/*
 * Removes leftovers, finds a free name, writes the text there, and deletes the file when the
 * object is destroyed. An empty chemin_ means there is nothing to delete.
 */
#include "core/fichiers/copie_travail.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace ionaris {

CopieDeTravail::~CopieDeTravail() {
  if (!chemin_.empty()) ::unlink(chemin_.c_str());
}

bool CopieDeTravail::creer(const std::filesystem::path& dossier, std::string_view modele, std::string_view octets,
                           std::string& erreur) {
  if (dossier.empty()) {
    erreur = "no folder";
    return false;
  }
  const std::string prefixe = std::string(modele) + "-";
  supprimer_restes(dossier, prefixe);
  // A new name, created exclusively (never an existing file, never through a
  // link), registered before it exists so that no signal finds it unregistered.
  std::random_device alea;
  int fd = -1;
  for (int essai = 0; essai < 100 && fd < 0; ++essai) {
    chemin_ = dossier / (prefixe + marque_processus() + std::to_string(alea() % 1000000) + ".txt");
    garde_ = std::make_unique<NettoyageSurSignal>(chemin_);
    fd = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A name already taken leads to another try, up to 100; other errors end the search.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    erreur = std::strerror(errno);
    // Emptied so that the destructor does not delete a file this object did not create.
    chemin_.clear();
    garde_.reset();
    return false;
  }
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    // An interrupted write is tried again; a partial one goes on with the remaining bytes.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      erreur = std::strerror(errno);
      ::close(fd);
      // chemin_ stays set, so the destructor removes the incomplete file.
      return false;
    }
    octets.remove_prefix(static_cast<size_t>(n));
  }
  // Some write errors show up only at close.
  if (::close(fd) != 0) {
    erreur = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace ionaris
