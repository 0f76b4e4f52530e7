/*
 * Keeps small text files in the home: a list of recent paths, held in memory and on disk, and
 * files read by line or replaced by a single line. Load the list before adding to it, because an
 * add rewrites the file from the entries in memory and paths not loaded would be lost. A missing
 * or unreadable file leads to an empty text, the default or an unchanged list, not to an error.
 */
#include "core/fichiers/fichiers_etat.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"

namespace ionaris {

namespace fs = std::filesystem;

static bool existe(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::exists(p, ec);
}

ListeRecents::ListeRecents(const Environnement& env) : chemin_(env.chemin(fichier_recents)) {}
ListeRecents::ListeRecents(fs::path chemin) : chemin_(std::move(chemin)) {}

void ListeRecents::charger_recents() {
  if (!existe(chemin_)) return;
  auto lignes = lire_lignes(chemin_);
  if (!lignes) return;
  entrees_ = {};
  int pris = 0;
  for (const auto& ligne : *lignes) {
    if (pris == taille) break;
    auto fin = entrees_.begin() + pris;
    // The search covers just the slots already filled. Lines A, B, A, C give A, B, C and two empty
    // entries.
    if (std::find(entrees_.begin(), fin, ligne) != fin) continue;
    entrees_[static_cast<size_t>(pris++)] = ligne;
  }
  ecrire_lignes(chemin_, std::vector<std::string>(entrees_.begin(), entrees_.end()));
}

void ListeRecents::ajouter_recent(const std::string& chemin) {
  if (chemin.empty()) return;
  std::optional<std::vector<std::string>> lignes;
  if (existe(chemin_)) lignes = lire_lignes(chemin_);
  bool deja = lignes && std::find(lignes->begin(), lignes->end(), chemin) != lignes->end();
  // A path already in the file is not moved to the front.
  if (deja || chemin == entrees_[0]) return;
  std::move_backward(entrees_.begin(), entrees_.end() - 1, entrees_.end());
  entrees_[0] = chemin;
  // Paths that no longer exist are left out of the file but stay in memory, so the file may hold
  // fewer than five lines.
  std::vector<std::string> gardees;
  for (const auto& e : entrees_)
    if (existe(fs::path(e))) gardees.push_back(e);
  ecrire_lignes(chemin_, gardees);
}

std::string lire_ligne(const Environnement& env, const std::string& fichier, int n) {
  fs::path p = env.chemin(fichier);
  if (!existe(p)) return {};
  auto lignes = lire_lignes(p);
  if (!lignes || lignes->empty()) return {};
  size_t i = n < 0 ? 0 : static_cast<size_t>(n);
  return i < lignes->size() ? (*lignes)[i] : lignes->back();
}

std::string lire_premiere_ligne(const Environnement& env, const std::string& fichier,
                                const std::string& defaut) {
  fs::path p = env.chemin(fichier);
  if (!existe(p)) return defaut;
  auto lignes = lire_lignes(p);
  if (!lignes || lignes->empty() || est_vide(lignes->front())) return defaut;
  return lignes->front();
}

bool ecrire_ligne(const Environnement& env, Interaction& interaction, const std::string& fichier,
                  const std::string& texte) {
  // A refused text returns false without a beep and leaves the file as it was.
  if (texte.find("a:") != std::string::npos || texte.find("A:") != std::string::npos) return false;
  if (ecrire_lignes(env.chemin(fichier), {texte})) return true;
  interaction.bip();
  return false;
}

// Characters of UTF-8 text, so that a cut never falls inside one.
static size_t octets_de(std::string_view s, size_t caracteres) {
  size_t i = 0;
  while (i < s.size() && caracteres > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --caracteres;
  }
  return i;
}

static size_t nombre_de_caracteres(std::string_view s) {
  return static_cast<size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string chemin_court(const std::string& chemin, int n) {
  std::string p = rogner(chemin);
  if (!existe(fs::path(p))) return {};
  if (n < 0 || nombre_de_caracteres(p) <= static_cast<size_t>(n)) return p;
  // With n = 10, "/home/u/data/eaux.txt" gives "/ho.../eaux.txt". The file name is not cut, so the
  // result can exceed n.
  return p.substr(0, octets_de(p, 3)) + ".../" + fs::path(p).filename().string();
}

}  // namespace ionaris
