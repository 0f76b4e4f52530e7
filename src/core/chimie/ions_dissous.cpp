/*
 * Turns the ion cells of a row into contents, ionic strength, activities and conductivity, and
 * supplies the temperature-dependent log K that the indices read. A Speciation is bound to the
 * columns of a table once, then reused row after row: cells are parsed into lus_, summed into v_
 * and the totals, and the activities follow from the ionic strength and its root. The order
 * matters, because the sums only add to the totals, the activities need finished sums, and each
 * log K is taken at the temperature set last. Slot 0 stands for a species the ion table does not
 * have.
 */
#include "core/chimie/ions_dissous.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/base/cellules.h"
#include "core/chimie/lecture_cellule.h"
#include "core/table/AnalysisTable.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

// The constants the calculation asks for at every row: compiled once per run.
constexpr const char* constantes_usuelles[] = {"K0", "K1", "K2", "Kc",   "Kr",
                                               "Kd", "Kg", "Ka", "Ki13", "Ki14"};

double puissance10(double x) { return std::pow(10.0, x); }

// 10^x for the activity coefficients, thirty a pass: exp is twice as fast as
// pow and as exact as five significant digits need.
double gamma_de(double log_gamma) { return std::exp(log_gamma * 2.302585092994045684); }

}  // namespace

// The position of each name is its value as an Approximation, so the order here must match the
// enumeration.
const std::vector<std::string>& noms_approximations() {
  static const std::vector<std::string> noms{"WATEQ Debye-Hückel", "Debye-Hückel simple",
                                             "Debye-Hückel", "Güntelberg", "Davies"};
  return noms;
}

// "Güntelberg", "3" and "guntelberg" all give the same law. An unknown name returns false and
// leaves `resultat` untouched.
bool approximation_depuis_nom(std::string_view nom, Approximation& resultat) {
  // The item texts, their index, and plain ASCII names for scripts.
  static const char* const ascii[] = {"wateq", "simple", "debye-huckel", "guntelberg", "davies"};
  const auto& noms = noms_approximations();
  for (size_t i = 0; i < noms.size(); ++i) {
    // `ascii` is read with the index of `noms`, so both lists must keep the same length and order.
    if (nom == noms[i] || nom == std::to_string(i) || nom == ascii[i]) {
      resultat = static_cast<Approximation>(i);
      return true;
    }
  }
  return false;
}

// At 298.15 K, et is about 23941, which gives A close to 0.491 and B close to 0.325. T is in
// kelvin and must be positive, as the negative powers have no finite value at 0.
ConstantesDebyeHuckel constantes_debye_huckel(double t) {
  const double et = 80.3 * t;
  return {1820000.0 * std::pow(et, -1.5), 50.3 * std::pow(et, -0.5)};
}

// `ri` is the square root of `i`, passed in so that it is taken once per row and not once per ion.
// The charge is squared, so its sign has no effect. With Davies, A = 0.491, z = 2 and I = 0.01,
// the result is about -0.173.
double log_gamma_loi(Approximation loi, double A, double B, int z, double a, double b, double i,
                     double ri) {
  const double z2 = static_cast<double>(z) * z;
  switch (loi) {
    case Approximation::wateq_debye_huckel:
      return -A * z2 * ri / (1 + B * a * ri) + b * i;
    case Approximation::debye_huckel_simple:
      return -A * z2 * ri;
    case Approximation::debye_huckel:
      return -A * z2 * ri / (1 + B * a * ri);
    case Approximation::guntelberg:
      return -A * z2 * ri / (1 + ri);
    case Approximation::davies:
      return -A * z2 * (ri / (1 + ri) - 0.3 * i);
  }
  // Reached only by a value outside the enumeration; a log of 0 means a coefficient of 1.
  return 0;
}

