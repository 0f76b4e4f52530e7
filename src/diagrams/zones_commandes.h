#pragma once
// The three commands of the zone panel of a ternary diagram: detecting the
// elementary surfaces, colouring them, and giving every analysis the group of its
// zone. The window paints what the scans visit through PeintreSurfaces.

#include <map>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/fichiers/fichier_ternaire.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

class Interaction;
class MessageCatalogue;

// Messages of the program's own catalogue.
inline constexpr int msg_plus_de_30_surfaces = 1650;
inline constexpr int msg_analyses_exclues = 1651;

// The zone count of the panel ("& nombre" value 2); the commands need more than one.
int nb_zones(const DescriptionTernaire& d);

// What the scans visit, in logical units of the unmirrored frame; the painter
// mirrors when it draws a mirrored triangle.
class PeintreSurfaces {
 public:
  virtual ~PeintreSurfaces() = default;
  virtual void marquer(int x, int y) = 0;                             // the test scan
  virtual void colorer(int x, int y, const std::string& groupe) = 0;  // the group of its zone
};

// "détecter toutes les surfaces": the zone table rebuilt from the surfaces met in
// the triangle (groups k .. 1), the zone and surface counts set to k, then the
// surfaces coloured. Returns k, or -1 when refused or fewer than two zones.
int detecter_surfaces(DescriptionTernaire& d, Interaction& ui, const MessageCatalogue* messages,
                      PeintreSurfaces* peintre);
// "colorer": both scans, the table unchanged. False when fewer than two zones.
bool colorer_surfaces(const DescriptionTernaire& d, Interaction& ui, const MessageCatalogue* messages,
                      PeintreSurfaces* peintre);

struct ResultatAffectation {
  bool fait = false;
  std::map<std::string, int> par_groupe;  // group given -> analyses
  std::map<int, int> par_rang;            // zone table row -> analyses (0: outside every zone)
  std::vector<int> exclues;               // rows that could not be placed
};
// "affectation" without questions (ionaris-cli): every analysis that can be placed
// gets the group of its zone ("30" outside every zone); those that cannot keep
// theirs and are listed.
ResultatAffectation affecter_zones_lot(AnalysisTable& table, const DescriptionTernaire& d,
                                       const IonTable& ions, char sep);
// "affectation" of the panel: more than one zone, the confirmation, then the above;
// the rows left out are told in one message.
ResultatAffectation affecter_zones(AnalysisTable& table, const DescriptionTernaire& d,
                                   const IonTable& ions, char sep, Interaction& ui,
                                   const MessageCatalogue* messages);

// Alt + left click: the zone row under a logical position as seen (x mirrored back
// with symmetry), 0 when none.
int rang_zone_sous(const DescriptionTernaire& d, double x, double y);

// The number a mouse position is stored as in the line table: x mirrored with
// symmetry.
int x_non_miroir(const DescriptionTernaire& d, int x);

}  // namespace ionaris
