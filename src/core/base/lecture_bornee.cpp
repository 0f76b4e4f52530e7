/*
 * Reads a regular file into a string, with its size checked twice: from fstat before reading, then
 * by the count of bytes taken.
 */
#include "core/base/lecture_bornee.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ionaris {

namespace {

// The shift drops the remainder: 1 572 864 bytes reads "1 Mo".
std::string en_mo(std::uint64_t octets) { return std::to_string(octets >> 20) + " Mo"; }

}  // namespace

bool lire_fichier_borne(const std::filesystem::path& chemin, std::uint64_t plafond, std::string& octets,
                        std::string& erreur) {
  octets.clear();
  // Non-blocking: opening a FIFO without a writer must not wait.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    erreur = errno == ENOENT ? "fichier introuvable" : std::string("fichier illisible : ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // The check is made on the open descriptor, so the file checked is the one read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    erreur = S_ISDIR(st.st_mode) ? "c'est un dossier, pas un fichier" : "ce n'est pas un fichier ordinaire";
    return false;
  }
  const auto taille = static_cast<std::uint64_t>(st.st_size);
  if (taille > plafond) {
    ::close(fd);
    erreur = "fichier trop grand (" + en_mo(taille) + ", au plus " + en_mo(plafond) + ")";
    return false;
  }
  octets.resize(static_cast<size_t>(taille));
  size_t lus = 0;
  // The file may grow while it is read: what lies past the cap is not taken.
  for (;;) {
    // A full buffer grows by at most 64 KiB, even once the announced size is reached, because only
    // a read that returns 0 shows the end.
    if (lus == octets.size()) {
      if (lus > plafond) break;
      // One byte past the cap is enough to tell: with a cap of 100, lus can reach 101, which ends
      // the loop and is refused below.
      octets.resize(std::min<std::uint64_t>(plafond + 1, lus + (1u << 16)));
    }
    const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      erreur = std::string("lecture impossible : ") + std::strerror(errno);
      ::close(fd);
      octets.clear();
      return false;
    }
    if (n == 0) break;
    lus += static_cast<size_t>(n);
  }
  ::close(fd);
  if (lus > plafond) {
    erreur = "fichier trop grand (plus de " + en_mo(plafond) + ")";
    octets.clear();
    return false;
  }
  octets.resize(lus);
  return true;
}

}  // namespace ionaris
