// Reading a .dia file: the full read, the data-only read and the append read.
// Whatever happens to the file, what was read stays in the document.

#include <algorithm>
#include <atomic>
#include <optional>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/blocs_en_ordre.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/dia_lignes.h"
#include "core/table/Document.h"
#include "core/table/texte_virgules.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

using dia::CurseurLignes;

// Far more rows than any settings grid has; it only bounds what a damaged file
// can make the program hold.
constexpr size_t lignes_max_reglages = 1000;
// Rows of the analysis table read by one thread at a time.
constexpr int lignes_par_bloc = 256;

// `suite` is the tail of the message, which tells a failed full read ("...(2)") from a failed
// append (",Groupe...(1)").
std::string message_entete(const MessageCatalogue& messages, const std::string& chemin, const char* suite) {
  return messages.message(avis::entete_dia, {chemin, suite});
}

// A fixed text rather than a catalogue entry, shared by the full read and the append read.
std::string message_trop_d_analyses(const std::string& chemin) {
  return "Le fichier " + chemin + " contient plus de " + std::to_string(AnalysisTable::capacite) +
         " analyses : les suivantes ne sont pas lues";
}

// Table rows for `n` analyses; a table keeps at least its header and one row.
void dimensionner_table(AnalysisTable& t, int n) {
  // With n = 0 this still gives 2 rows, the header and one blank row; with n = 5 it gives 6.
  t.fixer_nb_lignes(std::max(n + 1, 2));
  // The one row kept for an empty table may still hold an analysis of the previous table, so its
  // cells are emptied.
  if (n == 0)
    for (auto& c : t.grille.ligne(1)) c.clear();
}

// One pass over the text of a .dia, from top to bottom. The calls must come in the order
// entete_valide, section_table, reglages, because each starts at the line where the one before
// left the cursor. The text and the document are not owned and must outlive the reader: the lines
// are views into that text. The section methods return true to go on with the next section and
// false to stop.
class Lecteur {
 public:
  Lecteur(Document& doc, std::string_view texte, const std::string& chemin, Interaction& ui,
          const MessageCatalogue& messages)
      : doc_(doc), cur_(texte), chemin_(chemin), ui_(ui), m_(messages) {}

  // The first line must be the table header of a .dia.
  bool entete_valide() {
    // The line is consumed here and kept, since section_table needs it again as row 0 of the
    // table.
    premiere_ = cur_.suivante();
    // The header is searched for anywhere in the line, so something before it, such as a byte
    // order mark, does not reject the file.
    return premiere_.find("n,Nom,Libellé") != std::string_view::npos;
  }
  std::string_view premiere_ligne() const { return premiere_; }
  CurseurLignes& curseur() { return cur_; }

  void section_table();
  // Sections 2 to 11; stops at the end of the file or where a section breaks off.
  ResultatDia reglages();

 private:
  bool section_groupes();
  bool section_piper();
  bool section_palette();
  bool section_schoeller();
  bool section_stiff();
  bool section_xy();
  void sections_etiquettes();
  bool lire_etiquettes(TableEtiquettes& t, bool avec_lettre);

  template <size_t N>
  bool lire_emplacements(std::array<Emplacement, N>& e, int& nombre, const char* code);
  std::vector<std::string_view> bloc(bool sauter_vides);
  void remplir(GrilleTexte& g, const std::vector<std::string_view>& lignes, size_t premiere);
  bool tronque(const char* code);
  bool interrompre(std::string_view ligne);

  Document& doc_;
  CurseurLignes cur_;
  std::string chemin_;
  Interaction& ui_;
  const MessageCatalogue& m_;
  std::string_view premiere_;
  // Stays `lu` when the file simply ends between two sections; only tronque and interrompre change
  // it.
  ResultatDia resultat_ = ResultatDia::lu;
  // Labels whose index the tables refuse are counted here, and the first such index is kept for
  // the single message at the end of reglages.
  int hors_limites_ = 0;
  int premier_hors_limites_ = 0;
};

