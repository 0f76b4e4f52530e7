/*
 * Gathers the choices of the panel into a ReglagesExport, has exporter_table() turn the table into
 * lines, and hands these to publier_export() with the results folder. The R button follows the
 * same path, then starts R on the file obtained. Column lists go the other way as well: they save
 * the marks of the grid and put them back later. The constructor registers the translated widgets
 * in textes_, and appliquer_langue() fills both these and the choice lists.
 */
#include "gui/panneau_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "core/Interaction.h"
#include "core/commandes/session.h"
#include "core/commandes/sorties_texte.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/fichiers_etat.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"
#include "gui/lanceur_processus.h"

namespace ionaris {

namespace fs = std::filesystem;

namespace {
// Message numbers of the list entries. reglages() casts the chosen position to an enum, so each
// table must keep the order of its enum.
const std::vector<int> textes_quoi = {1531, 1532, 1533, 1534, 1535, 1536, 1537};
const std::vector<int> textes_valeurs = {1521, 1522, 1523, 1524, 1525, 1526, 1527};
const std::vector<int> textes_formats = {1541, 1542, 1543};
const std::vector<int> textes_index = {1545, 1546, 1547, 1548, 1549, 1550, 1551};
}  // namespace

PanneauExport::PanneauExport(ContextePanneaux contexte, QWidget* parent) : QFrame(parent), ctx_(std::move(contexte)) {
  setObjectName("Panel_export");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  setStyleSheet("QFrame#Panel_export { background-color: rgb(255, 250, 200); }");
  auto* g = new QGridLayout(this);
  // Registers a widget with its message number; the text itself is set by appliquer_langue().
  auto texte = [this](QWidget* w, int n) {
    textes_.emplace_back(w, n);
    return w;
  };
  auto bouton = [&](const char* nom, int n, auto&& action) {
    auto* b = new QPushButton(this);
    b->setObjectName(nom);
    texte(b, n);
    connect(b, &QPushButton::clicked, this, action);
    return b;
  };
  quoi = new QComboBox(this);
  quoi->setObjectName("ComboBox_quoi");
  // Only a choice by the user gets here. The setCurrentIndex() calls made after a click on a mark
  // or after reading a list do not, so the marks stay as they are.
  connect(quoi, &QComboBox::activated, this, [this](int q) { quoi_choisi(q); });
  g->addWidget(quoi, 0, 0, 1, 4);
  coches = new GrilleCoches(this);
  coches->setObjectName("Grid_export");
  // A click on a mark chooses the marked columns.
  connect(coches, &QTableWidget::cellClicked, this,
          [this] { quoi->setCurrentIndex(static_cast<int>(QuoiExporter::colonnes_cochees)); });
  g->addWidget(coches, 1, 0, 1, 6);
  valeur = new QComboBox(this);
  sans_intitule = new QCheckBox(this);
  texte(sans_intitule, 1538);
  g->addWidget(valeur, 2, 0, 1, 2);
  g->addWidget(sans_intitule, 2, 2, 1, 2);
  bouton_decocher = bouton("Button_decocher_export", 1518, [this] { coches->tout_decocher(); });
  g->addWidget(bouton_decocher, 2, 4);

  auto* l_marqueur = new QLabel(this);
  texte(l_marqueur, 1539);
  // NA is how R writes a missing value.
  marqueur = new QLineEdit("NA", this);
  marqueur->setMaximumWidth(60);
  auto* l_format = new QLabel(this);
  texte(l_format, 1540);
  format = new QComboBox(this);
  format->setObjectName("ComboBox_format_R");
  connect(format, &QComboBox::activated, this, [this](int f) { format_choisi(f); });
  g->addWidget(l_marqueur, 3, 0, 1, 2);
  g->addWidget(marqueur, 3, 2);
  g->addWidget(l_format, 4, 0, 1, 2);
  g->addWidget(format, 4, 2, 1, 3);
  libelle_index = new QLabel(this);
  texte(libelle_index, 1544);
  index = new QComboBox(this);
  libelle_liaison = new QLabel(this);
  texte(libelle_liaison, 1552);
  liaison = new QLineEdit("_", this);
  liaison->setMaximumWidth(40);
  legendes = new QCheckBox(this);
  texte(legendes, 1553);
  g->addWidget(libelle_index, 5, 0);
  g->addWidget(index, 5, 1);
  g->addWidget(libelle_liaison, 5, 2);
  g->addWidget(liaison, 5, 3);
  g->addWidget(legendes, 6, 0, 1, 4);

  fichier = new QLabel(this);
  fichier->setObjectName("Label_presse_papier");
  bouton_repertoire = new QPushButton("...", this);
  connect(bouton_repertoire, &QPushButton::clicked, this, [this] { choisir_repertoire(); });
  g->addWidget(fichier, 7, 0, 1, 4);
  g->addWidget(bouton_repertoire, 7, 4);
  bouton_tableurs = bouton("Button_tableurs", 1554, [this] { exporter(false); });
  bouton_r = bouton("Button_fichier_R", 1555, [this] { exporter(true); });
  bouton_enregistrer = bouton("Button_enregistrer_liste", 1556, [this] { enregistrer_liste(); });
  bouton_lire = bouton("Button_lire_liste", 1557, [this] { lire_liste(); });
  bouton_retour = bouton("Button_retour_export", 1600, [this] { hide(); });
  auto* boutons = new QHBoxLayout;
  for (QPushButton* b : {bouton_tableurs, bouton_r, bouton_enregistrer, bouton_lire, bouton_retour}) boutons->addWidget(b);
  g->addLayout(boutons, 8, 0, 1, 6);
  bouton_run_r = bouton("Button_run_R", texte_r::run_r, [this] { run_r(); });
  bouton_scripts_r = bouton("Button_scripts_R", texte_r::scripts_r, [this] { choisir_script_r(); });
  bouton_aide_r = bouton("Button_aide_R", texte_r::aide_r, [this] { aide_r(); });
  script_choisi = new QLabel(this);
  script_choisi->setObjectName("Label_script_R");
  auto* r = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{bouton_run_r, bouton_scripts_r, script_choisi, bouton_aide_r})
    r->addWidget(w);
  // Item 2 is the script name, which takes the spare width.
  r->setStretch(2, 1);
  g->addLayout(r, 9, 0, 1, 6);
  lanceur_r = lancer_processus;
  // getenv() returns null when the variable is not set, and a string cannot be built from null;
  // path_r then stays empty.
  if (const char* path = std::getenv("PATH")) path_r = path;
  // This fills the lists, so it has to come before a format is selected: an index set on an empty
  // list has no effect.
  appliquer_langue();
  format->setCurrentIndex(static_cast<int>(FormatR::b));
  // Setting the index from code does not emit activated, so the widgets that depend on the format
  // are adjusted by this direct call.
  format_choisi(format->currentIndex());
  hide();
}

