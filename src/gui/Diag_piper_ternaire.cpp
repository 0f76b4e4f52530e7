// TForm3's "Ternaire" mode: the ternary panel's files and state files, its zone
// editor on the diagram's mouse, and the three zone commands painted on the
// screen image.
#include <QPainter>
#include <QVBoxLayout>
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/etat_ternaire.h"
#include "diagrams/Diag_ternaire.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_commandes.h"
#include "diagrams/zones_ternaires.h"
#include "gui/Diag_piper.h"
#include "gui/GrilleStyles.h"
#include "gui/panneau_ternaire.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

constexpr int msg_choisir = 1685, msg_nom_diagramme = 1686, msg_existe = 1687, msg_effacer = 1688;

// What the zone scans visit, painted on a copy of the screen image.
class PeintreEcran : public PeintreSurfaces {
 public:
  // The painter is opened on the image here and stays active until this object is destroyed. The
  // image, the page and the palette are held by pointer or reference, so they must outlive it.
  PeintreEcran(QImage& image, const DiagramPage& page, const Palette& palette, bool miroir)
      : p_(&image), page_(page), palette_(palette), miroir_(miroir) {}
  // The raster operation is a bitwise AND, so green and blue stay as they were and red is masked
  // with 184: a white pixel becomes (184, 255, 255), and black lines stay black. Marking the same
  // point twice gives the same colour as marking it once.
  void marquer(int x, int y) override {
    p_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    point(x, y, QColor(184, 255, 255));
  }
  void colorer(int x, int y, const std::string& groupe) override {
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The group text is read as a number and cut to an integer. 1 to 30 select that palette entry
    // and anything else falls back to entry 0, so group 31 is painted like group 0. The palette
    // therefore needs at least 31 entries.
    const int g = static_cast<int>(lire_nombre(groupe, '.'));
    const int k = g >= 1 && g <= 30 ? g : 0;
    const Couleur c = palette_[static_cast<size_t>(k)].fond;
    point(x, y, QColor(c.r, c.g, c.b));
  }

 private:
  void point(int x, int y, const QColor& c) {
    // A mirrored diagram runs from 1000 down to 0, so x = 300 is painted around 700.
    const int xv = miroir_ ? 1000 - x : x;
    const int x0 = page_.dim(xv - 1), y0 = page_.dim(y - 1);
    // The square reaches one unit to each side of the point, so neighbouring points overlap and
    // leave no gaps. On a small page both edges can round to the same pixel, hence the minimum of
    // 1.
    p_.fillRect(x0, y0, std::max(1, page_.dim(xv + 1) - x0), std::max(1, page_.dim(y + 1) - y0), c);
  }
  QPainter p_;
  const DiagramPage& page_;
  const Palette& palette_;
  bool miroir_;
};

}  // namespace

// Builds the hidden panel and connects its callbacks to this form. It must run before the other
// methods here, since they use Panel_ternaire without testing it.
void TForm3::creer_ternaire(QVBoxLayout* colonne) {
  Panel_ternaire = new PanneauTernaire;
  colonne->insertWidget(2, Panel_ternaire);
  Panel_ternaire->hide();
  Panel_ternaire->choisir_couleur = [this](Couleur c) { return choisir_couleur(c); };
  Panel_ternaire->redessiner = [this] { redessiner_si_valide(); };
  Panel_ternaire->ouvrir = [this] { ouvrir_ternaire(); };
  Panel_ternaire->sauver = [this] { sauver_ternaire(); };
  Panel_ternaire->nouveau = [this] { nouveau_ternaire(); };
  Panel_ternaire->editer = [this] {
    // The state is read again at each call, so the editor opens the file recorded last. Without an
    // environment the state is empty and nothing opens.
    const EtatTernaire e = liens_.env ? lire_etat_ternaire(*liens_.env) : EtatTernaire{};
    if (services_.ui && !e.fichier.empty()) services_.ui->blocnote(e.fichier);
  };
  Panel_ternaire->commande_zones = [this](int action) { roche_carbonatee_testClick(action); };
  Panel_ternaire->trier = [this](int colonne) { trier_table_zones(colonne); };
  Panel_ternaire->couleur_groupe = [this](const std::string& g) {
    // Same rule as PeintreEcran::colorer, 1 to 30 or else entry 0, so the panel and the painted
    // zones agree on a group's colour.
    const int k = static_cast<int>(lire_nombre(g, '.'));
    return palette_[static_cast<size_t>(k >= 1 && k <= 30 ? k : 0)].fond;
  };
  if (liens_.env && services_.ui) verifier_etat_ternaire(*liens_.env, *services_.ui);
  if (services_.messages) Panel_ternaire->appliquer_langue(*services_.messages);
}