// Works in two steps: the lines are first collected in order, which fixes the number of rows, then
// split into cells in parallel. Blank lines count as rows here, unlike in the append read.
void Lecteur::section_table() {
  std::vector<std::string_view> lignes{premiere_};
  bool trop = false;
  while (!cur_.fin()) {
    std::string_view l = cur_.suivante();
    if (l == "~") break;
    // `lignes` also holds the header, so its size is one more than the number of analyses: the
    // limit is reached once the size is capacite + 1.
    if (lignes.size() > static_cast<size_t>(AnalysisTable::capacite)) {
      trop = true;
      // The surplus lines are still consumed up to "~", otherwise reglages would start in the
      // middle of the table.
      continue;
    }
    lignes.push_back(l);
  }
  AnalysisTable& t = doc_.table;
  int n = static_cast<int>(lignes.size()) - 1;
  // The table gets its final size before the threads start, so that no row moves while they write.
  dimensionner_table(t, n);
  // The rows are read side by side on several threads, each into its own row.
  std::atomic<int> lues{0};
  // The range is 0 to n + 1 with the end excluded: the header goes through the same reading as the
  // analyses.
  repartir_blocs(
      {0, n + 1, lignes_par_bloc, fils_disponibles()},
      [&](int, int debut, int fin) {
        for (int r = debut; r < fin; ++r)
          lire_texte_virgules(lignes[static_cast<size_t>(r)], t.grille.ligne(r));
        // Relaxed order is enough, as the counter only feeds the progress display and no other
        // data depends on it.
        lues.fetch_add(fin - debut, std::memory_order_relaxed);
      },
      [&] {
        // The counter includes the header and ends at n + 1, so it is capped: for 600 analyses it
        // reaches 601 but 600 is shown.
        ui_.progression(std::min(n, lues.load(std::memory_order_relaxed)), n, "");
        return true;
      });
  t.nb_analyses = n;
  t.memoriser_positions(ui_);
  if (trop) ui_.information(message_trop_d_analyses(chemin_));
}

// Each section runs only if the one before returned true, because a section can be found only by
// its position after the previous one. Sections not reached keep the values the document already
// had.
ResultatDia Lecteur::reglages() {
  // Labels belong to the rows of the table just replaced.
  for (auto* t : {&doc_.piper_etiquettes_A, &doc_.piper_etiquettes_L, &doc_.piper_etiquettes_C,
                  &doc_.xy_etiquettes})
    t->reinitialiser();
  // The label sections append to this list, so without the clearing a second read would add to the
  // lines of the first.
  doc_.korjinski.clear();
  if (section_groupes() && section_piper() && section_palette() && section_schoeller() &&
      section_stiff() && section_xy())
    sections_etiquettes();
  // Reported once for all label tables, even when a later error has abandoned the read.
  if (hors_limites_ > 0)
    ui_.information(m_.message(avis::etiquettes_hors_limites,
                               {chemin_, std::to_string(hors_limites_), std::to_string(TableEtiquettes::indice_max),
                                std::to_string(premier_hors_limites_)}));
  return resultat_;
}

// Reports a section that ended too early; `code` tells the user which one. The result is always
// false, so that callers can write `return tronque(...)` and stop the chain in reglages.
bool Lecteur::tronque(const char* code) {
  ui_.information(std::string(code) + m_.message(700) + "\n\r" + m_.message(701));
  resultat_ = ResultatDia::tronque;
  return false;
}

// Same use as tronque, for a text that should have been an integer. The excerpt is cut at 60 bytes
// so that a damaged file cannot fill the message.
bool Lecteur::interrompre(std::string_view ligne) {
  std::string extrait(ligne.substr(0, 60));
  ui_.information(m_.message(avis::entier_invalide, {extrait, chemin_, std::to_string(cur_.numero())}));
  resultat_ = ResultatDia::interrompu;
  return false;
}

// The lines up to "~" (or the end of the file).
std::vector<std::string_view> Lecteur::bloc(bool sauter_vides) {
  std::vector<std::string_view> lignes;
  while (!cur_.fin()) {
    std::string_view l = cur_.suivante();
    if (l == "~") break;
    if (sauter_vides && l.empty()) continue;
    // Lines beyond the limit are dropped but still consumed, so the cursor ends after "~" and the
    // next section starts at the right place.
    if (lignes.size() < lignes_max_reglages) lignes.push_back(l);
  }
  return lignes;
}

