/*
 * Gives the document's table to lire_tableau_texte and turns the detailed result into a
 * ResultatDia; dernier_ keeps the detail.
 */
#include "core/fichiers/import_texte_dia.h"

#include "core/Interaction.h"
#include "core/table/Document.h"

namespace ionaris {

ResultatDia ImportTexteDia::lire(Document& doc, const std::string& chemin) {
  ContexteImport ctx(doc.table, ions_, env_, messages_, ui_);
  if (calculer) ctx.calculer = [this, &doc] { calculer(doc); };
  dernier_ = lire_tableau_texte(chemin, ctx, unite);
  if (dernier_.unite_a_choisir) {
    if (signaler_unite_manquante) ui_.information(message_unite_a_choisir(chemin));
    return ResultatDia::ignore;
  }
  // Set before the success test, so a stopped read also replaces the place title, while the file
  // name changes only on success.
  doc.titre_lieu = dernier_.titre_lieu;
  if (dernier_.reussi) {
    doc.nom_fichier = chemin;
    doc.modifie = false;
    return ResultatDia::lu;
  }
  return dernier_.interrompu ? ResultatDia::interrompu : ResultatDia::entete_invalide;
}

}  // namespace ionaris
