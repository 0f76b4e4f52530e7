/*
 * Opens a zip archive with libzip over bytes held in memory and inflates its entries in blocks,
 * counting what comes out. lire finds an entry, checks the sizes it declares, then passes blocks
 * to a callback while the real counts stay within the limits. The total runs over the life of the
 * object, so an entry read twice counts twice.
 */
#include "core/fichiers/classeur_zip.h"
#include "core/base/messages_programme.h"

#include <zip.h>

#include <vector>

namespace ionaris {

std::unique_ptr<ArchiveZip> ArchiveZip::ouvrir(std::string octets, const LimitesClasseur& limites,
                                               std::string& erreur) {
  std::unique_ptr<ArchiveZip> a(new ArchiveZip());
  // The source below reads this buffer in place and does not free it, so the bytes move into the
  // object first and must outlive archive_.
  a->octets_ = std::move(octets);
  a->limites_ = limites;
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(a->octets_.data(), a->octets_.size(), 0, &ze);
  if (!src) {
    erreur = "archive illisible";
    zip_error_fini(&ze);
    return nullptr;
  }
  a->archive_ = zip_open_from_source(src, ZIP_RDONLY, &ze);
  if (!a->archive_) {
    // libzip takes over the source only when the open succeeds; after a failure it still has to be
    // freed here.
    zip_source_free(src);
    erreur = std::string("archive endommagée ou tronquée (") + zip_error_strerror(&ze) + ")";
    zip_error_fini(&ze);
    return nullptr;
  }
  zip_error_fini(&ze);
  return a;
}

ArchiveZip::~ArchiveZip() {
  // Closes without writing anything, and before octets_, which the archive reads from, is
  // destroyed.
  if (archive_) zip_discard(archive_);
}

bool ArchiveZip::contient(const std::string& nom) const {
  return zip_name_locate(archive_, nom.c_str(), 0) >= 0;
}

bool ArchiveZip::entree_chiffree() const {
  const zip_int64_t n = zip_get_num_entries(archive_, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // A field of st has a meaning only when its bit in valid is set.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return true;
  }
  return false;
}

bool ArchiveZip::lire(const std::string& nom, const std::function<bool(std::string_view)>& morceau,
                      std::string& erreur) {
  const zip_int64_t index = zip_name_locate(archive_, nom.c_str(), 0);
  if (index < 0) {
    erreur = "partie absente : " + nom;
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
    erreur = "partie illisible : " + nom;
    return false;
  }
  if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
    erreur = avis::classeur_protege.francais;
    return false;
  }
  // The declared sizes are only a first guard: the counting below is what holds.
  const std::uint64_t compresse = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
  // The extra 1024 leaves room for tiny entries: with a ratio of 100, 1000 compressed bytes allow
  // 202400 inflated ones.
  const std::uint64_t plafond_rapport = (compresse + 1024) * limites_.rapport_entree;
  if ((st.valid & ZIP_STAT_SIZE) &&
      (st.size > plafond_rapport || st.size + total_decompresse_ > limites_.octets_decompresses)) {
    erreur = "contenu anormalement grand une fois décompressé (" + nom + ")";
    return false;
  }
  zip_file_t* f = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
  if (!f) {
    erreur = std::string("partie illisible : ") + nom + " (" + zip_strerror(archive_) + ")";
    return false;
  }
  std::vector<char> tampon(1 << 16);
  std::uint64_t lu_entree = 0;
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(f, tampon.data(), tampon.size());
    if (n < 0) {
      erreur = std::string("partie endommagée : ") + nom + " (" + zip_file_strerror(f) + ")";
      ok = false;
      break;
    }
    if (n == 0) break;
    lu_entree += static_cast<std::uint64_t>(n);
    total_decompresse_ += static_cast<std::uint64_t>(n);
    // Checked before the block is handed over, so a block that crosses a limit does not reach the
    // callback.
    if (lu_entree > plafond_rapport || total_decompresse_ > limites_.octets_decompresses) {
      erreur = "contenu anormalement grand une fois décompressé (" + nom + ")";
      ok = false;
      break;
    }
    // A stop asked by the callback is no error: ok stays true, and the caller has to remember why
    // it stopped.
    if (!morceau(std::string_view(tampon.data(), static_cast<size_t>(n)))) break;
  }
  zip_fclose(f);
  return ok;
}

bool ArchiveZip::lire_tout(const std::string& nom, std::string& contenu, std::string& erreur) {
  // After a failure contenu may hold the beginning of the entry.
  contenu.clear();
  return lire(
      nom,
      [&](std::string_view m) {
        contenu.append(m);
        return true;
      },
      erreur);
}

}  // namespace ionaris