// The grid takes as many rows as lines were read; rows before `premiere` keep
// the program's own text (the headers). Nothing read leaves the grid as it was.
void Lecteur::remplir(GrilleTexte& g, const std::vector<std::string_view>& lignes,
                      size_t premiere) {
  // Without this test an empty section would shrink the grid to zero rows.
  if (lignes.empty()) return;
  g.fixer_nb_lignes(static_cast<int>(lignes.size()));
  // Line r always goes to row r: with `premiere` = 1 the section's first line is counted but its
  // text is not used.
  for (size_t r = premiere; r < lignes.size(); ++r)
    g.lire_ligne_virgules(static_cast<int>(r), lignes[r]);
}

bool Lecteur::section_groupes() {
  if (cur_.fin()) return false;
  bool remplacer = true;
  // The user is asked only when the document already has groups; otherwise the file's groups are
  // taken without a question.
  if (!est_vide(doc_.groupes.cellule(1, 1))) {
    char r = ui_.message_choix(m_.message(avis::groupes), "ON", "\r\r" + m_.message(825), m_.message(287),
                               m_.message(286));
    // Only the answer 'N' replaces the groups; any other answer keeps them.
    remplacer = (r == 'N');
  }
  // Keeping the current groups keeps all of them, whatever the file holds.
  auto lignes = bloc(true);
  if (remplacer) remplir(doc_.groupes, lignes, 0);
  return true;
}

bool Lecteur::section_piper() {
  if (cur_.fin()) return false;
  for (std::string* v :
       {&doc_.piper_titre, &doc_.piper_titre2, &doc_.piper_cations, &doc_.piper_anions})
    if (!cur_.fin()) *v = std::string(cur_.suivante());
  remplir(doc_.piper_styles, bloc(false), 0);
  return true;
}

// Two lines per group, background then border, for groups numbered from 1. The "~" after the last
// group is not consumed here: section_schoeller reads it as its first line. Colours stored before
// a truncation stay in the document.
bool Lecteur::section_palette() {
  if (cur_.fin()) return false;
  for (int k = 1; k <= Document::nb_groupes; ++k) {
    CouleursGroupe& p = doc_.palette[static_cast<size_t>(k)];
    if (cur_.fin()) return tronque("1-");
    std::string_view fond = cur_.suivante();
    if (fond == "~") return tronque("1-");
    p.fond = dia::entier_lache(fond);
    if (cur_.fin()) return tronque("1-");
    std::string_view bord = cur_.suivante();
    if (bord == "~") return tronque("1-");
    p.bord = dia::entier_lache(bord);
  }
  return true;
}

// Reads slots 1 to N - 1, each as a text line and a number line, then one line for the number of
// slots in use. With N = 3 that makes 5 lines. Slot 0 is never filled, and the closing "~" is left
// for the next section.
template <size_t N>
bool Lecteur::lire_emplacements(std::array<Emplacement, N>& e, int& nombre, const char* code) {
  for (size_t k = 1; k < N; ++k) {
    if (cur_.fin()) return tronque(code);
    std::string_view texte = cur_.suivante();
    if (texte == "~") return tronque(code);
    e[k].texte = std::string(texte);
    if (cur_.fin()) return tronque(code);
    std::string_view l = cur_.suivante();
    if (l == "~") return tronque(code);
    auto v = dia::entier_en_tete(l);
    if (!v) return interrompre(l);
    // The slot's text is already stored at this point, so a read interrupted by a bad number
    // leaves the new text beside the old `ligne`.
    e[k].ligne = *v;
  }
  if (cur_.fin()) return tronque(code);
  std::string_view l = cur_.suivante();
  if (l == "~") return tronque(code);
  auto v = dia::entier_en_tete(l);
  if (!v) return interrompre(l);
  nombre = *v;
  return true;
}