// Each denominator is the sum of the three species divided by the one wanted, so the fractions add
// up to 1. When h equals k1 and k2 is negligible, alpha0 and alpha1 are both 0.5. None of the
// three arguments may be zero.
Fractions fractions(double k1, double k2, double h) {
  Fractions f;
  f.alpha0 = 1 / (k1 / h + 1 + k1 * k2 / (h * h));
  f.alpha1 = 1 / (h / k1 + 1 + k2 / h);
  f.alpha2 = 1 / (h * h / (k1 * k2) + h / k2 + 1);
  return f;
}

std::string texte_anomalies(unsigned anomalies, const MessageCatalogue& messages) {
  std::string t;
  for (const auto& [bit, m] : {std::pair{anomalie_temperature, avis::temperature_impossible},
                               std::pair{anomalie_non_fini, avis::valeurs_hors_limites},
                               std::pair{anomalie_paires_ions, avis::paires_sans_solution}})
    if (anomalies & bit) t += (t.empty() ? "" : " ; ") + messages.message(m);
  return t;
}

// The ion and equilibrium tables are kept by reference and must outlive this object. The ion
// constants used by the sums are copied, so a later change in the ion table does not reach them.
Speciation::Speciation(const IonTable& ions, const TableEquilibre& equilibres, char sep,
                       ReglagesSpeciation r)
    : reglages(r), ions_(ions), equilibres_(equilibres), sep_(sep) {
  for (const char* nom : constantes_usuelles) {
    ConstanteNommee c;
    c.nom = nom;
    const int l = equilibres.ligne_constante(nom);
    // A constant missing from the table is still recorded, as not found, so log_k_t answers 0 for
    // it without searching the table again.
    if (l >= 0) {
      c.trouvee = true;
      c.expression = ExpressionLogK::depuis_ligne(equilibres.grille, l, equilibres.sep);
    }
    constantes_.push_back(std::move(c));
  }
  // Slots start at 1, which leaves entry 0 of c_ to the missing species.
  for (int i = 1; i <= IonTable::nb_emplacements; ++i) {
    const ConstantesIon& ion = ions.ion(i);
    c_[static_cast<size_t>(i)] = {ion.masse_molaire, ion.taille, ion.coef_b,
                                  ion.conductivite_molaire, ion.charge};
  }
  slot_h3o_ = ions.indice_ion("H3O+");
  slot_oh_ = ions.indice_ion("OH-");
  slot_sio2_ = ions.indice_ion("SiO2");
  slot_h4sio4_ = ions.indice_ion("H4SiO4");
  slot_h3sio4_ = ions.indice_ion("H3SiO4");
  slot_h2sio4_ = ions.indice_ion("H2SiO4");
  fixer_temperature_et_constantes(temperature_reference_k);
}

// The lists are emptied first, so binding to another table starts afresh. Without a "Ca" column
// both stay empty and the sums and activities have nothing to go through.
void Speciation::lier_colonnes(const AnalysisTable& table) {
  sommes_.clear();
  activites_.clear();
  const int ca = table.indice_colonne_silencieux("Ca");
  col_sio2_ = table.indice_colonne_silencieux("SiO2");
  col_h4sio4_ = table.indice_colonne_silencieux("H4SiO4");
  col_h3sio4_ = table.indice_colonne_silencieux("H3SiO4");
  col_h2sio4_ = table.indice_colonne_silencieux("H2SiO4");
  if (ca < 0) return;
  const GrilleTexte& fc = table.facteurs_correction;
  auto facteur = [&](const std::string& nom) {
    const int c = indice_grid(fc, nom);
    // No column or an empty cell in the correction table means no correction, hence a factor of 1.
    if (c < 0 || est_vide(fc.cellule(c, 1))) return 1.0;
    return lire_nombre(fc.cellule(c, 1), sep_);
  };
  for (int c = ca; col_sio2_ >= 0 && c <= col_sio2_; ++c) {
    const std::string nom = rogner(table.entete(c));
    const int slot = ions_.indice_ion(nom);
    // Silica enters the sums once, as SiO2: its ionised forms are derived from it by
    // speciation_silice and would be counted twice. The list of activities does the opposite for
    // SiO2 and takes H4SiO4 in its place.
    if (slot == 0 || nom == "H2SiO4" || nom == "H3SiO4") continue;
    sommes_.push_back({c, slot, facteur(nom)});
  }
  for (int c = ca; col_h4sio4_ >= 0 && c <= col_h4sio4_; ++c) {
    const std::string nom = rogner(table.entete(c));
    const int slot = ions_.indice_ion(nom);
    if (slot == 0 || nom == "SiO2") continue;
    activites_.push_back({c, slot, 1.0});
  }
  // lus_ runs parallel to sommes_: entry k is the value read for column k of that list, so both
  // must be resized together.
  lus_.assign(sommes_.size(), 0.0);
}

