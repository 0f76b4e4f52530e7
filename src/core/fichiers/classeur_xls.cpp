// The .xls reader (BIFF, through FreeXL). FreeXL trusts the lengths written in
// a file, and crafted files have been seen to crash it: the file is checked
// first, then FreeXL runs in a child process that sends the cells back over a
// pipe, so that whatever befalls FreeXL ends in a message, not in the program.

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>

#include "core/fichiers/classeur.h"
#include "core/fichiers/classeur_biff.h"
#include "core/fichiers/classeur_lecture.h"
#include "core/fichiers/classeur_nombres.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

std::string raison_freexl(int code) {
  switch (code) {
    case FREEXL_FILE_NOT_FOUND: return "fichier introuvable ou illisible";
    case FREEXL_INSUFFICIENT_MEMORY: return "mémoire insuffisante";
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE: return "en-tête du classeur endommagé";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "le fichier ne contient pas de classeur Excel";
    case FREEXL_CRAFTED_FILE: return "fichier gravement endommagé";
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER: return "jeu de caractères non pris en charge";
    // An unlisted code keeps its number in the message, as it is the only clue to the cause.
    default: return "classeur endommagé ou tronqué (code " + std::to_string(code) + ")";
  }
}

// --- the child's side: FreeXL's cells written to the pipe ----------------------------

enum : char { m_erreur = 'E', m_feuille = 'F', m_cellule = 'C', m_fin = 'Z' };
// On the pipe, a tag byte from the enum above opens each message: 'F' is followed by a sheet name,
// 'C' by row, column, one of these kinds and the text, 'E' by an error text, 'Z' by nothing. A
// text is its length on four bytes, then its bytes. Cells belong to the last 'F' sent.
// lire_avec_freexl and decoder must change together.
enum : unsigned char { g_texte = 0, g_nombre = 1, g_illisible = 2 };

