#pragma once
// What every diagram draws from and gives back. A drawing reads the document and
// its settings and writes nothing but the canvas (and the page sizes); the points
// and labels it placed come back in the result, and the caller stores them into
// the document, where the .dia file keeps them.

#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class MessageCatalogue;

// Everything a drawing reads besides its settings; nothing here is written.
struct ContexteDessin {
  const Document* doc = nullptr;
  const IonTable* ions = nullptr;
  const Palette* palette = nullptr;
  const MessageCatalogue* messages = nullptr;
  char sep = '.';
};

// One analysis placed in one figure: where its point landed and its figure
// letter. `table` names the document's label table that keeps it; null for a
// record only the result holds.
struct PointPlace {
  TableEtiquettes Document::* table = nullptr;
  int ligne = 0;
  Point point;
  char lettre = ' ';
};

struct ResultatDessin {
  std::string erreur;                     // the first failure (a style cell that is no integer, ...)
  std::vector<std::string> informations;  // shown to the person after the drawing
  std::vector<PointPlace> points;
  int points_dessines = 0;  // points whose group is shown
};

// Stores the placed points into their label tables: point, row and letter; a
// label nobody moved stands on its point.
void ranger_points(const std::vector<PointPlace>& points, Document& doc);

}  // namespace ionaris