void Speciation::nouvelle_ligne() {
  v_[static_cast<size_t>(slot_h3o_)].gamma = 1;
  v_[static_cast<size_t>(slot_oh_)].gamma = 1;
  // This must come after the two lines above, which write into slot 0 when H3O+ or OH- is not in
  // the ion table.
  v_[0] = ValeursEspece{};  // the slot of a missing species stays empty
  anomalies = anomalie_aucune;
}

// cumuler_lus and activites_conductivite add to these totals without resetting them, so they must
// be zeroed before a row is summed again.
void Speciation::vider_sommes() {
  cations = anions = tds = force_ionique = somme_conductivite = conductivite_mesuree = 0;
}

// Reading is kept apart from summing so that the sums can be redone with other settings or one
// changed cell without parsing the whole row.
void Speciation::lire_ions(const AnalysisTable& table, int ligne) {
  for (size_t k = 0; k < sommes_.size(); ++k)
    lus_[k] = lire_nombre_cellule(table.cellule(sommes_[k].colonne, ligne), sep_);
}

// For a cell rewritten after lire_ions; only its own value is parsed again, and cumuler_lus has to
// run for the totals to follow.
void Speciation::relire_ion(const AnalysisTable& table, int ligne, int colonne) {
  for (size_t k = 0; k < sommes_.size(); ++k)
    if (sommes_[k].colonne == colonne)
      lus_[k] = lire_nombre_cellule(table.cellule(colonne, ligne), sep_);
}

void Speciation::cumuler_ions(const AnalysisTable& table, int ligne) {
  lire_ions(table, ligne);
  cumuler_lus();
}

void Speciation::cumuler_lus() {
  for (size_t k = 0; k < sommes_.size(); ++k) {
    const ColonneIon& ci = sommes_[k];
    if (reglages.tds_sans_sio2 && ci.colonne == col_sio2_) continue;
    const Constantes& ion = c_[static_cast<size_t>(ci.emplacement)];
    ValeursEspece& v = v_[static_cast<size_t>(ci.emplacement)];
    double mg = lus_[k];
    // A negative content counts as none. A value that is not a number passes this test and spreads
    // to the totals.
    if (mg < 0) mg = 0;
    if (reglages.facteurs_correctifs) mg *= ci.facteur;
    v.mg = mg;
    if (ion.masse == 0) {  // no molar mass: the species is absent
      v.mmol = v.meq = v.cz2 = 0;
      continue;
    }
    tds += mg;
    const int z = ion.charge;
    // 80.16 mg/L of Ca, with a molar mass of 40.08 and a charge of 2, gives 2 mmol, 4 meq, a cz2
    // of 0.008 and 0.004 more ionic strength.
    v.mmol = mg / ion.masse;
    v.meq = std::abs(z) * v.mmol;
    v.cz2 = v.mmol / 1000 * (static_cast<double>(z) * z);
    force_ionique += v.cz2 / 2;
    if (z > 0) cations += v.meq;
    if (z < 0) anions += v.meq;
  }
  // A negative I ends the run; one that is not a number spoils every activity
  // of the row rather than borrow the root of another row.
  if (force_ionique >= 0)
    racine_i = std::sqrt(force_ionique);
  else if (!(force_ionique < 0))
    racine_i = std::numeric_limits<double>::quiet_NaN();
  noter(tds);
  noter(force_ionique);
  noter(cations);
  noter(anions);
}