void PanneauExport::appliquer_langue() {
  const MessageCatalogue& m = ctx_.prg.catalogue;
  appliquer_textes(textes_, m);
  remplir_choix(quoi, m, textes_quoi);
  remplir_choix(valeur, m, textes_valeurs);
  remplir_choix(format, m, textes_formats);
  remplir_choix(index, m, textes_index);
  setToolTip(qs(m.message(1056) + "\n" + m.message(1057)));
  // The caption shown when no script is chosen is a translated text too.
  montrer_script();
}

// Column names, texts and target file are refreshed at each opening, so the panel matches the
// current table and folder.
void PanneauExport::ouvrir() {
  coches->fixer_noms(noms_colonnes(ctx_.prg.doc.table));
  appliquer_langue();
  fichier->setText(qs(libelle_fichier_export(dossier())));
  montrer_au_centre(*this);
}

// Worked out again at each call, so a new folder option or another displayed file counts at once.
fs::path PanneauExport::dossier() const {
  return dossier_resultats(ctx_.session.options.repertoire_presse_papier, ctx_.session.chemin_affiche, ctx_.prg.env);
}

// The unique index and its link text are shown for format a only. The legend box is set to the
// default of the new format, which replaces what the user had ticked.
void PanneauExport::format_choisi(int f) {
  const bool a = f == static_cast<int>(FormatR::a);
  for (QWidget* w : std::initializer_list<QWidget*>{libelle_index, index, libelle_liaison, liaison}) w->setVisible(a);
  legendes->setChecked(legendes_pour_format(static_cast<FormatR>(f)));
}

// Only the usual columns rewrite the marks; the other choices leave the grid alone.
void PanneauExport::quoi_choisi(int q) {
  if (q == static_cast<int>(QuoiExporter::colonnes_usuelles)) coches->fixer_coches(coches_usuelles(ctx_.prg.doc.table));
}