// Collects messages and writes them out once a text takes the buffer past 65536 bytes. What
// remains leaves only through vider, called by the destructor, so the object must be destroyed
// before the process ends.
class Envoi {
 public:
  explicit Envoi(int fd) : fd_(fd) {}
  ~Envoi() { vider(); }
  void octet(char c) { tampon_ += c; }
  void u32(std::uint32_t v) {
    // Low byte first, whatever the machine: 300 is sent as 2C 01 00 00. Reception::u32 rebuilds it
    // in the same order.
    for (int i = 0; i < 4; ++i) tampon_ += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  void texte(const std::string& t) {
    u32(static_cast<std::uint32_t>(t.size()));
    tampon_ += t;
    if (tampon_.size() > (1u << 16)) vider();
  }
  void vider() {
    size_t p = 0;
    while (p < tampon_.size()) {
      // A pipe may accept only part of the data, hence the advance by n. On an error other than an
      // interruption the rest is dropped, and the parent notices that the final 'Z' is lacking.
      const ssize_t n = ::write(fd_, tampon_.data() + p, tampon_.size() - p);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      p += static_cast<size_t>(n);
    }
    tampon_.clear();
  }

 private:
  int fd_;
  std::string tampon_;
};

// A null text or a type not listed gives an empty string, which the caller does not send.
std::string texte_freexl(const FreeXL_CellValue& v) {
  switch (v.type) {
    case FREEXL_CELL_INT: return std::to_string(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return texte_general(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return v.value.text_value ? v.value.text_value : "";
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return v.value.text_value ? texte_date_iso(v.value.text_value) : "";
    default: return {};
  }
}

// Runs in the child only. The output ends either with one 'E' message or with 'Z', so the parent
// can tell a refusal from a stream cut short.
void lire_avec_freexl(const std::filesystem::path& chemin, const LimitesClasseur& limites, Envoi& e) {
  const void* h = nullptr;
  int r = freexl_open(chemin.c_str(), &h);
  if (r != FREEXL_OK) {
    e.octet(m_erreur);
    e.texte(raison_freexl(r));
    return;
  }
  unsigned int info = 0, nb = 0;
  if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
    e.octet(m_erreur);
    e.texte(std::string(avis::classeur_protege.francais));
    return;
  }
  if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &nb) != FREEXL_OK || nb == 0) {
    e.octet(m_erreur);
    e.texte("le classeur ne contient aucune feuille");
    return;
  }
  for (unsigned i = 0; i < nb && i < 65535; ++i) {
    const char* nom = nullptr;
    freexl_get_worksheet_name(h, static_cast<unsigned short>(i), &nom);
    // Sent before the sheet is selected: a sheet that cannot be opened still appears, empty, and
    // keeps its rank. ClasseurXls::ouvrir pairs formulas with sheets by that rank.
    e.octet(m_feuille);
    e.texte(nom ? nom : "");
    unsigned int lignes = 0;
    unsigned short colonnes = 0;
    r = freexl_select_active_worksheet(h, static_cast<unsigned short>(i));
    if (r == FREEXL_OK) r = freexl_worksheet_dimensions(h, &lignes, &colonnes);
    if (r != FREEXL_OK) continue;
    // The dimensions come from the file, so the loops are bounded by the limits as well.
    const unsigned nl = std::min<unsigned>(lignes, static_cast<unsigned>(limites.lignes));
    const unsigned nc = std::min<unsigned>(colonnes, static_cast<unsigned>(limites.colonnes));
    for (unsigned l = 0; l < nl; ++l)
      for (unsigned c = 0; c < nc; ++c) {
        FreeXL_CellValue v;
        const int rc = freexl_get_cell_value(h, l, static_cast<unsigned short>(c), &v);
        // One failed cell does not stop the sheet: it is sent with a marker text and the kind
        // g_illisible. v is looked at only when rc is FREEXL_OK, here and in the choice of kind
        // below, since a failed call may leave it unset.
        const std::string t = rc == FREEXL_OK ? texte_freexl(v) : std::string(cellule_illisible);
        if (t.empty()) continue;
        if (t.size() > limites.octets_cellule) {
          e.octet(m_erreur);
          e.texte(raison_cellule_demesuree(chemin.filename().string(), nom ? nom : "",
                                           static_cast<int>(l + 1), static_cast<int>(c + 1),
                                           limites.octets_cellule));
          freexl_close(h);
          return;
        }
        e.octet(m_cellule);
        // FreeXL counts from 0, the rest of the program from 1: l = 0, c = 1 is sent as row 1,
        // column 2.
        e.u32(l + 1);
        e.u32(c + 1);
        e.octet(static_cast<char>(rc != FREEXL_OK ? g_illisible
                                  : (v.type == FREEXL_CELL_INT || v.type == FREEXL_CELL_DOUBLE) ? g_nombre
                                                                                                 : g_texte));
        e.texte(t);
      }
  }
  freexl_close(h);
  // Says that everything was sent; without it decoder treats the stream as interrupted.
  e.octet(m_fin);
}

// --- the parent's side ----------------------------------------------------------------

// Everything the child sent, at most `plafond` bytes; false when it stopped
// too early, sent too much or ran too long.
bool recevoir(int fd, std::uint64_t plafond, std::string& recu, std::string& erreur) {
  // One deadline for the whole reading, not one per message; the steady clock ignores changes to
  // the system time.
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  char tampon[1 << 16];
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
    if (reste.count() <= 0) {
      erreur = "la lecture du classeur ne se termine pas";
      return false;
    }
    pollfd p{fd, POLLIN, 0};
    // Waits one second at most, so the deadline is checked again even when the child sends
    // nothing.
    const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(reste.count(), 1000)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) continue;
    const ssize_t lu = ::read(fd, tampon, sizeof tampon);
    if (lu < 0 && errno == EINTR) continue;
    // Zero means the write end is closed, the normal end. A read error also leaves with true:
    // decoder then judges from the bytes received whether the stream is complete.
    if (lu <= 0) break;
    recu.append(tampon, static_cast<size_t>(lu));
    // Tested after the append, so recu can pass the ceiling by one buffer at most, 65536 bytes.
    if (recu.size() > plafond) {
      erreur = "trop de texte dans le classeur";
      return false;
    }
  }
  return true;
}