// Contents are never negative once clamped, so only a negative molar mass or correction factor can
// bring the ionic strength below zero. The tests follow the same settings as cumuler_lus and must
// change with it.
bool Speciation::force_ionique_peut_etre_negative() const {
  for (const ColonneIon& ci : sommes_) {
    if (reglages.tds_sans_sio2 && ci.colonne == col_sio2_) continue;
    if (c_[static_cast<size_t>(ci.emplacement)].masse < 0) return true;
    if (reglages.facteurs_correctifs && ci.facteur < 0) return true;
  }
  return false;
}

double Speciation::log_gamma(int emplacement) const {
  if (emplacement < 0 || emplacement > IonTable::nb_emplacements) return 0;
  const Constantes& ion = c_[static_cast<size_t>(emplacement)];
  return log_gamma_loi(reglages.approximation, a_, b_, ion.charge, ion.taille, ion.coef_b,
                       force_ionique, racine_i);
}

void Speciation::activites_conductivite() {
  // The conductivity is computed at the reference temperature, and the object stays there
  // afterwards: the row's own temperature must be set again before any log K is read for it.
  fixer_temperature_et_constantes(temperature_reference_k);
  for (const ColonneIon& ci : activites_) {
    const Constantes& ion = c_[static_cast<size_t>(ci.emplacement)];
    ValeursEspece& v = v_[static_cast<size_t>(ci.emplacement)];
    v.log_gamma = log_gamma(ci.emplacement);
    v.gamma = gamma_de(v.log_gamma);
    // The content is in mmol/L, and so is the activity, which is why the logs taken later divide
    // it by 1000.
    v.activite = v.gamma * v.mmol;
    somme_conductivite += std::abs(ion.charge) * v.activite * ion.conductivite * 1.109;
    noter(v.activite);
  }
  noter(somme_conductivite);
}

// The pH measures an activity, so the content is 10^-pH divided by the activity coefficient. With
// both coefficients at 1, pH 8 gives 1e-8 mol/L of H3O+ and 1e-6 of OH-. A pH or coefficient that
// is not positive leaves both at the neutral 1e-7.
void Speciation::ions_h3o_oh(double ph) {
  const double gh = v_[static_cast<size_t>(slot_h3o_)].gamma;
  const double goh = v_[static_cast<size_t>(slot_oh_)].gamma;
  double h = 1e-7, oh = 1e-7;
  if (ph > 0 && gh > 0 && goh > 0) {
    h = puissance10(-ph) / gh;
    oh = puissance10(-(14 - ph)) / goh;
  }
  h3o_mg = ions_.ion(slot_h3o_).masse_molaire * h * 1000;
  oh_mg = ions_.ion(slot_oh_).masse_molaire * oh * 1000;
  noter(h3o_mg);
  noter(oh_mg);
}