// An empty list reports index -1, which is read as its first entry. Without a selection callback,
// r.selection keeps its default.
ReglagesExport PanneauExport::reglages() const {
  ReglagesExport r;
  r.quoi = static_cast<QuoiExporter>(std::max(quoi->currentIndex(), 0));
  r.valeur = static_cast<ChoixValeur>(std::max(valeur->currentIndex(), 0));
  r.sans_intitule = sans_intitule->isChecked();
  r.marqueur = marqueur->text().toStdString();
  r.format = static_cast<FormatR>(std::max(format->currentIndex(), 0));
  r.index = static_cast<IndexUnique>(std::max(index->currentIndex(), 0));
  r.liaison = liaison->text().toStdString();
  r.legendes_groupes = legendes->isChecked();
  r.coches = coches->coches();
  if (ctx_.selection) r.selection = ctx_.selection();
  return r;
}

void PanneauExport::exporter(bool pour_r) {
  // Not const: the export may correct the marks in r, and the grid then takes them over so that it
  // shows what was exported.
  ReglagesExport r = reglages();
  const Programme& p = ctx_.prg;
  const ResultatExportTable res = exporter_table(p.doc.table, p.doc.groupes, p.ions, r, pour_r, p.env.sep);
  if (res.marques_corrigees) coches->fixer_coches(r.coches);
  signaler_export(res, ctx_.ui, p.catalogue);
  publier_export(dossier(), res.lignes, ctx_.ui, p.env, p.catalogue);
}

// Same steps as exporter(true), but it returns the path of the file for run_r() and lets the
// caller say through montrer whether the result is shown.
std::optional<fs::path> PanneauExport::ecrire_pour_r(bool montrer) {
  ReglagesExport r = reglages();
  const Programme& p = ctx_.prg;
  const ResultatExportTable res = exporter_table(p.doc.table, p.doc.groupes, p.ions, r, true, p.env.sep);
  if (res.marques_corrigees) coches->fixer_coches(r.coches);
  signaler_export(res, ctx_.ui, p.catalogue);
  return publier_export(dossier(), res.lignes, ctx_.ui, p.env, p.catalogue, montrer);
}

void PanneauExport::run_r() {
  const auto fichier = ecrire_pour_r(false);
  // Without a file there is nothing for R to read, and the user has already been told why.
  if (!fichier) return;
  DemandeR d;
  d.fichier_export = *fichier;
  // Marker and format are read from the same controls as the export, so that R is told how the
  // file was written.
  d.marqueur = marqueur->text().toStdString();
  d.format = static_cast<FormatR>(std::max(format->currentIndex(), 0));
  d.script = script_r;
  lancer_r(ctx_.prg.env, ctx_.ui, ctx_.prg.catalogue, d, path_r, lanceur_r);
}

void PanneauExport::choisir_script_r() {
  // The R settings are read again at each click, so an edit of their file counts without a
  // restart.
  const ReglagesR reglages = lire_reglages_r(ctx_.prg.env);
  ChoixFichier choix;
  choix.titre = ctx_.session.m(texte_r::choix_script);
  choix.repertoire_initial =
      reglages.dossier_scripts.empty() ? ctx_.prg.env.repertoire_programme.string() : reglages.dossier_scripts;
  choix.filtre = "R (*.R *.r)|*.R;*.r|" + ctx_.session.m(682) + " (*.*)|*.*";
  // Cancelled: no script, R shows what it read.
  script_r = ctx_.ui.choisir_fichier(choix).value_or(std::string());
  montrer_script();
}

// Shows the file name alone and keeps the full path for the tooltip.
void PanneauExport::montrer_script() {
  if (!script_choisi) return;
  script_choisi->setText(script_r.empty() ? qs(ctx_.prg.catalogue.message(texte_r::sans_script))
                                          : qs(fs::path(script_r).filename().string()));
  script_choisi->setToolTip(qs(script_r));
}

// Joins consecutive messages, starting at aide_debut, with a blank line after each, and ends with
// the path of the settings file that editer_reglages_r() opens.
void PanneauExport::aide_r() {
  const MessageCatalogue& m = ctx_.prg.catalogue;
  std::string t;
  for (int k = 0; k < texte_r::nb_lignes_aide; ++k) t += m.message(texte_r::aide_debut + k) + "\n\n";
  ctx_.ui.information(t + ctx_.prg.env.chemin(fichier_R_script).string());
}

