#pragma once
// The diagrams the program knows, in one table: under which command-line name,
// in which window, at which page format, how their settings come from the
// document and go back to it, and their drawing. The command line, the export
// dialog, printing and the windows all draw through it, so each diagram is
// drawn by one routine whatever the surface.
//
// Adding a diagram: its drawing file, with `dessiner_X(contexte, reglages, ...)`
// and a `Diagramme<ReglagesX>` describing it; one line in registre_diagrammes.cpp;
// its window (gui) and one line in the gui's window list.

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "diagrams/Diagramme.h"
#include "diagrams/palette_document.h"

namespace ionaris {

// How an exported picture is sized: width basis 39720, or (Stiff, Stabler)
// 39720 ÷ LastHeight × LastWidth, so the picture keeps the last page's aspect.
enum class FormatExport { fixe, derniere_page };

// A diagram's settings, as a plain value of its own type (ReglagesPiper, ...).
using Reglages = std::any;

// The typed routines of one diagram.
template <class R>
struct Diagramme {
  // The saved part of the settings from the document, and back (the .dia sections).
  void (*lire)(const Document&, R&) = nullptr;
  void (*ecrire)(const R&, Document&) = nullptr;
  // What the window sets in the document at its creation, before any file is read.
  void (*init_document)(Document&) = nullptr;
  // What the document needs before each drawing (style rows that never had a
  // style, the slots read from the table, ...); `sep` is the decimal separator.
  void (*avant_dessin)(Document&, char sep) = nullptr;
  ResultatDessin (*dessiner)(const ContexteDessin&, const R&, DiagramPage&, char mode,
                             DiagramCanvas&, int largeur, int hauteur) = nullptr;
  // The group colours the drawing uses; the document's own when none is given.
  Palette (*palette)(const Document&) = nullptr;
};

struct EntreeDiagramme {
  std::string nom_cli;  // "piper", "cations", ...
  std::string fiche;    // the window's name for the export dialog: "Piper", "Stiff", ...
  std::string fenetre;  // the window's class: "TForm3"
  FormatExport format = FormatExport::fixe;
  std::function<Reglages()> defauts;  // with what the command-line name asks for
  std::function<void(const Document&, Reglages&)> lire;
  std::function<void(const Reglages&, Document&)> ecrire;
  std::function<void(Document&)> init_document;
  std::function<void(Document&, char)> avant_dessin;
  std::function<Palette(const Document&)> palette;
  // The colour mode the command line's --colour asks for (settings without one ignore it).
  std::function<void(Reglages&, ModeCouleur)> couleur;
  std::function<ResultatDessin(const ContexteDessin&, const Reglages&, DiagramPage&, char,
                               DiagramCanvas&, int, int)>
      dessiner;
};

// One entry from a diagram's typed routines and its default settings.
template <class R>
EntreeDiagramme entree_diagramme(std::string nom_cli, std::string fiche, std::string fenetre,
                                 FormatExport format, R defauts, const Diagramme<R>& d) {
  EntreeDiagramme e;
  e.nom_cli = std::move(nom_cli);
  e.fiche = std::move(fiche);
  e.fenetre = std::move(fenetre);
  e.format = format;
  e.defauts = [defauts] { return Reglages(defauts); };
  e.lire = [f = d.lire](const Document& doc, Reglages& r) {
    if (f) f(doc, std::any_cast<R&>(r));
  };
  e.ecrire = [f = d.ecrire](const Reglages& r, Document& doc) {
    if (f) f(std::any_cast<const R&>(r), doc);
  };
  e.init_document = [f = d.init_document](Document& doc) {
    if (f) f(doc);
  };
  e.avant_dessin = [f = d.avant_dessin](Document& doc, char sep) {
    if (f) f(doc, sep);
  };
  e.palette = d.palette ? d.palette : palette_du_document;
  e.couleur = [](Reglages& r, ModeCouleur m) {
    if constexpr (requires(R& x) { x.couleur = m; }) std::any_cast<R&>(r).couleur = m;
  };
  e.dessiner = [f = d.dessiner](const ContexteDessin& c, const Reglages& r, DiagramPage& p,
                                char mode, DiagramCanvas& cv, int l, int h) {
    return f(c, std::any_cast<const R&>(r), p, mode, cv, l, h);
  };
  return e;
}

const std::vector<EntreeDiagramme>& registre_diagrammes();
const EntreeDiagramme* diagramme_cli(std::string_view nom_cli);
// The first entry of a window (its settings are those of every entry of it).
const EntreeDiagramme* diagramme_fiche(std::string_view fiche);
// "piper|cations|anions|..." for a usage line.
std::string noms_cli(const char* separateur = "|");

// The current settings of each window, by window name: what the window shows and
// what printing and the export dialog draw. Made from the defaults on first use.
class ReglagesCourants {
 public:
  Reglages& de(const EntreeDiagramme& e);
  template <class R>
  R& de(const EntreeDiagramme& e) {
    return std::any_cast<R&>(de(e));
  }

 private:
  std::map<std::string, Reglages> reglages_;
};

// Draws registered diagrams for one document: the document's preparation, the
// drawing, and the placed points stored back into the document.
struct Dessinateur {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  const MessageCatalogue* messages = nullptr;
  char sep = '.';
  DiagramPage* page = nullptr;
  ReglagesCourants* reglages = nullptr;

  ResultatDessin dessiner(const EntreeDiagramme& e, const Reglages& r, char mode,
                          DiagramCanvas& canvas, int largeur, int hauteur) const;
  // With the window's current settings.
  ResultatDessin dessiner(const EntreeDiagramme& e, char mode, DiagramCanvas& canvas, int largeur,
                          int hauteur) const;
};

}  // namespace ionaris