void Speciation::speciation_silice(AnalysisTable& table, int ligne, double ph) {
  if (col_sio2_ < 0) return;
  std::string* cellule_sio2 = table.grille.cellule_modifiable(col_sio2_, ligne);
  if (!cellule_sio2) return;
  // The first field is the measured value; it is copied because the cell is rebuilt from it at the
  // end, which also keeps a second run from adding more fields.
  const std::string premier = champ1(*cellule_sio2, 1);
  if (premier.empty()) return;
  const double lk13 = log_k_t("Ki13");
  const double lk14 = log_k_t("Ki14");
  // Ki14 covers both dissociations together, so the second constant alone is the difference of the
  // two logs.
  const Fractions f = fractions(puissance10(lk13), puissance10(lk14 - lk13), puissance10(-ph));
  const double m_sio2 = ions_.ion(slot_sio2_).masse_molaire;
  // Total silica in mmol/L, shared out below among the three forms. It must be read before the
  // cell is rewritten.
  const double s = m_sio2 != 0 ? lire_nombre(*cellule_sio2, sep_) / m_sio2 : 0;
  // A value that overflowed leaves its place empty rather than "inf" or "nan".
  auto ajouter = [&](std::string& dest, int p, int d, double x) {
    noter(x);
    if (fini(x)) ajouter_format_fixe(dest, p, d, x, sep_);
  };
  auto ecrire_espece = [&](int col, int slot, int d, double alpha) {
    std::string* c = col >= 0 ? table.grille.cellule_modifiable(col, ligne) : nullptr;
    if (!c) return;
    c->clear();
    // The fraction of the total, brought back to mg/L with the molar mass of the form itself.
    ajouter(*c, 5, d, ions_.ion(slot).masse_molaire * alpha * s);
  };
  ecrire_espece(col_h4sio4_, slot_h4sio4_, 5, f.alpha0);
  ecrire_espece(col_h3sio4_, slot_h3sio4_, 5, f.alpha1);
  ecrire_espece(col_h2sio4_, slot_h2sio4_, 10, f.alpha2);
  std::string& c = *cellule_sio2;
  c = premier;
  c += " | ";
  ajouter(c, 5, 4, s);
  c += " | ";
  ajouter(c, 5, 3, lk13);
  c += " | ";
  ajouter(c, 5, 3, lk14 - lk13);
}

void Speciation::fixer_temperature(double t) {
  // Written as a negated test so that a value that is not a number is refused too. The row carries
  // on at the reference temperature and the anomaly is recorded for its message.
  if (!(t > 0) || !fini(t)) {
    anomalies |= anomalie_temperature;
    t = temperature_reference_k;
  }
  t_ = t;
}

void Speciation::fixer_temperature_et_constantes(double t) {
  fixer_temperature(t);
  // A and B depend on T alone, and a row goes back and forth between 25 °C
  // and its own temperature: they are computed again only when T changes.
  if (t_ == t_constantes_) return;
  const ConstantesDebyeHuckel c = constantes_debye_huckel(t_);
  a_ = c.a;
  b_ = c.b;
  t_constantes_ = t_;
}

const Speciation::ConstanteNommee* Speciation::constante(std::string_view nom) const {
  for (const ConstanteNommee& c : constantes_)
    if (c.nom == nom) return &c;
  return nullptr;
}

// The usual constants come from the expressions compiled by the constructor; other names are
// searched in the table at each call. A usual one that was not found gives 0, that is K = 1.
double Speciation::log_k_t(std::string_view nom) const {
  if (const ConstanteNommee* c = constante(nom)) return c->trouvee ? c->expression.log_k(t_) : 0;
  return equilibres_.log_k(nom, t_);
}

double Speciation::mmol(std::string_view nom) const {
  const int i = ions_.indice_ion(nom);
  return i ? v_[static_cast<size_t>(i)].mmol : 0;
}

double Speciation::meq(std::string_view nom) const {
  const int i = ions_.indice_ion(nom);
  return i ? v_[static_cast<size_t>(i)].meq : 0;
}

double Speciation::activite(std::string_view nom) const {
  const int i = ions_.indice_ion(nom);
  // A missing species has activity 1 and not 0, so that log_activite stays finite: it gives -3.
  return i ? v_[static_cast<size_t>(i)].activite : 1;
}

double Speciation::log_activite(std::string_view nom) const {
  return std::log10(activite(nom) / 1000);
}

const ValeursEspece& Speciation::valeurs(int emplacement) const {
  if (emplacement < 0 || emplacement > IonTable::nb_emplacements) return v_[0];
  return v_[static_cast<size_t>(emplacement)];
}

// The returned entry can be written to. A slot out of range gives entry 0, where anything written
// lasts until nouvelle_ligne resets it.
ValeursEspece& Speciation::valeurs(int emplacement) {
  if (emplacement < 0 || emplacement > IonTable::nb_emplacements) return v_[0];
  return v_[static_cast<size_t>(emplacement)];
}

}  // namespace ionaris
