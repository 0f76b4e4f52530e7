// Where the equilibrium table comes from at creation, and its saving.

#include <system_error>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/chimie/TableEquilibre.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

// Builds the equilibrium table from the first source that works and saves it on request.
// creer_table_equilibre reads either the database named by the caller or, failing a name, the
// program's own save and then a database found on disk; rows built into the program are the last
// resort. Whatever the source, the constants are computed for the requested temperature before the
// table is returned. The save goes to the path that is tried first at the next creation without a
// named database.
fs::path chemin_wateq4f_comma(const Environnement& env) { return env.chemin(nom_wateq4f_comma); }

// The order is the priority, since trouver_wateq4f stops at the first match. Empty directories are
// skipped, as joining them would give a path relative to the current directory.
std::vector<fs::path> chemins_wateq4f(const Environnement& env, bool chercher_ailleurs) {
  std::vector<fs::path> r;
  if (!env.repertoire_programme.empty()) r.push_back(env.repertoire_programme / nom_wateq4f);
  if (!env.repertoire_donnees.empty()) r.push_back(env.repertoire_donnees / nom_wateq4f);
  if (!chercher_ailleurs) return r;
  // The error code keeps an unreadable current directory from throwing; that candidate is just
  // dropped.
  std::error_code ec;
  const fs::path ici = fs::current_path(ec);
  if (!ec) r.push_back(ici / nom_wateq4f);
  for (const char* d : {"/usr/share/phreeqc/database", "/usr/local/share/phreeqc/database",
                        "/usr/share/phreeqc", "/usr/local/share/phreeqc", "/opt/phreeqc/database"})
    r.push_back(fs::path(d) / nom_wateq4f);
  return r;
}

std::optional<fs::path> trouver_wateq4f(const Environnement& env, bool chercher_ailleurs) {
  std::error_code ec;
  for (const fs::path& p : chemins_wateq4f(env, chercher_ailleurs))
    if (fs::is_regular_file(p, ec)) return p;
  return std::nullopt;
}

namespace {

void signaler_illisible(Interaction* ui, const MessageCatalogue* catalogue, const fs::path& p) {
  if (ui) ui->information(catalogue ? catalogue->message(avis::illisible, {p.string()})
                                    : remplir(avis::illisible.francais, {p.string()}));
}

// The program's own save; false when absent, unreadable or without a row.
bool depuis_sauvegarde(TableEquilibre& t, const fs::path& p, Interaction* ui, const MessageCatalogue* catalogue) {
  std::error_code ec;
  // An absent save is normal and passes in silence, while one that exists but cannot be used is
  // reported.
  if (!fs::is_regular_file(p, ec)) return false;
  auto lignes = lire_lignes(p);
  // Two lines are the minimum: a save holding a single line has no row to offer.
  if (!lignes || lignes->size() < 2) {
    signaler_illisible(ui, catalogue, p);
    return false;
  }
  t.lire_wateq4f_comma(*lignes);
  t.fichier_source = nom_wateq4f_comma;
  return true;
}

bool depuis_base(TableEquilibre& t, const fs::path& p, Interaction* ui, const MessageCatalogue* catalogue) {
  auto lignes = lire_lignes(p);
  if (!lignes) {
    signaler_illisible(ui, catalogue, p);
    return false;
  }
  t.lire_wateq4f(*lignes);
  t.fichier_source = p.filename().string();
  return true;
}

}  // namespace

TableEquilibre creer_table_equilibre(const Environnement& env, const SourceEquilibre& source,
                                     const MessageCatalogue* catalogue, Interaction* ui) {
  TableEquilibre t(env.sep);
  bool fait = false;
  // A named database that cannot be read leads straight to the built-in rows: neither the save nor
  // another database is tried in its place.
  if (source.base) {
    fait = depuis_base(t, *source.base, ui, catalogue);
  } else {
    fait = depuis_sauvegarde(t, chemin_wateq4f_comma(env), ui, catalogue);
    if (!fait)
      if (auto p = trouver_wateq4f(env, source.chercher_ailleurs)) fait = depuis_base(t, *p, ui, catalogue);
  }
  if (!fait) {
    // Starts again from an empty table, and the cleared source name tells that no file was used.
    t = TableEquilibre(env.sep);
    t.ajouter_lignes_integrees();
    t.fichier_source.clear();
  }
  t.libelle_compte = std::to_string(t.nb_lignes() - 1);
  t.calcul_tous_les_KT(source.temperature, catalogue);
  return t;
}

bool enregistrer_table_equilibre(const TableEquilibre& table, const Environnement& env,
                                 Interaction& ui, const MessageCatalogue& catalogue) {
  const std::string texte =
      catalogue.message(525) + "\n\n" + catalogue.message(526) + "\n\n" + catalogue.message(527);
  // Any answer but 'O' writes nothing. The caller gets false for a refusal as for a failed write,
  // but only the failure shows a message.
  if (ui.message_choix(catalogue.message(524), "ONE", texte) != 'O') return false;
  const fs::path p = chemin_wateq4f_comma(env);
  std::string erreur;
  if (!table.enregistrer(p, &erreur)) {
    ui.information("<" + p.string() + "> " + erreur);
    return false;
  }
  return true;
}

}  // namespace ionaris
