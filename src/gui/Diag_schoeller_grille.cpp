// TForm4: the style grid of the 25 slots (colour, table row, dash style, width),
// kept in the Document, and the "Style Tirets" list drawn with the diagram's own
// dash styles.
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/styles_groupe.h"
#include "gui/textes_dialogues.h"
#include "gui/Diag_schoeller.h"
#include "gui/textes_eaux.h"
#include "render/QtCanvas.h"

namespace ionaris {

namespace {

// The picture of a dash style: a segment across a small white image.
QIcon image_style(int code) {
  QImage i(80, 16, QImage::Format_RGB32);
  i.fill(Qt::white);
  {
    // The painter must finish before the image is turned into a pixmap, hence the inner block.
    QPainter p(&i);
    QtCanvas c(p, false);
    DiagramPage page;
    page.fixer_page(1000, 1000);
    // The segment runs at mid-height from x = 4 to x = 76, leaving a margin of 4 pixels at each
    // end.
    segment_style(c, page, {4, 8}, {76, 8}, code, 3, 15, noir);
  }
  return QIcon(QPixmap::fromImage(i));
}

}  // namespace

QWidget* TForm4::creer_grille() {
  auto* boite = new QWidget;
  auto* l = new QVBoxLayout(boite);
  l->setContentsMargins(0, 0, 0, 0);
  StringGrid1 = new QTableWidget(Document::nb_emplacements_schoeller, 4);
  StringGrid1->setObjectName("StringGrid1");
  legendes_.bulle(StringGrid1, texte_eaux::aide_grille);
  StringGrid1->setHorizontalHeaderLabels({"", "n", "", ""});
  // Only the last two headings depend on the language, so only they are registered for
  // translation.
  for (const auto& [c, n] : {std::pair{2, texte::sch_style_tirets}, std::pair{3, texte::sch_epaisseur}})
    legendes_.ajouter([this, c](const QString& t) { StringGrid1->horizontalHeaderItem(c)->setText(t); }, n);
  const int largeurs[4] = {20, 23, 55, 50};
  for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, largeurs[c] + 10);
  StringGrid1->verticalHeader()->setDefaultSectionSize(18);
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGrid1, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    const QModelIndex i = StringGrid1->indexAt(p);
    // The widget counts its rows from 0 while the Document's slots count from 1, so each handler
    // adds 1 on the way in.
    if (i.isValid()) clic_droit_grille(i.row() + 1, i.column());
  });
  connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) { cellule_changee(r + 1, c); });
  l->addWidget(StringGrid1, 1);

  Style_tirets = new QListWidget;
  Style_tirets->setObjectName("Style_tirets");
  Style_tirets->setIconSize(QSize(80, 16));
  // The item's text is the code itself, which the click handler reads back with toInt.
  for (int code = 1; code <= nb_styles_tirets; ++code)
    Style_tirets->addItem(new QListWidgetItem(image_style(code), QString::number(code)));
  Style_tirets->hide();
  Style_tirets->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Style_tirets, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* it) { choisir_style(it->text().toInt()); });
  // A double click hides the list after its first click has already applied the style; a right
  // click hides it without choosing.
  connect(Style_tirets, &QListWidget::itemDoubleClicked, Style_tirets, &QWidget::hide);
  connect(Style_tirets, &QListWidget::customContextMenuRequested, Style_tirets, &QWidget::hide);
  l->addWidget(Style_tirets);
  return boite;
}

