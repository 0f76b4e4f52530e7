// TForm2's side panel tied to the XY settings: every box, check box, radio group
// and swatch bound to its field, filled from the stored settings and read back
// into them all or nothing.
#include "gui/Diag_XY.h"

namespace ionaris {

// Ties each control to a pointer to member, not to a settings object, so the same tables serve
// remplir_controles, which fills the controls from the stored settings, and lire_controles, which
// reads them into a working copy. A field without an entry here has to be carried by hand in those
// two methods, as the two units are.
void TForm2::lier_controles() {
  Liaisons<ReglagesXY>& l = liaisons_;
  l.texte(Edit_X, &ReglagesXY::titre_x);
  l.texte(Edit_Y, &ReglagesXY::titre_y);
  l.choix(RadioGroup_unites, &ReglagesXY::unites);
  l.coche(Titre, &ReglagesXY::titre);
  l.texte(Edit_titre, &ReglagesXY::texte_titre);
  l.entier(Edit_taille_titre, &ReglagesXY::taille_titre);
  l.coche(Gras, &ReglagesXY::gras);
  l.choix(RadioGroup_afficher, &ReglagesXY::afficher);
  l.entier(Edit_taille_etiquette, &ReglagesXY::taille_etiquette);
  l.entier(Edit_angle, &ReglagesXY::angle_etiquette);
  l.coche(Forcer_couleur, &ReglagesXY::forcer_couleur_etiquette);
  l.couleur(Couleur_etiquette, &ReglagesXY::couleur_etiquette);
  l.coche(Legende, &ReglagesXY::legende);
  l.entier(Edit_taille_legende, &ReglagesXY::taille_legende);
  l.entier(Edit_legende_x, &ReglagesXY::legende_x);
  l.entier(Edit_legende_y, &ReglagesXY::legende_y);
  l.coche(Couleur_groupe, &ReglagesXY::legende_couleur_groupe);
  l.coche(Unites, &ReglagesXY::unites_affichees);
  l.coche(Eviter, &ReglagesXY::eviter_manquantes);
  l.entier(Edit_epaisseur, &ReglagesXY::epaisseur);
  l.coche(Abs_X, &ReglagesXY::abs_x);
  l.coche(Abs_Y, &ReglagesXY::abs_y);
  l.coche(Log_X, &ReglagesXY::log_x);
  l.coche(Log_Y, &ReglagesXY::log_y);
  l.choix(RadioGroup_couleur, &ReglagesXY::couleur);
  l.couleur(Couleur_grille, &ReglagesXY::couleur_grille);
  l.couleur(Couleur_graduations, &ReglagesXY::couleur_graduations);
  l.couleur(Couleur_axes, &ReglagesXY::couleur_axes);
  l.couleur(Couleur_valeurs, &ReglagesXY::couleur_valeurs);
  l.couleur(Couleur_texte, &ReglagesXY::couleur_texte);
  l.libelle(Fonte, &ReglagesXY::fonte);
  l.coche(Histogramme, &ReglagesXY::histogramme);
  l.coche(Bissectrice, &ReglagesXY::bissectrice);
  l.liste(Isotopes, &ReglagesXY::isotope);
  l.coche(Lignes, &ReglagesXY::lignes);
  l.entier(Edit_epaisseur_lignes, &ReglagesXY::epaisseur_lignes);
  l.coche(Ronds, &ReglagesXY::ronds);
  l.coche(Positionner_textes, &ReglagesXY::positionner_textes);
  l.coche(Positionner_ligne, &ReglagesXY::positionner_ligne);
  l.coche(Segment, &ReglagesXY::segment);
  l.coche(Relation, &ReglagesXY::relation);

  // A pointer to member cannot reach inside a nested structure, so ligne6, regression and
  // frequences each need a table of their own type, and the callers pass the matching sub-object.
  Liaisons<ReglagesLigne6>& l6 = liaisons_ligne6_;
  l6.coche(Ligne6, &ReglagesLigne6::affichee);
  l6.texte(Edit_A, &ReglagesLigne6::a);
  l6.texte(Edit_B, &ReglagesLigne6::b);
  l6.entier(Edit_ep6, &ReglagesLigne6::epaisseur);
  l6.couleur(Couleur6, &ReglagesLigne6::couleur);
  l6.coche(Texte6, &ReglagesLigne6::texte);
  l6.texte(Edit_texte6, &ReglagesLigne6::texte_ligne);
  l6.texte(Edit_bande, &ReglagesLigne6::demi_bande);
  l6.couleur(Couleur_bande, &ReglagesLigne6::couleur_bande);

  // Groupe_reg has no entry because it shows the opposite of tous_groupes. Afficher_reg has none
  // either: a click on it writes straight into the xy_droites grid.
  Liaisons<ReglagesRegression>& lr = liaisons_regression_;
  lr.coche(Tous_reg, &ReglagesRegression::tous_groupes);
  lr.texte(Edit_groupe_reg, &ReglagesRegression::groupe);
  lr.coche(Titre_reg, &ReglagesRegression::titre);
  lr.texte(Edit_titre_reg, &ReglagesRegression::texte_titre);
  lr.texte(Edit_ligne_reg, &ReglagesRegression::texte_ligne);

  Liaisons<ReglagesFrequences>& lf = liaisons_frequences_;
  lf.entier(Edit_classes, &ReglagesFrequences::nb_classes);
  lf.choix(RadioGroup_cumul, &ReglagesFrequences::cumulee);
  lf.entier(Edit_cotes, &ReglagesFrequences::cotes);
  lf.entier(Edit_taille_freq, &ReglagesFrequences::taille);
  lf.couleur(Fond_freq, &ReglagesFrequences::fond);
  lf.couleur(Bord_freq, &ReglagesFrequences::bord);
  lf.coche(Tous_freq, &ReglagesFrequences::tous_groupes);
  lf.texte(Edit_groupe_freq, &ReglagesFrequences::groupe);
}

void TForm2::remplir_controles() {
  const ReglagesXY& r = reglages();
  liaisons_.remplir(r);
  liaisons_ligne6_.remplir(r.ligne6);
  liaisons_regression_.remplir(r.regression);
  liaisons_frequences_.remplir(r.frequences);
  // The check boxes that mirror another: the group filters of the two panels.
  Groupe_reg->setChecked(!r.regression.tous_groupes);
  // With tous_groupes true both group boxes end up cleared. They are wired to clicked, which
  // setChecked does not emit, so filling them starts no regression.
  Groupe_freq->setChecked(!r.frequences.tous_groupes);
  Edit_angle6->setText(QString::number(r.ligne6.angle_texte));
  // lire_controles takes back the two units but not the two columns, so a column picked in these
  // lists does not reach the settings through that method.
  ComboBox_X->setCurrentText(qs(r.colonne_x));
  ComboBox_Y->setCurrentText(qs(r.colonne_y));
  Unite_X->setCurrentText(qs(r.unite_x));
  Unite_Y->setCurrentText(qs(r.unite_y));
  // Only 0 and 1 are tested: 0 gives meq/L, 1 gives mg/L and every other value falls through to
  // mmol/L.
  const int u = static_cast<int>(r.unites);
  Label_unite->setText(u == 0 ? "meq/L" : u == 1 ? "mg/L" : "mmol/L");
}

// Works on a copy of the current settings, so fields without a control keep their value, and a
// failed read leaves the stored settings as they were.
bool TForm2::lire_controles(std::string* erreur) {
  ReglagesXY r = reglages();
  // The && chain stops at the first table that fails, so no later table can write over its
  // message. The copy may be half changed by then, but it is dropped on return.
  const bool lu = liaisons_.lire(r, erreur) && liaisons_ligne6_.lire(r.ligne6, erreur) &&
                  liaisons_regression_.lire(r.regression, erreur) &&
                  liaisons_frequences_.lire(r.frequences, erreur);
  if (!lu) return false;
  r.unite_x = ss(Unite_X->currentText());
  r.unite_y = ss(Unite_Y->currentText());
  // The only write to the stored settings, reached once all four tables have been read.
  reglages() = std::move(r);
  return true;
}

}  // namespace ionaris