void PanneauExport::editer_reglages_r() {
  const fs::path f = ctx_.prg.env.chemin(fichier_R_script);
  std::error_code ec;
  std::string erreur;
  // The template is written only if the file does not exist, so existing settings are never
  // overwritten. If writing fails, the error is shown and no editor is opened.
  if (!fs::exists(f, ec) && !ecrire_lignes(f, modele_reglages_r(ctx_.prg.catalogue), &erreur)) {
    ctx_.ui.information(ctx_.session.m(texte_sorties::impossible) + f.string() + ">\nerr=" + erreur);
    return;
  }
  ctx_.ui.blocnote(f.string());
}

// Shared by saving and reading. Both start in the folder stored under rep_dia, which
// enregistrer_liste() updates after a successful save, or in the program folder if none is stored.
ChoixFichier PanneauExport::choix_liste(int titre) const {
  Session& s = ctx_.session;
  ChoixFichier choix;
  choix.titre = s.m(titre);
  choix.repertoire_initial = s.parametres().lire_parametre("rep_dia", ctx_.prg.env.repertoire_programme.string());
  choix.filtre = s.m(1560) + " (*.dls)|*.dls|" + s.m(682) + " (*.*)|*.*";
  return choix;
}

void PanneauExport::enregistrer_liste() {
  Session& s = ctx_.session;
  ChoixFichier choix = choix_liste(1558);
  choix.enregistrer = true;
  const std::string& nom = ctx_.prg.doc.nom_fichier;
  // Proposes the name up to its first dot: eaux.v2.txt gives eaux. A name without a dot is kept
  // whole.
  choix.nom_propose = fs::path(nom).filename().string().substr(0, fs::path(nom).filename().string().find('.'));
  auto choisi = ctx_.ui.choisir_fichier(choix);
  if (!choisi) return;
  std::string chemin = *choisi;
  if (!est_nom_liste(chemin)) chemin += ".dls";
  // The list stores the choice of value along with the marked columns, and lire_liste() restores
  // both.
  const ListeColonnes liste =
      liste_depuis_table(ctx_.prg.doc.table, coches->coches(), std::max(valeur->currentIndex(), 0));
  std::string erreur;
  if (!ecrire_lignes(chemin, ecrire_liste_colonnes(liste), &erreur)) {
    ctx_.ui.information(s.m(texte_sorties::impossible) + chemin + ">\nerr=" + erreur);
    return;
  }
  // The list is not the table: the table's modified flag stays as it was.
  s.parametres().ecrire_parametre("rep_dia", fs::path(chemin).parent_path().string());
  ctx_.ui.information(chemin + s.m(1561) + std::to_string(liste.noms.size()) + s.m(1562) + "2" + s.m(1563));
}

// The file name is checked before anything changes, so a refused name leaves the marks untouched.
// After that the grid is cleared, and it stays clear if the content cannot be read.
void PanneauExport::lire_liste() {
  Session& s = ctx_.session;
  auto choisi = ctx_.ui.choisir_fichier(choix_liste(1559));
  if (!choisi) return;
  if (!est_nom_liste(*choisi)) {
    ctx_.ui.information(s.m(1559) + s.m(1565));
    return;
  }
  ListeColonnes liste;
  const auto lignes = lire_lignes(*choisi);
  coches->tout_decocher();
  if (!lignes || !lire_liste_colonnes(*lignes, liste)) {
    ctx_.ui.information(s.m(texte_sorties::impossible) + *choisi + ">");
    return;
  }
  int nb = 0;
  coches->fixer_coches(appliquer_liste_colonnes(liste, ctx_.prg.doc.table, &nb));
  ctx_.ui.information(std::to_string(nb) + s.m(1564));
  valeur->setCurrentIndex(liste.choix_valeur);
  // Selects the marked columns, so that the next export uses the list just loaded.
  quoi->setCurrentIndex(static_cast<int>(QuoiExporter::colonnes_cochees));
}

void PanneauExport::choisir_repertoire() {
  ChoixFichier choix;
  choix.titre = ctx_.session.m(1566);
  choix.repertoire_initial = dossier().string();
  choix.dossier = true;
  auto d = ctx_.ui.choisir_fichier(choix);
  if (!d) return;
  // The session option takes effect at once and the parameter is stored as well. The label comes
  // last because dossier() reads the option; cancelling changes nothing.
  ctx_.session.options.repertoire_presse_papier = *d;
  ctx_.session.parametres().ecrire_parametre("repertoire_presse_papier", *d);
  fichier->setText(qs(libelle_fichier_export(dossier())));
}

}  // namespace ionaris
