#pragma once
// The waters of the Schoeller-Berkaloff, Stiff and Stabler sheets: the analyses
// whose "Schoeller" or "Stiff" cell holds a slot number, and the few readings of
// their ions those sheets share (meq/L by Part of the ion constants, the label text).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {

class MessageCatalogue;

// Slot k (1..n) holds the table row of the analysis whose cell reads k, 0 when free.
struct EmplacementsEaux {
  std::vector<int> lignes;  // index 0 unused
  int nb_occupes = 0;

  int taille() const { return static_cast<int>(lignes.size()) - 1; }
  bool occupe(int k) const { return k >= 1 && k <= taille() && lignes[static_cast<size_t>(k)] > 0; }
  int ligne(int k) const { return occupe(k) ? lignes[static_cast<size_t>(k)] : 0; }
  // The occupied slots in slot order, each once.
  std::vector<int> occupes() const;
};

// The slot a cell asks for: a number with a whole value from 1 to n; 0 otherwise.
int numero_emplacement(std::string_view cellule, int n, char sep);
// Every analysis row read; a later row with the same number takes the slot.
EmplacementsEaux lire_emplacements(const AnalysisTable& table, std::string_view colonne, int n,
                                   char sep);
// The slots as the .dia file keeps them: text "k" and the row, or empty and 0.
template <size_t N>
void ranger_emplacements(const EmplacementsEaux& e, std::array<Emplacement, N>& doc) {
  for (size_t k = 1; k < N; ++k) {
    const int l = e.ligne(static_cast<int>(k));
    doc[k] = Emplacement{l > 0 ? std::to_string(k) : std::string(), l};
  }
}

// For batch reports: the given rows take slots 1, 2, ... in that order and every
// other analysis loses its number. The first row that is not an analysis, or a
// list longer than n, gives the message and changes nothing.
bool choisir_lignes(AnalysisTable& table, std::string_view colonne, const std::vector<int>& lignes,
                    int n, std::string* erreur);

// One ion column and its meq/L factor |charge| ÷ molar mass (0 when the column or
// the species is missing).
struct ColonneIon {
  int col = -1;
  double facteur = 0;
  double masse = 0;
  int charge = 0;
};
ColonneIon colonne_ion(const AnalysisTable& table, const IonTable& ions, std::string_view nom);
double mg_l(const AnalysisTable& table, const ColonneIon& c, int ligne, char sep);
double meq_l(const AnalysisTable& table, const ColonneIon& c, int ligne, char sep);

// "afficher": "rien", "libellé", "nom", "n°", "Date".
enum class AfficherEau { rien, libelle, nom, numero, date };
const std::vector<std::string>& items_afficher_eau();
AfficherEau afficher_eau(int indice);  // out of range: "nom"
// The column the choice shows, -1 for rien or when the table has none; and its cell.
int colonne_texte_eau(const AnalysisTable& table, AfficherEau a);
std::string texte_eau(const AnalysisTable& table, int colonne, int ligne);
inline std::string texte_eau(const AnalysisTable& table, AfficherEau a, int ligne) {
  return texte_eau(table, colonne_texte_eau(table, a), ligne);
}

// The bands of the Stiff and Stabler sheets, one or two columns on the page.
struct ColonnesBandes {
  int nb_colonnes = 1;
  int premiere = 0;  // waters of the first column (n₁)
  int seconde = 0;
  // Waters the page cannot hold (nothing is drawn off the page).
  int laissees = 0;
};
// One column when (H − 80) ÷ P ≥ N, else N − N ÷ 2 and N ÷ 2; a column holds at most
// (H − 80) ÷ P bands. P must be above 0.
ColonnesBandes repartir_bandes(int hauteur_page, int pas, int n);

// The waters' rows band after band: band i shows the i-th occupied slot.
std::vector<int> lignes_par_bande(const EmplacementsEaux& e);

// Text of the message saying how many waters were left out.
std::string message_eaux_laissees(const std::string& modele, int n);

// Settings that must be above zero: the message (modele with "%1" for the name
// of the box) when not.
std::string message_non_positif(const std::string& modele, std::string_view nom);

// Messages shared by the Stiff and Stabler sheets, from the catalogue when there is one.
std::string message_reglage_refuse(const MessageCatalogue* m, std::string_view nom);
std::string message_laissees(const MessageCatalogue* m, int n);

// The settings a drawing uses: the asked ones when no box is refused (they become
// the last good ones), else the last good ones and the message naming the box.
template <class Reglages>
const Reglages& reglages_gardes(const Reglages& demandes, Reglages& valides, const std::string& refuse,
                                const MessageCatalogue* m, std::string& erreur) {
  if (refuse.empty())
    valides = demandes;
  else
    erreur = message_reglage_refuse(m, refuse);
  return valides;
}

}  // namespace ionaris