// Reads back what Envoi wrote. Each read compares the bytes left with what it needs, and false
// means that a message is cut; after a false from texte the position may have moved past the
// length, so reading should not go on.
class Reception {
 public:
  explicit Reception(std::string_view d) : d_(d) {}
  bool fini() const { return p_ >= d_.size(); }
  bool octet(char& c) {
    if (p_ + 1 > d_.size()) return false;
    c = d_[p_++];
    return true;
  }
  bool u32(std::uint32_t& v) {
    if (p_ + 4 > d_.size()) return false;
    v = 0;
    // Without the unsigned char step, a byte of 0x80 or more would be negative where char is
    // signed and would fill the upper bits with ones.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(d_[p_ + i])) << (8 * i);
    p_ += 4;
    return true;
  }
  bool texte(std::string& t) {
    std::uint32_t n = 0;
    if (!u32(n) || p_ + n > d_.size()) return false;
    t.assign(d_.substr(p_, n));
    p_ += n;
    return true;
  }

 private:
  std::string_view d_;
  size_t p_ = 0;
};

// Joins two sources: the values FreeXL reads in the child, and the formula results that
// lire_formules_biff takes from the bytes of the file in this process.
class ClasseurXls : public ClasseurEnMemoire {
 public:
  bool ouvrir(const std::filesystem::path& chemin, const LimitesClasseur& limites, std::string& erreur) {
    chemin_ = chemin;
    format_ = FormatClasseur::xls;
    limites_ = limites;
    std::error_code ec;
    const auto taille = std::filesystem::file_size(chemin, ec);
    // The size is compared before the buffer is allocated, so an oversized file costs no memory.
    if (ec || taille > limites.octets_fichier) {
      erreur = ec ? "fichier illisible" : "fichier trop grand";
      return false;
    }
    std::string octets(static_cast<size_t>(taille), '\0');
    std::ifstream f(chemin, std::ios::binary);
    if (!f.read(octets.data(), static_cast<std::streamsize>(taille))) {
      erreur = "fichier illisible";
      return false;
    }
    // An empty text means accepted. This check has to stay ahead of both lire_formules_biff and
    // the child process, which work on the same file.
    erreur = verifier_xls(octets);
    if (!erreur.empty()) return false;
    const auto formules = lire_formules_biff(octets);
    octets.clear();
    std::string recu;
    if (!executer_freexl(recu, erreur) || !decoder(recu, erreur)) return false;
    // Sheets and formula lists are matched by rank, and the shorter of the two ends the loop.
    for (size_t i = 0; i < feuilles_.size() && i < formules.size(); ++i) ajouter_formules(formules[i], feuilles_[i]);
    return true;
  }