bool Lecteur::section_schoeller() {
  if (cur_.fin()) return false;
  // This line is the end of the palette section. When it is anything else, the title and styles
  // keep their values and the slots are read from the following line.
  if (cur_.suivante() == "~") {
    if (cur_.fin()) return false;
    doc_.schoeller_titre = std::string(cur_.suivante());
    GrilleTexte& g = doc_.schoeller_styles;
    // One row more than there are slots: row 0 is the header and has no colour to read.
    const int lignes = Document::nb_emplacements_schoeller + 1;
    g.fixer_nb_lignes(lignes);
    for (int r = 0; r < lignes; ++r) {
      if (cur_.fin()) return tronque("2-");
      std::string_view l = cur_.suivante();
      if (l == "~") return tronque("2-");
      g.lire_ligne_virgules(r, l);
      if (r == 0) continue;
      // The slot's colour; a blank cell is a slot without colour of its own.
      std::string_view cellule = rogner_vue(g.cellule(0, r));
      int couleur = 0;
      if (!cellule.empty()) {
        // The colour is the cell of column 0. A cell that is filled but not an integer abandons
        // the read, whereas the palette colours go through the lenient entier_lache.
        auto v = dia::entier_strict(cellule);
        if (!v) return interrompre(cellule);
        couleur = *v;
      }
      doc_.schoeller_couleurs[static_cast<size_t>(r)] = couleur;
    }
  }
  return lire_emplacements(doc_.schoeller_emplacements, doc_.schoeller_nb, "3-");
}

bool Lecteur::section_stiff() {
  if (cur_.fin()) return false;
  // The expected line is the "~" left by the slots of section_schoeller. Any other line skips the
  // stiff settings but lets the read go on with section_xy.
  if (cur_.suivante() != "~") return true;
  if (cur_.fin()) return false;
  doc_.stiff_titre = std::string(cur_.suivante());
  // The size of the document's own list decides how many colour lines are expected.
  for (int& c : doc_.stiff_couleurs) {
    if (cur_.fin()) return tronque("4-");
    std::string_view l = cur_.suivante();
    if (l == "~") return tronque("4-");
    c = dia::entier_lache(l);
  }
  return lire_emplacements(doc_.stiff_emplacements, doc_.stiff_nb, "5-");
}

bool Lecteur::section_xy() {
  if (cur_.fin()) return false;
  cur_.suivante();  // the end of section 6
  if (cur_.fin()) return false;
  remplir(doc_.xy_styles, bloc(true), 0);
  if (cur_.fin()) return false;
  std::string_view l = cur_.suivante();
  // A "~" right after the styles means no axis settings were saved: titles, choices, scales and
  // lines keep their values, and the label sections follow.
  if (l == "~") return true;
  doc_.xy_titre_x = std::string(l);
  if (cur_.fin()) return false;
  doc_.xy_titre_y = std::string(cur_.suivante());
  // A choice written as -1 (nothing chosen) stays -1.
  if (cur_.fin()) return false;
  doc_.xy_indice_x = dia::entier_lache_signe(cur_.suivante());
  if (cur_.fin()) return false;
  doc_.xy_indice_y = dia::entier_lache_signe(cur_.suivante());
  // Row 0 of both grids is a header that keeps the program's text, hence the start at 1.
  remplir(doc_.xy_echelles, bloc(false), 1);
  if (cur_.fin()) return false;
  remplir(doc_.xy_droites, bloc(false), 1);
  return true;
}

// Label sections are found by their header line, so they may come in any order or be absent. Lines
// that match no header are passed over until one does.
void Lecteur::sections_etiquettes() {
  while (!cur_.fin()) {
    std::string_view l = cur_.suivante();
    TableEtiquettes* t = nullptr;
    bool lettre = true;
    if (l == DiaFile::entete_piper_A)
      t = &doc_.piper_etiquettes_A;
    else if (l == DiaFile::entete_piper_L)
      t = &doc_.piper_etiquettes_L;
    else if (l == DiaFile::entete_piper_C)
      t = &doc_.piper_etiquettes_C;
    else if (l == DiaFile::entete_xy) {
      t = &doc_.xy_etiquettes;
      // XY records have one line fewer than the others: they carry no letter.
      lettre = false;
    } else if (l == DiaFile::entete_korjinski) {
      while (!cur_.fin() && (l = cur_.suivante()) != "~") doc_.korjinski.emplace_back(l);
      continue;
    }
    // False means that a bad integer was reported; nothing after it is read, as the records can no
    // longer be told apart.
    if (t && !lire_etiquettes(*t, lettre)) return;
  }
}

