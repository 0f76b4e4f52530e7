// The description file of a ternary diagram for the command line.
#include "app/cli/ternaire_cli.h"

#include <any>
#include <ostream>

#include "diagrams/Diag_ternaire.h"
#include "diagrams/styles_groupe.h"

namespace ionaris::cli {

bool lire_description(Contexte& c, const SessionCli& s, const std::string& chemin,
                      DescriptionTernaire& d) {
  // Column names are checked against the session's table, so the input has to be read first.
  // Messages from a description that did read are only passed on; they do not make it fail.
  const auto lu = lire_ternaire(chemin, d, [&](const std::string& nom) {
    return s.doc.table.colonne_existe(nom);
  });
  if (!lu) {
    c.erreurs << "ionaris-cli: cannot read the ternary description " << chemin << '\n';
    return false;
  }
  for (const std::string& m : lu->messages) c.erreurs << m << '\n';
  return true;
}

// A failed read returns before the settings or the document change. `reglages` has to hold a
// ReglagesPiper, or any_cast throws.
bool appliquer_description(Contexte& c, SessionCli& s, const std::string& chemin,
                           std::any& reglages) {
  DescriptionTernaire d;
  if (!lire_description(c, s, chemin, d)) return false;
  ReglagesPiper& r = std::any_cast<ReglagesPiper&>(reglages);
  const ReglagesPiper t = reglages_ternaire(d);
  // Only these four fields are taken over; the other settings keep their values.
  r.ternaire = t.ternaire;
  r.legende_x = t.legende_x;
  r.legende_y = t.legende_y;
  r.taille_legende = t.taille_legende;
  // Style rows count from 1, so legend 0 goes to row 1.
  if (d.legendes)
    for (size_t i = 0; i < d.legendes->size(); ++i)
      s.doc.piper_styles.ecrire(col_legende, static_cast<int>(i) + 1, (*d.legendes)[i]);
  return true;
}

}  // namespace ionaris::cli
