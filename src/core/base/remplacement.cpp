/*
 * Writes a file's new content beside it under a temporary name, then renames it over the target,
 * so the old content stays until the new one is complete. The constructor either refuses the path,
 * opens a device or FIFO to be written directly, or creates the temporary. ajouter and ecrire_a
 * then send bytes, and the first error stays in code_ and stops later writes. terminer must be
 * called to put the file in place and learn of errors; without it the destructor drops the
 * temporary.
 */
#include "core/base/remplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "core/base/nettoyage.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {

// write may take only part of the bytes: the loop goes on from where it stopped, and starts again
// after an interruption.
bool ecrire_tout(int fd, std::string_view octets) {
  const char* p = octets.data();
  size_t reste = octets.size();
  while (reste > 0) {
    const ssize_t w = ::write(fd, p, reste);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    reste -= static_cast<size_t>(w);
  }
  return true;
}

// The file a chain of links ends at (the path itself when it is no link).
fs::path cible_des_liens(const fs::path& chemin) {
  fs::path cible = chemin;
  std::error_code ec;
  // Renaming onto a link would replace the link itself, so its target is sought first. The bound
  // of 40 ends a circle of links.
  for (int i = 0; i < 40 && fs::is_symlink(cible, ec); ++i) {
    const fs::path lien = fs::read_symlink(cible, ec);
    if (ec) break;
    // A relative link is read from the folder that holds it, not from the current one.
    cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
  }
  return cible;
}

// Write permission for the one who writes, by the file's own bits (even for
// root, who could write anyway: a read-only file stays as the user made it).
bool inscriptible(const struct stat& st) {
  // The first class that fits decides alone: an owner with mode 0060 is refused, even as a member
  // of the group.
  if (::geteuid() == st.st_uid) return (st.st_mode & S_IWUSR) != 0;
  if (::getegid() == st.st_gid) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

}  // namespace

// "/tmp/a.txt" gives ".a.txt.tmp"; with pid 1234 and draw 56 the temporary is ".a.txt.tmp1234-56",
// the form supprimer_restes recognises.
std::string prefixe_temporaire(const fs::path& chemin) { return "." + chemin.filename().string() + ".tmp"; }

RemplacementProgressif::RemplacementProgressif(const fs::path& chemin) : chemin_(chemin) {
  struct stat st {};
  const bool existe = ::stat(chemin.c_str(), &st) == 0;
  if (existe && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      code_ = EISDIR;
    } else if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) {
      raison_ = avis::pas_ordinaire.francais;
    } else {
      // Non-blocking open: a FIFO nobody reads gives an error, not a wait.
      special_ = true;
      fd_ = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      // Once open, the flag is taken off so that a write waits for a slow reader instead of
      // failing with EAGAIN.
      if (fd_ < 0) code_ = errno;
      else ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    return;
  }
  if (existe && !inscriptible(st)) {
    code_ = EACCES;
    raison_ = avis::lecture_seule.francais;
    return;
  }
  cible_ = cible_des_liens(chemin);
  // The temporary shares the target's folder because rename can't cross file systems.
  fs::path dossier = cible_.parent_path();
  if (dossier.empty()) dossier = ".";
  const std::string prefixe = prefixe_temporaire(cible_);
  supprimer_restes(dossier, prefixe);
  std::random_device rd;
  temporaire_ = dossier / (prefixe + marque_processus() + std::to_string(rd() % 1000000));
  // Registered before it exists, so that no signal finds it unregistered.
  garde_.emplace(temporaire_);
  fd_ = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    code_ = errno;
    // Nothing was created, so the name is forgotten: the destructor must not delete a file that
    // belongs to someone else.
    temporaire_.clear();
    return;
  }
  // The umask cuts the mode given to open, so the old file's bits are set again here.
  if (existe) {
    ::fchmod(fd_, st.st_mode & 07777);
    // A refusal is accepted, since an ordinary user can't give a file away.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)::fchown(fd_, st.st_uid, st.st_gid);
  }
}

RemplacementProgressif::~RemplacementProgressif() {
  if (fd_ >= 0) ::close(fd_);
  abandonner_temporaire();
}

void RemplacementProgressif::abandonner_temporaire() {
  if (!temporaire_.empty()) ::unlink(temporaire_.c_str());
  temporaire_.clear();
}

bool RemplacementProgressif::ajouter(std::string_view morceau) {
  if (fd_ < 0 || code_ != 0 || termine_) return false;
  if (!ecrire_tout(fd_, morceau)) {
    code_ = errno;
    return false;
  }
  // Every few megabytes the kernel is asked to start writing them out, so
  // that the final sync finds little left to do.
  constexpr std::uint64_t pas = 8u << 20;
  ecrits_ += morceau.size();
  // With pieces of 3 MiB, the third brings 9 MiB, past the step of 8: all 9 are pushed and the
  // count starts again from there.
  if (!special_ && ecrits_ - pousses_ >= pas) {
    ::sync_file_range(fd_, static_cast<off_t>(pousses_), static_cast<off_t>(ecrits_ - pousses_),
                      SYNC_FILE_RANGE_WRITE);
    pousses_ = ecrits_;
  }
  return true;
}

// pwrite leaves the descriptor's own position alone, so pieces can come in any order.
bool RemplacementProgressif::ecrire_a(std::uint64_t position, std::string_view morceau) {
  if (special_) code_ = ESPIPE;  // a device or a FIFO has no places
  if (fd_ < 0 || code_ != 0 || termine_) return false;
  for (size_t fait = 0; fait < morceau.size();) {
    const ssize_t w = ::pwrite(fd_, morceau.data() + fait, morceau.size() - fait,
                               static_cast<off_t>(position + fait));
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) {
      // The exchange succeeds only while code_ is 0, so a later failure does not hide the first.
      int attendu = 0;
      code_.compare_exchange_strong(attendu, errno);
      return false;
    }
    fait += static_cast<size_t>(w);
  }
  ::sync_file_range(fd_, static_cast<off_t>(position), static_cast<off_t>(morceau.size()),
                    SYNC_FILE_RANGE_WRITE);
  return true;
}

// Returns false so that callers can return it directly; errno is passed in as an argument before
// close or unlink can change it.
bool RemplacementProgressif::echec(std::string* erreur, int code, const std::string& raison) {
  if (erreur)
    *erreur = (raison.empty() ? std::string(std::strerror(code)) : raison) + " (" + chemin_.string() + ")";
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  abandonner_temporaire();
  return false;
}

bool RemplacementProgressif::terminer(std::string* erreur) {
  // A second call fails with EINVAL but leaves a file already put in place untouched.
  if (termine_) return echec(erreur, EINVAL);
  termine_ = true;
  if (fd_ < 0 || code_ != 0) return echec(erreur, code_, raison_);
  if (special_) {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || echec(erreur, errno);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (::fsync(fd_) != 0) return echec(erreur, errno);
  const int fd = fd_;
  // Cleared before close, so that echec does not close the same number twice.
  fd_ = -1;
  if (::close(fd) != 0) return echec(erreur, errno);
  if (std::rename(temporaire_.c_str(), cible_.c_str()) != 0) return echec(erreur, errno);
  temporaire_.clear();
  return true;
}

bool remplacer_fichier(const fs::path& chemin, const std::vector<std::string_view>& morceaux,
                       std::string* erreur) {
  RemplacementProgressif r(chemin);
  for (std::string_view m : morceaux)
    if (!r.ajouter(m)) break;
  // Called even after a failed piece, since it reports the error and removes the temporary. An
  // empty list gives an empty file.
  return r.terminer(erreur);
}

}  // namespace ionaris