void TForm4::remplir_grille() {
  const GrilleTexte& g = liens_.doc->schoeller_styles;
  // setText raises cellChanged. Without this flag, filling the grid would write each cell back to
  // the Document and ask for a redraw each time.
  remplissage_ = true;
  // Stops at the shorter of the slot count and the stored grid, whose row 0 is not shown.
  for (int r = 1; r <= Document::nb_emplacements_schoeller && r < g.nb_lignes(); ++r)
    for (int c = 0; c < 4; ++c) {
      auto* it = StringGrid1->item(r - 1, c);
      if (!it) StringGrid1->setItem(r - 1, c, it = new QTableWidgetItem);
      it->setText(qs(g.cellule(c, r)));
      if (c == 0) {
        const Couleur k = Couleur::depuis_entier(liens_.doc->schoeller_couleurs[static_cast<size_t>(r)]);
        it->setBackground(QColor(k.r, k.g, k.b));
        // The text takes the same colour as the background, so the cell looks like a plain swatch
        // while still holding the number.
        it->setForeground(QColor(k.r, k.g, k.b));
      }
    }
  remplissage_ = false;
}

void TForm4::cellule_changee(int ligne, int colonne) {
  if (remplissage_) return;
  const std::string t = StringGrid1->item(ligne - 1, colonne)->text().toStdString();
  liens_.doc->schoeller_styles.ecrire(colonne, ligne, t);
  // A typed colour counts only if the whole text is an integer. Otherwise the text is kept in the
  // style grid but the slot's stored colour does not change.
  if (colonne == 0)
    if (const auto v = entier_strict(t)) liens_.doc->schoeller_couleurs[static_cast<size_t>(ligne)] = *v;
  redessiner();
}

void TForm4::clic_droit_grille(int ligne, int colonne) {
  if (ligne < 1 || ligne > Document::nb_emplacements_schoeller) return;
  // The clicked cell is made current because choisir_style later writes to the current one.
  StringGrid1->setCurrentCell(ligne - 1, colonne);
  if (colonne == 0) {
    Style_tirets->hide();
    const Couleur depart = Couleur::depuis_entier(liens_.doc->schoeller_couleurs[static_cast<size_t>(ligne)]);
    // Without a colour chooser, or when the user cancels, the slot keeps its colour.
    if (const auto c = choisir_couleur ? choisir_couleur(depart) : std::nullopt) {
      liens_.doc->schoeller_couleurs[static_cast<size_t>(ligne)] = c->en_entier();
      // The colour is held twice, as a number for drawing and as text for the grid, and both must
      // change together.
      liens_.doc->schoeller_styles.ecrire(0, ligne, std::to_string(c->en_entier()));
      remplir_grille();
      redessiner();
    }
    return;
  }
  // In column 2 a right click switches the list on or off; in any other column it hides it.
  Style_tirets->setVisible(colonne == 2 && !Style_tirets->isVisible());
}

void TForm4::choisir_style(int code) {
  const int r = StringGrid1->currentRow(), c = StringGrid1->currentColumn();
  // The current cell may have moved since the list was opened, so a style is written only in
  // column 2.
  if (r < 0 || c != 2) return;
  StringGrid1->item(r, c)->setText(QString::number(code));  // written to the Document by cellChanged
}

// Copies the single selected cell to all the slots below it, after confirmation. From slot 23 of
// 25 it fills 24 and 25; from the last slot it changes nothing.
bool TForm4::recopier_vers_le_bas() {
  const auto choisies = StringGrid1->selectionModel()->selectedIndexes();
  if (choisies.size() != 1) return false;
  const int r = choisies.front().row() + 1, c = choisies.front().column();
  GrilleTexte& g = liens_.doc->schoeller_styles;
  const std::string t = g.cellule(c, r);
  const std::string question =
      (t.empty() ? std::string("< > ") : t) + (services_.messages ? services_.messages->message(303) : std::string());
  if (!services_.ui || services_.ui->message_choix("", "ON", question) != 'O') return false;
  for (int k = r + 1; k <= Document::nb_emplacements_schoeller; ++k) {
    // Writing straight to the Document and refilling the grid once afterwards costs one redraw;
    // going through the cells would cause one for each slot.
    g.ecrire(c, k, t);
    if (c == 0)
      if (const auto v = entier_strict(t)) liens_.doc->schoeller_couleurs[static_cast<size_t>(k)] = *v;
  }
  remplir_grille();
  redessiner();
  return true;
}

}  // namespace ionaris
