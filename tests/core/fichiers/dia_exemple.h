/*
 * Supplies .dia tests with a filled document, its text as lines, and a bench that holds a DiaFile
 * with all it needs. A test can take document_exemple through lignes_dia, locate and alter a line
 * with position_ligne, rebuild the bytes with joindre and write them with BancDia::fichier, whose
 * returned path is ready for the reader. Nothing is shared between benches: each has its own
 * folder, messages and scripted answers.
 */
#pragma once
// A small document with something in every section, and the pieces the .dia
// tests share: an environment in a temporary home and a catalogue with the
// texts of the file messages.

#include <string>
#include <vector>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "core/table/texte_virgules.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {

inline MessageCatalogue catalogue_dia() {
  MessageCatalogue m;
  // The table must get its size first, since the assignments below index it without growing it.
  // Valid numbers run from 0 to 1092, and those not set stay empty.
  m.textes().assign(1093, "");
  m.textes()[286] = "Oui";
  m.textes()[287] = "Non";
  m.textes()[700] = "fichier incomplet";
  m.textes()[701] = "version ancienne ?";
  m.textes()[825] = "Garder les groupes actuels ?";
  m.textes()[864] = "Reprendre le fichier de secours";
  m.textes()[865] = "de la dernière session ?";
  m.textes()[866] = "Le fichier de secours n'a pas pu être supprimé";
  return m;
}

inline int colonne(const Document& d, const std::string& nom) {
  return d.table.indice_colonne_silencieux(nom);
}

// The looked-up index is passed on unchecked, so `nom` has to be an existing column.
inline void ecrire_cellule(Document& d, const std::string& nom, int ligne, const std::string& v) {
  d.table.ecrire(colonne(d, nom), ligne, v);
}

// Three analyses and a value in every section of the file.
inline Document document_exemple() {
  Document d;
  AnalysisTable& t = d.table;
  // Rows count from 1 here, so three analyses need four rows, 0 to 3.
  t.fixer_nb_lignes(4);
  t.nb_analyses = 3;
  // These names try the text quoting: a comma with double quotes, and a name made only of spaces.
  const char* noms[] = {"Source du Lez", "Puits, \"F2\"", "  "};
  for (int r = 1; r <= 3; ++r) {
    t.ecrire(0, r, std::to_string(r));
    t.ecrire(1, r, noms[r - 1]);
    ecrire_cellule(d, "Groupe", r, std::to_string(r));
    ecrire_cellule(d, "Ca", r, std::to_string(40 + r) + ".5");
    ecrire_cellule(d, "T°C", r, "12,5");
    ecrire_cellule(d, "HCO3", r, "7.2 | 0.35 | x");
  }
  ecrire_cellule(d, "Libellé", 1, "karst é°µ");
  d.groupes.ecrire(1, 1, "Calcaires");
  d.groupes.ecrire(1, 2, "Gypse");
  d.palette[1] = {couleur_rgb(255, 0, 0), couleur_rgb(10, 20, 30)};
  d.palette[30] = {7, 8};
  d.piper_titre = "Nappe alluviale";
  d.piper_titre2 = "2024";
  d.piper_styles.ecrire(2, 1, "Calcaires");
  d.piper_styles.ecrire(3, 1, "x");
  d.schoeller_titre = "Vallée";
  d.schoeller_emplacements[1] = {"1", 2};
  d.schoeller_nb = 1;
  d.stiff_titre = "Stiff ; titre";
  d.stiff_couleurs[2] = 123456;
  d.stiff_emplacements[40] = {"40", 3};
  d.stiff_nb = 1;
  d.xy_styles.ecrire(4, 3, "12");
  d.xy_titre_x = "Ca";
  d.xy_titre_y = "HCO3";
  d.xy_indice_x = 20;
  d.xy_indice_y = -1;
  d.xy_echelles.ecrire(6, 1, "0.5");
  d.xy_droites.ecrire(3, 5, "x");
  d.piper_etiquettes_A[2] = {100, 200, 0, 300, 400, "A", true};
  // Labels sit at scattered indexes with different numbers, some negative, so a value read into
  // the wrong field or table shows up.
  d.piper_etiquettes_L[10500] = {-1, -2, 0, -3, -4, "B", true};
  d.piper_etiquettes_C[1] = {5, 6, 0, 7, 8, "C", true};
  d.xy_etiquettes[3] = {11, 12, 0, 13, 14, "", true};
  return d;
}

// The lines of a document's file, without their CR LF.
inline std::vector<std::string> lignes_dia(const Document& d) {
  return decouper_lignes(texte_dia(d));
}

inline std::string joindre(const std::vector<std::string>& lignes) {
  std::string t;
  // The last line gets its CR LF too, and an empty list gives an empty text.
  for (const auto& l : lignes) t += l + "\r\n";
  return t;
}

// Position of the k-th (from 1) line equal to `texte`, -1 when absent.
inline int position_ligne(const std::vector<std::string>& lignes, const std::string& texte,
                          int k = 1) {
  // k goes down only on a match, because && skips the decrement otherwise: for lines x, y, x and k
  // = 2 the result is 2.
  for (size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i] == texte && --k == 0) return static_cast<int>(i);
  return -1;
}

// Member order matters: the folder must exist before env takes its path, and env, ui and messages
// before dia receives them. Destruction runs in reverse, so the folder goes last.
struct BancDia {
  DossierTemporaire dossier;
  Environnement env;
  MessageCatalogue messages = catalogue_dia();
  InteractionScriptee ui;
  DiaFile dia;

  BancDia() : env(environnement(dossier.chemin())), dia(env, ui, messages) {}

  static Environnement environnement(const std::filesystem::path& home) {
    Environnement e;
    e.repertoire_programme = home;
    e.sep = '.';
    return e;
  }
  std::string fichier(const std::string& nom, const std::string& octets) {
    auto p = dossier / nom;
    ecrire_octets(p, octets);
    return p.string();
  }
};

}  // namespace ionaris::test