void TForm3::entrer_ternaire(bool oui) {
  Panel_ternaire->setVisible(oui);
  // These two boxes are looked up by object name and hidden while the ternary panel is shown; one
  // that is not found is skipped.
  for (const char* nom : {"RadioGroup3_cations", "RadioGroup4_anions"})
    if (auto* b = findChild<QWidget*>(nom)) b->setVisible(!oui);
  if (!oui) return;
  std::vector<std::string> colonnes{"TDS"};
  const AnalysisTable& t = liens_.doc->table;
  // The choices are TDS followed by the table's columns from "T°C" to the last. If that column is
  // missing the negative index is raised to 0 and every column is offered.
  const int debut = t.indice_colonne_silencieux("T°C");
  for (int c = std::max(debut, 0); c < t.nb_colonnes(); ++c) colonnes.push_back(t.cellule(c, 0));
  Panel_ternaire->fixer_colonnes(colonnes);
  // The last file is read back only when no file name is shown and the document is unmodified;
  // otherwise the read would replace settings already being worked on.
  if (Panel_ternaire->Edit23->text().isEmpty() && !liens_.doc->modifie && liens_.env) {
    const std::string dernier = lire_etat_ternaire(*liens_.env).fichier;
    if (!dernier.empty()) lire_ternaire_fichier(dernier);
  }
  preparer_table_ternaire(liens_.doc->table);
  Panel_ternaire->remplir(reglages());
}

// Reads a description into the current settings and shows it. It returns false when the file can't
// be read, and then the file name, the folder and the controls are left as they were.
bool TForm3::lire_ternaire_fichier(const std::string& chemin) {
  ReglagesPiper& r = reglages();
  Panel_ternaire->lire(r);
  const AnalysisTable& t = liens_.doc->table;
  // The reader is given a test of which column names exist in the current table; an empty name
  // never counts as a column.
  const auto lu = lire_ternaire(chemin, r.ternaire, [&t](const std::string& n) {
    return !n.empty() && t.colonne_existe(n);
  });
  if (!lu) return false;
  for (const std::string& m : lu->messages)
    if (services_.ui) services_.ui->information(m);
  // Only the legend's position and size are taken from the converted settings, so the other fields
  // of r are kept.
  const ReglagesPiper placee = reglages_ternaire(r.ternaire);
  r.legende_x = placee.legende_x;
  r.legende_y = placee.legende_y;
  r.taille_legende = placee.taille_legende;
  // Legends are optional in a description. When present, legend i goes to row i + 1 of the style
  // grid: the first one to row 1, leaving row 0 alone.
  if (r.ternaire.legendes)
    for (size_t i = 0; i < r.ternaire.legendes->size(); ++i)
      liens_.doc->piper_styles.ecrire(col_legende, static_cast<int>(i) + 1, (*r.ternaire.legendes)[i]);
  Panel_ternaire->Edit23->setText(qs(lu->nom_fichier));
  Panel_ternaire->Edit33->setText(qs(lu->repertoire));
  remplir_controles();
  StringGrid2->recharger();
  return true;
}

void TForm3::ouvrir_ternaire() {
  if (!services_.ui) return;
  Panel_ternaire->montrer_zones(false);
  ChoixFichier c;
  c.titre = services_.messages ? services_.messages->message(msg_choisir) : "";
  c.repertoire_initial = ss(Panel_ternaire->Edit33->text());
  c.filtre = filtre_ternaire;
  c.nom_propose = ss(Panel_ternaire->Edit23->text());
  const auto choisi = services_.ui->choisir_fichier(c);
  if (!choisi || !lire_ternaire_fichier(*choisi)) return;
  // The state is recorded only after a successful read, so a file that failed does not become the
  // one entrer_ternaire reloads.
  if (liens_.env) ecrire_etat_ternaire(*liens_.env, *services_.ui, *choisi);
  valider();
}

