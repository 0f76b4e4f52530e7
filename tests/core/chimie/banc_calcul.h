#pragma once
// A small bench for the calculation tests: a fresh analysis table with every
// named column, the built-in ion and equilibrium constants, a scripted person.

#include <cmath>
#include <string>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/chimie/calculs.h"
#include "support/InteractionScriptee.h"

namespace ionaris::test {

struct BancCalcul {
  explicit BancCalcul(int analyses = 1, char separateur = '.') : sep(separateur) {
    equilibres.sep = sep;
    equilibres.ajouter_lignes_integrees();
    table.complement_initialisation({});
    table.fixer_nb_lignes(analyses + 1);
    table.nb_analyses = analyses;
  }

  int col(const std::string& nom) const { return table.indice_colonne_silencieux(nom); }
  void mettre(int ligne, const std::string& nom, const std::string& valeur) {
    table.ecrire(col(nom), ligne, valeur);
  }
  const std::string& cellule(int ligne, const std::string& nom) const {
    return table.cellule(col(nom), ligne);
  }
  // Field n (1-based, " | " separated) of a cell, as a number.
  double champ_nombre(int ligne, const std::string& nom, int n = 1) const {
    return lire_nombre(champ1(cellule(ligne, nom), n), sep);
  }
  ResultatCalcul calculer(const ReglagesCalcul& reglages = {}) {
    ContexteCalcul contexte{ions, equilibres, messages, ui, sep};
    return calculer_analyses(table, &groupes, contexte, reglages);
  }

  char sep;
  IonTable ions;
  TableEquilibre equilibres{'.'};
  MessageCatalogue messages;
  InteractionScriptee ui;
  AnalysisTable table;
  GrilleTexte groupes{4, 31};
};

// A plain water: 2 meq/L of Ca balanced by HCO3 and Cl, with Mg, Na, K and SO4.
inline void eau_ordinaire(BancCalcul& b, int ligne) {
  b.mettre(ligne, "T°C", "12");
  b.mettre(ligne, "pH", "7.4");
  b.mettre(ligne, "c25°C", "520");
  b.mettre(ligne, "Ca", "80");
  b.mettre(ligne, "Mg", "12");
  b.mettre(ligne, "Na", "15");
  b.mettre(ligne, "K", "2");
  b.mettre(ligne, "HCO3", "250");
  b.mettre(ligne, "Cl", "25");
  b.mettre(ligne, "SO4", "40");
  b.mettre(ligne, "NO3", "8");
}

// True when a cell holds a text that a number's place must never hold.
inline bool contient_non_nombre(const std::string& cellule) {
  for (const char* mauvais : {"inf", "INF", "nan", "NAN", "Inf", "NaN"})
    if (cellule.find(mauvais) != std::string::npos) return true;
  return false;
}

}  // namespace ionaris::test
