#include "core/base/remplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "core/base/nettoyage.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {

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

bool ecrire_morceaux(int fd, const std::vector<std::string_view>& morceaux) {
  for (std::string_view m : morceaux)
    if (!ecrire_tout(fd, m)) return false;
  return true;
}

// The file a chain of links ends at (the path itself when it is no link).
fs::path cible_des_liens(const fs::path& chemin) {
  fs::path cible = chemin;
  std::error_code ec;
  for (int i = 0; i < 40 && fs::is_symlink(cible, ec); ++i) {
    const fs::path lien = fs::read_symlink(cible, ec);
    if (ec) break;
    cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
  }
  return cible;
}

// Write permission for the one who writes, by the file's own bits (even for
// root, who could write anyway: a read-only file stays as the user made it).
bool inscriptible(const struct stat& st) {
  if (::geteuid() == st.st_uid) return (st.st_mode & S_IWUSR) != 0;
  if (::getegid() == st.st_gid) return (st.st_mode & S_IWGRP) != 0;
  return (st.st_mode & S_IWOTH) != 0;
}

// A character device or a FIFO takes the bytes as they are.
bool ecrire_dans_special(const fs::path& chemin, const std::vector<std::string_view>& morceaux, int& code) {
  // Non-blocking open: a FIFO nobody reads gives an error, not a wait.
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    code = errno;
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const bool ecrit = ecrire_morceaux(fd, morceaux);
  code = errno;
  if (::close(fd) != 0 && ecrit) {
    code = errno;
    return false;
  }
  return ecrit;
}

}  // namespace

std::string prefixe_temporaire(const fs::path& chemin) { return "." + chemin.filename().string() + ".tmp"; }

bool remplacer_fichier(const fs::path& chemin, const std::vector<std::string_view>& morceaux,
                       std::string* erreur) {
  auto echec = [&](int code, const std::string& raison = std::string()) {
    if (erreur) *erreur = (raison.empty() ? std::string(std::strerror(code)) : raison) + " (" + chemin.string() + ")";
    return false;
  };
  struct stat st {};
  const bool existe = ::stat(chemin.c_str(), &st) == 0;
  if (existe && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return echec(EISDIR);
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
      return echec(0, "ce n'est pas un fichier ordinaire : il n'est pas remplacé");
    int code = 0;
    return ecrire_dans_special(chemin, morceaux, code) || echec(code);
  }
  if (existe && !inscriptible(st)) return echec(EACCES, "fichier en lecture seule : il n'est pas remplacé");

  const fs::path cible = cible_des_liens(chemin);
  fs::path dossier = cible.parent_path();
  if (dossier.empty()) dossier = ".";
  const std::string prefixe = prefixe_temporaire(cible);
  supprimer_restes(dossier, prefixe);
  std::random_device rd;
  const fs::path temporaire = dossier / (prefixe + marque_processus() + std::to_string(rd() % 1000000));
  // Registered before it exists, so that no signal finds it unregistered.
  const NettoyageSurSignal garde(temporaire);
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return echec(errno);
  if (existe) {
    ::fchmod(fd, st.st_mode & 07777);
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) (void)::fchown(fd, st.st_uid, st.st_gid);
  }
  auto abandon = [&](int code) {
    ::unlink(temporaire.c_str());
    return echec(code);
  };
  if (!ecrire_morceaux(fd, morceaux)) {
    const int code = errno;
    ::close(fd);
    return abandon(code);
  }
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    return abandon(code);
  }
  if (::close(fd) != 0) return abandon(errno);
  if (std::rename(temporaire.c_str(), cible.c_str()) != 0) return abandon(errno);
  return true;
}

}  // namespace ionaris