 private:
  bool executer_freexl(std::string& recu, std::string& erreur) {
    int tube[2];
    if (::pipe(tube) != 0) {
      erreur = "lecture impossible (tube)";
      return false;
    }
    const pid_t enfant = ::fork();
    if (enfant < 0) {
      ::close(tube[0]);
      ::close(tube[1]);
      erreur = "lecture impossible (processus)";
      return false;
    }
    if (enfant == 0) {
      ::close(tube[0]);
      // What the child may say when FreeXL fails is replaced by the parent's message.
      const int nul = ::open("/dev/null", O_WRONLY);
      if (nul >= 0) ::dup2(nul, 2);
      {
        // The inner block matters: its end destroys e and so flushes the last messages. _exit runs
        // no destructors, and without the block the tail of the data, 'Z' included, would be lost.
        Envoi e(tube[1]);
        lire_avec_freexl(chemin_, limites_, e);
      }
      ::_exit(0);
    }
    ::close(tube[1]);
    // The parent has to close its own write end first, or read would not report the end while that
    // copy stayed open. The extra 16u << 20, or 16777216 bytes, leaves room for tags, positions
    // and lengths beside the texts.
    const bool ok = recevoir(tube[0], limites_.octets_cellules + (16u << 20), recu, erreur);
    ::close(tube[0]);
    // After a timeout or an overflow the child may still be running, and waitpid would then wait
    // for it. It is waited for in both cases, so that no zombie process remains.
    if (!ok) ::kill(enfant, SIGKILL);
    int statut = 0;
    while (::waitpid(enfant, &statut, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal fails the reading even if bytes arrived. When ok is already
    // false, the reason given by recevoir is kept.
    if (ok && !(WIFEXITED(statut) && WEXITSTATUS(statut) == 0)) {
      erreur = "classeur endommagé : sa lecture a échoué";
      return false;
    }
    return ok;
  }

  // Rebuilds the sheets from the messages. Reaching 'Z' is the only success; an unknown tag, a
  // cell before any sheet or a cut message leaves the loop for the error at the end.
  bool decoder(const std::string& recu, std::string& erreur) {
    Reception r(recu);
    std::uint64_t gardes = 0;
    char m = 0;
    while (r.octet(m)) {
      std::string t;
      if (m == m_fin) return true;
      if (m == m_erreur) {
        if (!r.texte(erreur)) erreur = "classeur endommagé";
        return false;
      }
      if (m == m_feuille) {
        if (!r.texte(t)) break;
        feuilles_.push_back({});
        feuilles_.back().nom = t;
        noms_.push_back(t);
        continue;
      }
      std::uint32_t l = 0, c = 0;
      char g = 0;
      if (m != m_cellule || feuilles_.empty() || !r.u32(l) || !r.u32(c) || !r.octet(g) || !r.texte(t)) break;
      // Compared while still unsigned, so that a huge value cannot turn negative in the conversion
      // to int. The whole message has been consumed by now, so skipping the cell leaves the reader
      // on the next tag.
      if (l < 1 || c < 1 || l > static_cast<std::uint32_t>(limites_.lignes) ||
          c > static_cast<std::uint32_t>(limites_.colonnes))
        continue;
      FeuilleCellules& f = feuilles_.back();
      const int li = static_cast<int>(l), ci = static_cast<int>(c);
      if (g == static_cast<char>(g_illisible)) f.illisibles.emplace_back(li, ci);
      if (g == static_cast<char>(g_nombre)) f.nombres.emplace_back(li, ci);
      // Charges the string object along with the text, which the ceiling on received bytes does
      // not do: a great many tiny cells are stopped here.
      gardes += t.size() + sizeof(std::string);
      if (gardes > limites_.octets_cellules) {
        erreur = "trop de texte dans le classeur";
        return false;
      }
      f.ecrire(li, ci, std::move(t));
    }
    erreur = "classeur endommagé : sa lecture s'est interrompue";
    return false;
  }

  // FreeXL leaves formula cells empty: their saved results come from the stream.
  void ajouter_formules(const std::vector<FormuleBiff>& formules, FeuilleCellules& feuille) const {
    for (const auto& fo : formules) {
      if (fo.ligne > limites_.lignes || fo.colonne > limites_.colonnes) continue;
      feuille.formules.emplace_back(fo.ligne, fo.colonne);
      if (fo.nombre) feuille.nombres.emplace_back(fo.ligne, fo.colonne);
      // The saved result only fills a gap: a value already received from FreeXL stays. The cell is
      // listed as a formula in both cases.
      if (feuille.cellule(fo.ligne, fo.colonne).empty()) feuille.ecrire(fo.ligne, fo.colonne, fo.texte);
    }
  }

};

}  // namespace

// Works from a path and not from bytes, since the child opens the file again by its name. On
// failure it gives nullptr, with the reason in erreur.
std::unique_ptr<Classeur> ouvrir_xls_fichier(const std::filesystem::path& chemin, std::string& erreur,
                                             const LimitesClasseur& limites) {
  auto c = std::make_unique<ClasseurXls>();
  if (!c->ouvrir(chemin, limites, erreur)) return nullptr;
  return c;
}

}  // namespace ionaris
