/*
 * Feeds one row of the analysis table to the ion-association model and brings the activities back
 * to the ion slots. LiensPaires::lier turns the column names into slots, columns and species
 * indices, which resoudre and appliquer then use without searching again. resoudre converts the
 * row to mol per kg of water and keeps the result; appliquer reads that result slot by slot, so it
 * must follow the resoudre of the same row. Slot 0 stands for an absent ion, -1 for an absent
 * column or species.
 */
#include "core/chimie/paires_ions_calcul.h"

#include <cmath>

#include "core/base/cellules.h"
#include "core/chimie/lecture_cellule.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

namespace {

// Several columns may show one species: "Fe(II)" and "Fer" both take Fe+2, "CO2" and "H2CO3" both
// take CO2.
struct Correspondance {
  const char* colonne;
  const char* espece;
};

// The ion columns and the species whose activity they show.
constexpr Correspondance especes_colonnes[] = {
    {"Ca", "Ca+2"},    {"Mg", "Mg+2"},        {"Na", "Na+"},        {"K", "K+"},
    {"Cl", "Cl-"},     {"SO4", "SO4-2"},      {"F", "F-"},          {"Br", "Br-"},
    {"NO3", "NO3-"},   {"PO4", "PO4-3"},      {"Sr", "Sr+2"},       {"Li+", "Li+"},
    {"Mn", "Mn+2"},    {"Fe(II)", "Fe+2"},    {"Fer", "Fe+2"},      {"Al", "Al+3"},
    {"HCO3", "HCO3-"}, {"CO3", "CO3-2"},      {"CO2", "CO2"},       {"H2CO3", "CO2"},
    {"H3O+", "H+"},    {"OH-", "OH-"},        {"H4SiO4", "H4SiO4"}, {"H3SiO4", "H3SiO4-"},
    {"H2SiO4", "H2SiO4-2"}};

struct TotalIon {
  const char* colonne;
  Composant composant;
};

// The totals read from the ion slots (iron apart: Fe(II), else the total iron).
constexpr TotalIon totaux_ions[] = {
    {"Ca", Composant::ca},   {"Mg", Composant::mg},  {"Na", Composant::na},   {"K", Composant::k},
    {"Cl", Composant::cl},   {"SO4", Composant::so4}, {"F", Composant::f},    {"Br", Composant::br},
    {"NO3", Composant::no3}, {"PO4", Composant::po4}, {"Sr", Composant::sr},  {"Li+", Composant::li},
    {"Mn", Composant::mn},   {"Al", Composant::al}};

// In g/mol, for the columns read in mg/L; the ion slots already come in mmol.
constexpr double masse_sio2 = 60.0843;
constexpr double masse_zn = 65.37;
constexpr double masse_ba = 137.34;

}  // namespace

LiensPaires LiensPaires::lier(const BaseComplexes& base, const IonTable& ions,
                              const AnalysisTable& table) {
  LiensPaires l;
  l.base = &base;
  // 0 is a valid species index, so an unlinked slot needs -1.
  l.espece.fill(-1);
  for (const Correspondance& c : especes_colonnes) {
    const int slot = ions.indice_ion(c.colonne);
    if (slot) l.espece[static_cast<size_t>(slot)] = base.indice(c.espece);
  }
  for (const TotalIon& t : totaux_ions)
    if (const int slot = ions.indice_ion(t.colonne)) l.totaux.push_back({t.composant, slot});
  l.slot_fe2 = ions.indice_ion("Fe(II)");
  l.slot_fer = ions.indice_ion("Fer");
  l.slot_hco3 = ions.indice_ion("HCO3");
  l.slot_co3 = ions.indice_ion("CO3");
  l.col_sio2 = table.indice_colonne_silencieux("SiO2");
  l.col_zn = table.indice_colonne_silencieux("Zn");
  l.col_ba = table.indice_colonne_silencieux("Ba");
  return l;
}

bool PairesLigne::resoudre(const Speciation& sp, const AnalysisTable& table, int ligne, double ph,
                           double t_kelvin, char sep) {
  // Cleared first, so that an early return cannot leave the previous row's result to appliquer.
  valide_ = false;
  auto mmol = [&](int slot) { return slot ? sp.valeurs(slot).mmol : 0.0; };
  auto mg_colonne = [&](int col) {
    if (col < 0) return 0.0;
    const double v = lire_nombre_cellule(champ1(table.cellule(col, ligne), 1), sep);
    // Negative values and NaN both fail this test and count as 0.
    return v > 0 ? v : 0.0;
  };
  const double sio2 = mg_colonne(l_.col_sio2), zn = mg_colonne(l_.col_zn), ba = mg_colonne(l_.col_ba);
  // mg/L of a solution of density 1 to mol per kg of water.
  const double eau = 1 - (sp.tds + zn + ba) / 1e6;
  if (!(eau > 0)) return false;
  // With 35000 mg/L of solutes, eau = 0.965 and 10 mmol/L becomes about 0.01036 mol/kgw.
  const double f = 1e-3 / eau;
  // entree_ is reused from row to row; the carbonate total stays 0 because the alkalinity below
  // replaces it.
  entree_.totaux.fill(0);
  for (const LiensPaires::Total& t : l_.totaux)
    entree_.totaux[static_cast<size_t>(t.composant)] = f * mmol(t.slot);
  const double fe2 = mmol(l_.slot_fe2);
  // The total iron serves only when Fe(II) is not positive; the two are never added.
  entree_.totaux[static_cast<size_t>(Composant::fe)] = f * (fe2 > 0 ? fe2 : mmol(l_.slot_fer));
  entree_.totaux[static_cast<size_t>(Composant::si)] = f * sio2 / masse_sio2;
  entree_.totaux[static_cast<size_t>(Composant::zn)] = f * zn / masse_zn;
  entree_.totaux[static_cast<size_t>(Composant::ba)] = f * ba / masse_ba;
  entree_.alcalinite = f * (mmol(l_.slot_hco3) + 2 * mmol(l_.slot_co3));
  entree_.ph = ph;
  entree_.t_kelvin = t_kelvin;
  modele_.resoudre(entree_, r_);
  valide_ = r_.converge;
  return valide_;
}

void PairesLigne::appliquer(int slot, ValeursEspece& v) const {
  if (!valide_ || slot <= 0 || slot > IonTable::nb_emplacements) return;
  const int e = l_.espece[static_cast<size_t>(slot)];
  // A species at zero molality leaves v as the caller filled it.
  if (e < 0 || !(r_.molalites[static_cast<size_t>(e)] > 0)) return;
  v.log_gamma = r_.log_gammas[static_cast<size_t>(e)];
  v.gamma = std::pow(10.0, v.log_gamma);
  v.activite = 1000 * r_.molalites[static_cast<size_t>(e)] * v.gamma;
}

}  // namespace ionaris
