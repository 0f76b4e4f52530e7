#pragma once
// The base of every diagram window: the scroll box with the on-screen image, the
// keys every diagram window shares (Escape, F4, zoom, Alt + arrows), zoom buttons,
// panning, printing, and the "Presse papier" and "Enregistrer l'image" buttons.
// A window derives from it, gives its traite_canvas and routes the mouse.

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "core/base/MessageCatalogue.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/registre_diagrammes.h"
#include "gui/legendes.h"

class QPainter;
class QPrinter;
class QPushButton;

namespace ionaris {

class Interaction;
class MessageCatalogue;
class TForm6;

// The image inside the scroll box: paints the page and hands the mouse on in image
// coordinates.
class ImageDiagramme : public QWidget {
  Q_OBJECT
 public:
  explicit ImageDiagramme(QWidget* parent = nullptr);
  void fixer_image(QImage image);
  const QImage& image() const { return image_; }
  // What a window draws over the picture without changing it (a marker, a
  // rectangle being dragged), in image coordinates.
  std::function<void(QPainter&)> surcouche;

 signals:
  void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches);
  void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage image_;
};

// What a diagram window needs from the rest of the program.
struct ServicesDiagramme {
  // The last two may be left out (a window of its own, nothing to tell at closing).
  ServicesDiagramme() = default;
  ServicesDiagramme(DiagramPage* p, Interaction* u, const MessageCatalogue* m, TForm6* e,
                    std::function<bool()> molette, std::function<void()> retour,
                    const Dessinateur* d = nullptr, std::function<void()> f = {})
      : page(p), ui(u), messages(m), export_dialogue(e), zoom_par_molette(std::move(molette)),
        retour_tableau(std::move(retour)), dessinateur(d), fermee(std::move(f)) {}

  DiagramPage* page = nullptr;  // the page record shared by the diagram windows
  Interaction* ui = nullptr;
  const MessageCatalogue* messages = nullptr;
  TForm6* export_dialogue = nullptr;
  // The main window's "Zoom par molette" option.
  std::function<bool()> zoom_par_molette;
  // Escape: back to the table window.
  std::function<void()> retour_tableau;
  // The program's drawing of the registered diagrams (its document, settings and
  // page); a window without one draws with settings of its own.
  const Dessinateur* dessinateur = nullptr;
  // The window closed: the main window takes over again.
  std::function<void()> fermee;
};

class FenetreDiagramme : public QWidget {
  Q_OBJECT
 public:
  FenetreDiagramme(const std::string& nom, ServicesDiagramme services, QWidget* parent = nullptr);

