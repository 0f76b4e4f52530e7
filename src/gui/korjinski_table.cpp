// TForm8: the mineral table — its grid, sorting by a header click, the "(x)"
// cells and their colours, and the table files.
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/korjinski_fichier.h"
#include "gui/ModeleGrille.h"
#include "gui/korjinski.h"
#include "gui/textes_korjinski.h"

namespace ionaris {

namespace tk = texte_korjinski;

QWidget* TForm8::creer_mineraux() {
  auto* b = new QWidget;
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(0, 0, 0, 0);
  auto* boutons = new QHBoxLayout;
  Enregistrer = new QPushButton;
  Enregistrer->setObjectName("Enregistrer");
  Charger = new QPushButton;
  Charger->setObjectName("Charger");
  Label_fichier = new QLabel;
  Label_fichier->setObjectName("Label_fichier");
  boutons->addWidget(Enregistrer);
  boutons->addWidget(Charger);
  boutons->addWidget(Label_fichier, 1);
  l->addLayout(boutons);
  modele_mineraux_ = new ModeleGrille(reglages().mineraux.grille, this);
  modele_mineraux_->modifiable = true;
  modele_mineraux_->couleur = [this](int colonne, int ligne) {
    if (colonne == km_nom) return QColor(0, 255, 255);  // aqua
    if (colonne != km_pris) return QColor();
    const Couleur c = Couleur::depuis_entier(couleur_mineral(reglages().mineraux, ligne));
    return QColor(c.r, c.g, c.b);
  };
  StringGrid_mineraux = new QTableView;
  StringGrid_mineraux->setObjectName("StringGrid_mineraux");
  StringGrid_mineraux->setModel(modele_mineraux_);
  StringGrid_mineraux->verticalHeader()->setDefaultSectionSize(18);
  StringGrid_mineraux->horizontalHeader()->setStyleSheet(
      "QHeaderView::section { background-color: yellow; }");
  // Double click is left out of the edit triggers because the handler below decides: it toggles a
  // "(x)" cell and opens the editor on the others.
  StringGrid_mineraux->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
  StringGrid_mineraux->setContextMenuPolicy(Qt::CustomContextMenu);
  StringGrid_mineraux->setMinimumHeight(200);
  StringGrid_mineraux->setColumnWidth(km_nom, 110);
  StringGrid_mineraux->setColumnWidth(km_pris, 28);
  StringGrid_mineraux->setColumnWidth(km_formule, 150);
  l->addWidget(StringGrid_mineraux, 1);
  connect(StringGrid_mineraux->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int colonne) { trier(colonne); });
  connect(StringGrid_mineraux, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.column() == km_pris) basculer_pris(i.row() + 1);
    else StringGrid_mineraux->edit(i);
  });
  connect(StringGrid_mineraux, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
    const QModelIndex i = StringGrid_mineraux->indexAt(p);
    if (!i.isValid() || i.column() != km_pris) return;
    TableMineraux& t = reglages().mineraux;
    const int ligne = i.row() + 1;
    if (auto c = choisir_couleur(Couleur::depuis_entier(couleur_mineral(t, ligne)))) {
      if (static_cast<int>(t.couleurs.size()) <= ligne)
        t.couleurs.resize(static_cast<size_t>(ligne) + 1, couleur_sans_mineral);
      t.couleurs[static_cast<size_t>(ligne)] = c->en_entier();
      modele_mineraux_->rafraichir();
      redessiner();
    }
  });
  connect(Enregistrer, &QPushButton::clicked, this, [this] { enregistrer_table(); });
  connect(Charger, &QPushButton::clicked, this, [this] { charger_table(); });
  return b;
}

// The sort works on the table in the settings, so the model must be refreshed before the view
// shows the new order.
void TForm8::trier(int colonne) {
  trier_colonne(reglages(), liens_.sep, colonne);
  modele_mineraux_->rafraichir();
  StringGrid_mineraux->scrollToTop();
  redessiner();
}

void TForm8::basculer_pris(int ligne) {
  GrilleTexte& g = reglages().mineraux.grille;
  if (ligne < 1 || ligne >= g.nb_lignes()) return;
  if (rogner(g.cellule(km_pris, ligne)) == "x") {
    g.ecrire(km_pris, ligne, "");
    g.ecrire(km_x, ligne, "");
    g.ecrire(km_y, ligne, "");
  } else {
    g.ecrire(km_pris, ligne, "x");
  }
  modele_mineraux_->rafraichir();
}

// Without an environment the folder is empty. With one, the document is dereferenced, so it must
// be set too.
std::string TForm8::dossier_tables() const {
  if (!liens_.env) return {};
  return dossier_tables_mineraux(*liens_.env, *liens_.doc).string();
}

void TForm8::enregistrer_table() {
  const std::string dossier = dossier_tables();
  const std::string nom = fichier_a_ecrire(texte(1082) + " " + dossier, dossier);
  if (nom.empty()) return;
  // The typed name goes through nom_table_mineraux before use, so the error message and the label
  // show the path really written. The label changes only after a successful write.
  const std::filesystem::path chemin = nom_table_mineraux(nom);
  std::string erreur;
  if (!ecrire_table_mineraux(chemin, reglages().mineraux, &erreur)) {
    if (services_.ui) services_.ui->information(chemin.string() + " : " + erreur);
    return;
  }
  Label_fichier->setText(qs(chemin.filename().string()));
}

void TForm8::charger_table() {
  const std::string dossier = dossier_tables();
  const std::string nom = fichier_a_ouvrir(texte(1081) + " " + dossier, dossier);
  if (nom.empty()) return;
  // The loader takes a catalogue by reference, so an empty one stands in when the window has none.
  static const MessageCatalogue sans_textes;
  LectureMineraux lu = charger_table_mineraux(nom, services_.messages ? *services_.messages : sans_textes);
  // A failed reading stops before anything is replaced: the current table, its label and the
  // diagram stay.
  if (!lu.table) {
    if (services_.ui) services_.ui->information(lu.message);
    return;
  }
  reglages().mineraux = std::move(*lu.table);
  // The whole table has been replaced, so the model is given the new grid before the drawing.
  modele_mineraux_->fixer_grille(reglages().mineraux.grille);
  Label_fichier->setText(qs(std::filesystem::path(nom).filename().string()));
  redessiner();
}

}  // namespace ionaris