// Records up to "~"; false when the read is abandoned. A record cut short by
// the end of its section is dropped.
bool Lecteur::lire_etiquettes(TableEtiquettes& t, bool avec_lettre) {
  // A record is one value per line: the index, four coordinates and, with `avec_lettre`, the
  // letter, so 6 lines or 5.
  while (!cur_.fin()) {
    std::string_view l = cur_.suivante();
    if (l == "~") return true;
    if (rogner_vue(l).empty()) continue;
    auto indice = dia::entier_strict(l);
    if (!indice) return interrompre(l);
    // The record is built apart and copied at the end, so a record cut short leaves the existing
    // label untouched.
    EtiquetteAnalyse e;
    for (int* champ : {&e.point_x, &e.point_y, &e.etiquette_x, &e.etiquette_y}) {
      if (cur_.fin()) return true;
      std::string_view x = cur_.suivante();
      if (x == "~") return true;
      auto v = dia::entier_strict(x);
      if (!v) return interrompre(x);
      *champ = *v;
    }
    if (avec_lettre) {
      if (cur_.fin()) return true;
      std::string_view x = cur_.suivante();
      if (x == "~") return true;
      e.lettre = dia::premier_caractere(x);
    }
    e.deplacee = true;
    // The index is tested only after the whole record has been consumed; skipping earlier would
    // make its coordinates pass for the index of the next record.
    if (!TableEtiquettes::indice_valide(*indice)) {
      if (hors_limites_++ == 0) premier_hors_limites_ = *indice;
      continue;
    }
    EtiquetteAnalyse& cible = t[*indice];
    // The label is replaced as a whole, so what the file does not give, `ligne` and for XY the
    // letter, is first taken over from the existing one.
    e.ligne = cible.ligne;
    if (!avec_lettre) e.lettre = cible.lettre;
    cible = std::move(e);
  }
  return true;
}

// The append read: every line up to "~" becomes a new analysis, its items put
// under the table's columns of the same name.
void ajouter_analyses(Document& doc, CurseurLignes& cur, std::string_view premiere,
                      const std::string& chemin, Interaction& ui, char sep) {
  std::vector<std::string> noms = decouper_texte_virgules(premiere);
  AnalysisTable& t = doc.table;
  const int nc = t.nb_colonnes();
  // For each table column, the place of the same name in the file's header, or -1 when the file
  // lacks it. If the file's header is "n,Nom,Libellé", the column "Nom" gets 1 wherever it stands
  // in the table.
  std::vector<int> position(static_cast<size_t>(std::max(nc, 0)), -1);
  // Column 0 is left out because it receives a new number below; the last column is left out too.
  // With 10 columns, 1 to 8 are matched.
  for (int c = 1; c <= nc - 2; ++c) {
    auto it = std::find(noms.begin(), noms.end(), t.entete(c));
    if (it != noms.end()) position[static_cast<size_t>(c)] = static_cast<int>(it - noms.begin());
  }

  std::vector<std::string_view> lignes;
  bool trop = false;
  // The difference is held at zero or more, as a negative value converted to size_t would become a
  // huge number of free places.
  const size_t place = static_cast<size_t>(std::max(0, AnalysisTable::capacite - t.nb_analyses));
  while (!cur.fin()) {
    std::string_view l = cur.suivante();
    if (l == "~") break;
    if (l.empty()) continue;
    if (lignes.size() >= place) {
      trop = true;
      continue;
    }
    lignes.push_back(l);
  }

  int n = t.nb_analyses;
  dimensionner_table(t, n + static_cast<int>(lignes.size()));
  for (std::string_view l : lignes) {
    ++n;
    std::vector<std::string>& rangee = t.grille.ligne(n);
    // The row may already exist, as an empty table keeps row 1, so old cells are emptied before
    // the matching ones are filled.
    for (auto& c : rangee) c.clear();
    std::vector<std::string> items = decouper_texte_virgules(l);
    for (int c = 1; c <= nc - 2; ++c) {
      int p = position[static_cast<size_t>(c)];
      // A column missing from the file, or a line too short to reach it, leaves the cell empty.
      if (p < 0 || p >= static_cast<int>(items.size())) continue;
      std::string& item = items[static_cast<size_t>(p)];
      // An item that is empty in the file becomes one space, unlike a column the file does not
      // have.
      rangee[static_cast<size_t>(c)] = item.empty() ? std::string(" ") : std::move(item);
    }
    // The file's own number is ignored and the numbering continues: after 12 analyses the first
    // one added is 13.
    rangee[0] = format_fixe(4, 0, n, sep);
    // nb_analyses still holds the old count here, so the total is right: 12 present and 20 added
    // give 32. It is updated only after the loop for that reason.
    if (n % 10 == 0) ui.progression(n, t.nb_analyses + static_cast<int>(lignes.size()), "");
  }
  t.nb_analyses = n;
  if (trop) ui.information(message_trop_d_analyses(chemin));
}

}  // namespace

