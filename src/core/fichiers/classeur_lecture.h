#pragma once
// Small pieces shared by the workbook readers.

#include <cstdint>
#include <string>
#include <string_view>

namespace ionaris {

// Appends code point v in UTF-8 (nothing for an invalid one).
void ajouter_utf8(std::string& s, unsigned v);
// A number written the XML way ("12.5", "-1E-3"); false when it is not one.
bool lire_double(std::string_view s, double& x);
// "AB12" → row 12, column 28. A reference without digits gives row 0.
bool lire_reference(std::string_view ref, int& ligne, int& colonne);
// Row 12, column 28 → "AB12".
std::string reference_cellule(int ligne, int colonne);
// Why a workbook is refused for one cell longer than `plafond` bytes (such a
// refusal begins with this text): the workbook's name, the sheet and the cell.
inline constexpr std::string_view debut_cellule_demesuree = "la cellule ";
std::string raison_cellule_demesuree(std::string_view classeur, std::string_view feuille, int ligne,
                                     int colonne, std::uint64_t plafond);
// "2024-03-05" or "2024-03-05T10:30:00" → "05/03/2024" ("05/03/2024 10:30");
// "10:30:00" alone → "10:30:00". Anything else is returned unchanged.
std::string texte_date_iso(std::string_view s);

}  // namespace ionaris
