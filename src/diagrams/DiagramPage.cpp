/*
 * Sets a page's sizes when its window opens, steps a pair of sizes by a factor of 1.2, and
 * reshapes the page from its base sizes or its current ones.
 */
#include "diagrams/DiagramPage.h"

#include <algorithm>

#include "core/Interaction.h"

namespace ionaris {

void init_page(DiagramPage& page, int hauteur_ecran) {
  // Multiplying first keeps precision: a height of 1000 gives 900, where 1000 / 30 * 27 would give
  // 891.
  const int cote = hauteur_ecran * 27 / 30;
  page.PageWidth = page.PageHeight = cote;
  page.BaseWidth = page.BaseHeight = cote;
  page.LastWidth = page.LastHeight = cote;
  page.ZoomNumerator = 12;
  page.ZoomDenominator = 10;
}

int plage_defilement_verticale(const DiagramPage& page, int hauteur_ecran) {
  return hauteur_ecran > 660 ? page.PageHeight : 660;
}

namespace {
void avertir(Interaction* sons) {
  // A long beep and the warning sound: two signals.
  if (sons) {
    sons->bip();
    sons->bip();
  }
}
}  // namespace

bool zoom_plus(int& largeur, int& hauteur, Interaction* sons) {
  // Both results are computed wide and tested before either is stored, so a refusal changes
  // neither. 2084 still passes as 2500; 2085 gives 2502 and is refused.
  const long long l = static_cast<long long>(largeur) * 12 / 10;
  const long long h = static_cast<long long>(hauteur) * 12 / 10;
  if (l > zoom_maximum || h > zoom_maximum) {
    avertir(sons);
    return false;
  }
  largeur = static_cast<int>(l);
  hauteur = static_cast<int>(h);
  return true;
}

bool zoom_moins(int& largeur, int& hauteur, Interaction* sons) {
  // The test precedes the step, so 151 passes and becomes 125.
  if (largeur <= zoom_minimum) {
    avertir(sons);
    return false;
  }
  largeur = largeur * 10 / 12;
  hauteur = hauteur * 10 / 12;
  return true;
}

const char* texte_format(FormatPage f) { return f == FormatPage::a4 ? texte_a4 : texte_carre; }

void appliquer_format(DiagramPage& page, FormatPage f) {
  if (f == FormatPage::a4) {
    // Starting from the base size avoids drift on repeated calls: 720 gives 509 by 720.
    page.PageWidth = page.BaseWidth * 210 / 297;
    page.PageHeight = page.BaseWidth;
  } else {
    page.PageWidth = page.BaseWidth;
    page.PageHeight = page.BaseHeight;
  }
}

void page_carree(DiagramPage& page) {
  const int cote = std::max(page.PageWidth, page.PageHeight);
  page.PageWidth = page.PageHeight = cote;
}

}  // namespace ionaris