// The path may arrive between double quotes, which are removed first. With `complet` false only
// the analysis table is read, and the settings and hooks are left alone.
ResultatDia DiaFile::lire_dia(Document& doc, std::string chemin, bool complet) {
  if (!chemin.empty() && chemin.front() == '"') chemin.erase(0, 1);
  if (!chemin.empty() && chemin.back() == '"') chemin.pop_back();
  if (chemin == "z_exe.dia") return ResultatDia::ignore;
  doc.table.recherche_tolerante = true;
  if (est_tableau_texte(chemin)) return vers_import_texte(doc, chemin, complet);

  std::optional<std::string> texte = ouvrir(chemin);
  if (!texte) return ResultatDia::absent;
  // The reader keeps views into `texte`, which must therefore stay alive and unchanged until the
  // last section is read.
  Lecteur lecteur(doc, *texte, chemin, ui_, messages_);
  if (!lecteur.entete_valide()) {
    ui_.information(message_entete(messages_, chemin, "...(2)"));
    // The table and settings have not been touched yet, so a file with a wrong header leaves the
    // open data in place.
    return ResultatDia::entete_invalide;
  }
  ui_.progression_debut(chemin, 0);
  lecteur.section_table();
  ResultatDia r = ResultatDia::lu;
  if (complet) {
    r = lecteur.reglages();
    // The hooks are optional and run even after a truncated or interrupted read, since the part
    // that was read stays in use.
    if (crochets_.appliquer_groupes) crochets_.appliquer_groupes(doc);
    if (crochets_.calculer) crochets_.calculer(doc);
  }
  ui_.progression_fin();
  // Cleared after the hooks, so that a change they mark does not make a document just opened look
  // modified.
  doc.modifie = false;
  doc.nom_fichier = chemin;
  return r;
}

// Adds the analyses of another file to the open table, reading no settings. The document keeps its
// own file name.
ResultatDia DiaFile::ajouter_dia(Document& doc, std::string chemin) {
  if (!chemin.empty() && chemin.front() == '"') chemin.erase(0, 1);
  if (!chemin.empty() && chemin.back() == '"') chemin.pop_back();
  doc.table.recherche_tolerante = true;
  std::optional<std::string> texte = ouvrir(chemin);
  if (!texte) return ResultatDia::absent;
  CurseurLignes cur(*texte);
  std::string_view premiere = cur.suivante();
  if (premiere.find("n,Nom,Libellé") == std::string_view::npos) {
    ui_.information(message_entete(messages_, chemin, ",Groupe...(1)"));
    return ResultatDia::entete_invalide;
  }
  ui_.progression_debut(chemin, 0);
  ajouter_analyses(doc, cur, premiere, chemin, ui_, env_.sep);
  if (crochets_.calculer) crochets_.calculer(doc);
  ui_.progression_fin();
  // The table now holds more than any one file: quitting should offer to save it.
  doc.modifie = true;
  return ResultatDia::lu;
}

}  // namespace ionaris