void TForm3::sauver_ternaire() {
  if (!services_.ui || !lire_controles(nullptr)) return;
  ChoixFichier c;
  c.titre = services_.messages ? services_.messages->message(msg_nom_diagramme) : "";
  if (liens_.env) c.repertoire_initial = lire_etat_ternaire(*liens_.env).repertoire;
  c.filtre = filtre_ternaire;
  c.nom_propose = ss(Panel_ternaire->Edit23->text());
  c.enregistrer = true;
  const auto choisi = services_.ui->choisir_fichier(c);
  if (!choisi) return;
  // The name written is the one tested: with its ".ternaire.txt".
  const std::string nom = nom_sauvegarde_ternaire(*choisi);
  std::error_code ec;
  // With the error code, a failed test doesn't throw: it gives false and the save goes on without
  // a question.
  if (std::filesystem::exists(nom, ec)) {
    const std::string q = services_.messages ? services_.messages->message(msg_existe) : "";
    if (services_.ui->message_choix("", "ON", q) != 'O') return;
  }
  ReglagesPiper& r = reglages();
  // The legends and their position are filled in on a copy, so saving does not alter the current
  // settings.
  DescriptionTernaire d = r.ternaire;
  d.legendes = legendes_a_ecrire(liens_.doc->groupes);
  d.legende_x = std::to_string(r.legende_x);
  d.legende_y = std::to_string(r.legende_y);
  d.taille_legende = std::to_string(r.taille_legende);
  std::string erreur;
  if (!sauve_ternaire(nom, d, &erreur)) {
    services_.ui->information(nom + " : " + erreur);
    return;
  }
  Panel_ternaire->Edit23->setText(qs(std::filesystem::path(nom).filename().string()));
  Panel_ternaire->Edit33->setText(qs(std::filesystem::path(nom).parent_path().string()));
  if (liens_.env) ecrire_etat_ternaire(*liens_.env, *services_.ui, nom);
}

void TForm3::nouveau_ternaire() {
  Panel_ternaire->montrer_zones(true);
  if (!Panel_ternaire->Edit24->text().trimmed().isEmpty() && services_.ui) {
    const std::string q = services_.messages ? services_.messages->message(msg_effacer) : "";
    // Any answer but 'O' keeps the diagram as it is, though the zone tables have already been
    // shown.
    if (services_.ui->message_choix("", "ON", q) != 'O') return;
  }
  ReglagesPiper& r = reglages();
  // The panel is read first, so the fields that are not reset below keep what it shows.
  Panel_ternaire->lire(r);
  DescriptionTernaire& d = r.ternaire;
  d.titre.clear();
  d.auteurs.clear();
  d.publication.clear();
  d.noms = {};
  d.facteurs = {"1", "1", "1"};
  d.nombres = {"0", "1", "1"};
  d.lignes = table_lignes_vide(1);
  d.zones = table_zones_vide(1);
  d.sans_echelle = false;
  d.tirets = true;
  r.couleur_zones = noir;
  r.legende = false;
  Panel_ternaire->Edit23->clear();
  remplir_controles();
  // Clearing Edit23 would let entrer_ternaire load the last file over the new diagram; the
  // modified flag prevents that.
  liens_.doc->modifie = true;
  valider();
}

