#pragma once
// Internal to the spreadsheet link: one read of the chosen sheet into the table,
// the replace read (lire_feuille) and the append read (ajouter_feuille) sharing
// the name scan and the column steps.

#include <climits>
#include <string>
#include <vector>

#include "core/fichiers/tableur.h"

namespace ionaris {

class AnalysisTable;
class ConversionUnite;
class MessageCatalogue;

// "12 lignes", "1 ligne" in the person's language: the count label of a read.
std::string nombre_de_lignes(const MessageCatalogue& messages, int n);

struct LectureFeuille {
  LectureFeuille(LienTableur& lien, bool ajout, int groupe);

  LienTableur& lien;
  ContexteTableur& ctx;
  AnalysisTable& table;
  const bool ajout;
  const int groupe;
  char sep;

  int col_nom = -1;
  bool devinee_par_mg = false;
  int premiere = 1;  // first table row this read fills
  int nb_lus = 0;
  std::vector<std::string> entetes;  // header row, columns 1..255 (index 0 unused)
  ContexteEntete contexte_entete;

  // The name column and every analysis; false when the read stops there.
  bool lire_noms();
  // Columns of the replace read and of the append read, in their order.
  void lire_colonnes_remplacement();
  void lire_colonnes_ajout();
  void vider_groupes_incomplets(bool toujours);
  void lire_lieu();

 private:
  bool confirmer_name(const PositionCellule& p);
  bool deviner_colonne_noms();
  bool est_nom(const std::string& brut) const;
  bool filtre_accepte(const std::string& majuscule) const;
  void nouvelle_analyse(int ligne, const std::string& brut);

  int colonne_table(const std::string& nom);
  // Column of the header standing for `nom` on the header row (1..255), 0 when none.
  int colonne_entete(const std::string& nom, int depuis = 1);
  void lire_texte(const std::string& nom);
  void lire_numerique(const std::string& nom, const ConversionUnite* conversion);
  void lire_legendes(int col);
  // Whether the header row holds a "LIBELL..." cell ("SampleSiteName" then
  // does not stand for "Libellé").
  void noter_libelle();
  void creer(const std::string& nom) { colonne_table(nom); }
};

}  // namespace ionaris