  // The window's drawing: every mode, every surface. By default the registered
  // diagram with the stored settings, its messages shown.
  virtual void traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur);

  // --- what every registered diagram window does ---
  // "Valider" and F4: the controls read into the stored settings, the saved ones
  // written to the document, then the drawing in mode 'E'. False (and the
  // conversion message) when a box does not read.
  virtual bool valider();
  // The saved settings taken again from the document (after a .dia read) and shown.
  virtual void recharger_document();
  // Caption: the window's title and the file name.
  virtual void fixer_fichier(const std::string& nom);
  // Leaving the window: its style grid copied into the document's other style grids.
  virtual void quitter_fenetre();
  // Activation (the window comes to the front).
  virtual void activer() {}
  // Opened from the main window, once shown: reloaded from the document and drawn.
  virtual void a_l_ouverture();
  // Whether the window opens on a square page (the A4 sheets keep their format).
  virtual bool page_carree() const { return true; }
  // The captions from the message catalogue (at start and at each change of language):
  // the common buttons here; a window adds its own and calls this one.
  virtual void appliquer_langue();
  // What a registered diagram's drawing gave back (its points, its messages).
  virtual void dessin_fait(char mode, const ResultatDessin& r) {
    (void)mode;
    (void)r;
  }
  const EntreeDiagramme* diagramme() const { return entree_; }
  Reglages& reglages_stockes();

  const std::string& nom_fiche() const { return nom_; }
  DiagramPage& page() { return *services_.page; }

  // Window creation: page sizes from the screen, scroll positions 0, colour, size.
  void init_fenetre_graphe();
  // Rebuilds the on-screen image of PageWidth × PageHeight and draws it.
  void creer_image_ecran(char mode = mode_ecran);
  // The drawing entry in mode 'E' (redraw) or 'P' (print).
  virtual void graphe(char mode);

  bool zoom_avant();
  bool zoom_arriere();
  void imprimer();
  void presse_papier();
  void enregistrer_image();

  // The screen image and one of its pixels (for the zones drawn in the marker colour).
  const QImage& image_ecran() const { return image_->image(); }
  ImageDiagramme* image_widget() { return image_; }
  std::optional<Couleur> pixel_ecran(Point p) const;
  QScrollArea* defilement() { return defilement_; }
  QLabel* panneau_info() { return info_; }
  QWidget* panneau_commandes() { return commandes_; }
  QPoint positions_defilement() const { return positions_; }

  // Printing asks this printer when set (tests; the print dialog otherwise decides).
  std::function<QPrinter*()> imprimante_choisie;
  // The system's print dialog on `imprimante`; true when the person prints.
  // It offers printing to a PDF file when no printer is installed.
  std::function<bool(QPrinter& imprimante)> dialogue_impression;
  // Ctrl+Q: the program's quit command (with its save question).
  std::function<void()> quitter_programme;
  // The printing preview size, 420 × 594.
  static constexpr int largeur_apercu_impression = 420;
  static constexpr int hauteur_apercu_impression = 594;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  // Mouse on the image, in image coordinates; panning with the left button by default.
  virtual void souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  virtual void souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches);
  virtual void souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);

  void memoriser_defilement();
  // Message n of the catalogue ("" without one).
  std::string texte(int n) const;
  // A message the program knows in French, with its values (French without a catalogue).
  std::string texte(const MessageProgramme& m, std::initializer_list<std::string_view> valeurs = {}) const;
  // The three help lines of messages l1..l3 (0: an empty line) in `memo`, rewritten only when they change.
  void montrer_aide(QPlainTextEdit* memo, int l1, int l2, int l3) const;
  // The trimmed cell of column `nom` for an analysis ("" without the column).
  static std::string cellule_analyse(const AnalysisTable& t, const char* nom, int ligne);
  // Makes the window the one of `entree`, drawing `doc` with the ions and SEP.
  void lier_diagramme(const EntreeDiagramme& entree, Document& doc, const IonTable& ions, char sep);
  // The controls, from the stored settings, and back (false with the message).
  virtual void remplir_controles() {}
  virtual bool lire_controles(std::string* erreur) {
    (void)erreur;
    return true;
  }
  // The export dialog draws the stored settings: the controls are stored first.
  void stocker_controles();
  // The window's style grid, kept in step with the document's other ones.
  GrilleTexte* grille_styles = nullptr;
  std::string debut_titre;  // the caption before the file name
  // "Tableau": back to the table window.
  QPushButton* creer_bouton_tableau(const QString& texte);
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  // The buttons' captions in the current language, each time the window shows.
  void showEvent(QShowEvent* e) override;
  ServicesDiagramme services_;

 private:
  void imprimer_sur(QPrinter& imprimante);
  std::string nom_;
  const EntreeDiagramme* entree_ = nullptr;
  Document* doc_ = nullptr;
  ReglagesCourants reglages_propres_;  // without the program's settings
  Dessinateur dessinateur_propre_;
  QScrollArea* defilement_ = nullptr;
  ImageDiagramme* image_ = nullptr;
  QLabel* info_ = nullptr;
  QWidget* commandes_ = nullptr;
  Legendes legendes_commandes_;
  QPoint positions_;
  std::optional<QPoint> prise_;  // panning: where the drag started, in viewport coordinates
};

}  // namespace ionaris