// Action 0 detects the zones, 2 assigns the analyses to them, and any other value colours them.
// The controls are read first, and nothing runs if that fails.
void TForm3::roche_carbonatee_testClick(int action) {
  if (!services_.ui || !lire_controles(nullptr)) return;
  ReglagesPiper& r = reglages();
  Interaction& ui = *services_.ui;
  ImageDiagramme* image = image_widget();
  QImage copie = image ? image->image() : QImage();
  if (action == 2) {
    if (affecter_zones(liens_.doc->table, r.ternaire, *liens_.ions, liens_.sep, ui,
                       services_.messages)
            .fait)
      valider();
    return;
  }
  bool fait = false;
  {
    // The braces end the painter before the copy is moved into the widget below. With no screen
    // image the scans receive a null painter and still run.
    PeintreEcran peintre(copie, page(), palette_, r.ternaire.inverse);
    PeintreSurfaces* p = copie.isNull() ? nullptr : &peintre;
    if (action == 0) {
      // Detection reports failure with a negative value, so a result of 0 still counts as done.
      fait = detecter_surfaces(r.ternaire, ui, services_.messages, p) >= 0;
    } else {
      fait = colorer_surfaces(r.ternaire, ui, services_.messages, p);
    }
  }
  if (!fait) return;
  if (action == 0) {
    remplir_controles();
    valider();  // the table changed: the zone texts follow
  } else if (image) {
    // Colouring changes only the picture, so the painted copy replaces the screen image. After a
    // detection the copy is dropped instead.
    image->fixer_image(std::move(copie));
  }
}

void TForm3::trier_table_zones(int colonne) {
  if (!services_.ui || !lire_controles(nullptr)) return;
  // The question shows the column counted from 1, so column 0 is named 1. 'E' cancels, 'O' passes
  // true to the sort and the other answer passes false.
  const char r = services_.ui->message_choix(
      "", "ONE", texte(avis::trier_zones, {std::to_string(colonne + 1)}));
  if (r == 'E') return;
  trier_zones(reglages().ternaire.zones, colonne, r == 'O');
  remplir_controles();
  valider();
}

// Returns true when the click was used by the zone editor and false when the caller may treat it
// as an ordinary one. It needs ternary mode, visible zone tables and at least one modifier key.
bool TForm3::souris_zones(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (reglages().mode != ModePiper::ternaire || !Panel_ternaire->zones_visibles()) return false;
  const bool ctrl = touches & Qt::ControlModifier;
  const bool alt = touches & Qt::AltModifier;
  const bool maj = touches & Qt::ShiftModifier;
  if (!ctrl && !alt && !maj) return false;
  ReglagesPiper& r = reglages();
  // The panel is read before the change, because refilling it afterwards would otherwise wipe out
  // text typed but not yet stored.
  Panel_ternaire->lire(r);
  const int x = page().mid(p.x()), y = page().mid(p.y());
  // Line ends and zone positions are stored in unmirrored coordinates, so the mirror is undone
  // before they are written.
  const int xz = x_non_miroir(r.ternaire, x);
  GrilleTexte& lignes = r.ternaire.lignes;
  const int l = Panel_ternaire->ligne_courante();
  // Ctrl is tested first, so it wins when Alt is held as well. The left button sets the first end
  // of the current line and the right button the second.
  if (ctrl && bouton == Qt::LeftButton) {
    lignes.ecrire(cl_x1, l, std::to_string(xz));
    lignes.ecrire(cl_y1, l, std::to_string(y));
  } else if (ctrl && bouton == Qt::RightButton) {
    lignes.ecrire(cl_x2, l, std::to_string(xz));
    lignes.ecrire(cl_y2, l, std::to_string(y));
  } else if (alt && bouton == Qt::RightButton) {
    GrilleTexte& z = r.ternaire.zones;
    const std::string g = z.cellule(cz_groupe, Panel_ternaire->zone_courante());
    // A group may span several rows, and all of them receive the same position. Row 0 is skipped.
    for (int k = 1; k < z.nb_lignes(); ++k)
      if (z.cellule(cz_groupe, k) == g) {
        z.ecrire(cz_x, k, std::to_string(xz));
        z.ecrire(cz_y, k, std::to_string(y));
      }
  } else if ((alt || maj) && bouton == Qt::LeftButton) {
    // Alt is often the window manager's; Shift + left click does the same.
    const bool montree = !Label_x->text().isEmpty();
    // When the labels show a position, that one is searched; otherwise the clicked point is, as
    // displayed and not unmirrored.
    const int rang = rang_zone_sous(r.ternaire, montree ? Label_x->text().toInt() : x,
                                    montree ? Label_y->text().toInt() : y);
    Panel_ternaire->remplir(r);
    Panel_ternaire->choisir_zone(rang);
    valider();
    return true;
  } else {
    return false;
  }
  Panel_ternaire->remplir(r);
  valider();
  return true;
}

}  // namespace ionaris
