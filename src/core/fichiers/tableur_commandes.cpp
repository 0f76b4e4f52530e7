// The spreadsheet link's other commands: the normalised workbook, viewing the
// workbook, the office processes and the chromatograph sheet cleaning.

#include <chrono>
#include <fstream>
#include <sstream>
#include <set>
#include <system_error>
#include <thread>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/classeur_ecriture.h"
#include "core/fichiers/parametres_programme.h"
#include "core/fichiers/processus.h"
#include "core/fichiers/tableur.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

// Three cases follow: no copy yet, so one is made; a copy with the template's date, so it is
// renewed without asking; a copy with another date, taken as the person's work and replaced only
// on a yes.
std::optional<std::string> LienTableur::copier_modele(const std::string& nom) {
  const fs::path modele = ctx_.env.fichier_fourni(nom + ".xl0");
  // The template is an .xlsx workbook: its copy carries the extension that
  // spreadsheet programs expect of that format.
  const fs::path copie = ctx_.env.chemin(nom + ".xlsx");
  std::error_code ec;
  if (!fs::is_regular_file(modele, ec)) {
    ctx_.ui.information(ctx_.messages.message(avis::modele_absent, {ctx_.env.chemin(nom).string()}));
    return std::nullopt;
  }
  std::error_code e;
  auto copier = [&]() -> bool {
    // Written over through a temporary file: a failed copy never leaves half a workbook.
    std::ifstream f(modele, std::ios::binary);
    std::ostringstream octets;
    octets << f.rdbuf();
    std::string raison;
    // The template is read whole before the copy is touched, so one that cannot be opened is
    // noticed here and an existing copy stays as it was.
    if (!f || !ecrire_atomique(copie, octets.str(), &raison)) {
      e = std::make_error_code(std::errc::io_error);
      return false;
    }
    // This comes after the write, which gives the file a fresh date. A failure to set the rights
    // or the date is forgotten by the clear below, since the contents are already in place;
    // without the date, the next call would simply ask its question.
    fs::permissions(copie, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read, e);
    // The same date as the template marks a copy the person never changed.
    fs::last_write_time(copie, fs::last_write_time(modele, e), e);
    e.clear();
    return true;
  };
  if (!fs::exists(copie, ec)) {
    if (!copier()) {
      ctx_.ui.information(ctx_.messages.message(avis::copie_impossible, {modele.string(), copie.string()}));
      // The template itself can still be shown when no copy could be made, so its path is returned
      // after the message.
      return modele.string();
    }
    return copie.string();
  }
  if (fs::last_write_time(copie, ec) == fs::last_write_time(modele, ec)) {
    // The result is not checked: if the renewal fails, the copy already there is still usable.
    copier();
    return copie.string();
  }
  const char r = ctx_.ui.message_choix(m(852) + " " + copie.string() + "\n\n" + m(853) + "\n\n" + m(854), "ON+", {},
                                       {}, m(855));
  // Any answer but 'O' keeps the person's file and returns its path. After a failed replacement
  // nothing is returned, so ouvrir_modele opens no document.
  if (r == 'O' && !copier()) {
    ctx_.ui.information(
        ctx_.messages.message(avis::copie_impossible_code, {std::to_string(e.value()), modele.string(), copie.string()}));
    return std::nullopt;
  }
  return copie.string();
}

void LienTableur::ouvrir_modele(const std::string& nom) {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    ctx_.ui.information(m(897));
    return;
  }
  // Without a path there is nothing more to say here, as copier_modele has already shown the
  // reason.
  if (auto copie = copier_modele(nom)) ctx_.ui.ouvrir_document(*copie);
}

void LienTableur::fichier_excel_norme() { ouvrir_modele(modele_norme); }

// Works from the remembered file name and not from the open workbook, so it still serves after
// fermer_tableur.
void LienTableur::voir_excel() {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    ctx_.ui.information(m(897));
    return;
  }
  if (rogner(classeur_courant).empty()) {
    ctx_.ui.information(m(110));
    return;
  }
  ctx_.ui.ouvrir_document(classeur_courant);
}

void LienTableur::repertoire_office() {
  ctx_.ui.information(ctx_.messages.message(avis::repertoire_office, {ctx_.env.repertoire_programme.string()}));
  ctx_.ui.blocnote(ctx_.env.chemin("rep_nom_openoffice_scalc.txt").string());
}

// Stops the processes one at a time, always asking the first of the list and then listing again,
// so those that ended by themselves in the meantime are not asked. Nothing is stopped without the
// confirmation, which shows how many were found.
int LienTableur::terminer_processus_tableur(const fs::path& racine_proc, const std::function<bool(int)>& arreter) {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    ctx_.ui.information(m(897));
    return 0;
  }
  // Only the office suite the link may have started: never any other program.
  auto pids = processus_nommes("soffice", racine_proc);
  if (pids.empty()) {
    ctx_.ui.information(ctx_.messages.message(avis::office_absent));
    return 0;
  }
  if (!ctx_.ui.confirmation(ctx_.messages.message(avis::office_terminer, {std::to_string(pids.size())})))
    return 0;
  int arretes = 0;
  // A process that ignores the request is not asked forever.
  for (int essai = 0; !pids.empty() && essai < 40; ++essai) {
    if (arreter ? arreter(pids.front()) : terminer_processus(pids.front())) ++arretes;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto restants = processus_nommes("soffice", racine_proc);
    // An accepted request was counted before its effect was known; it is taken back when the same
    // process still heads the new list. If 10 and 11 run and 10 goes away, the count stays at 1
    // and 11 is next.
    if (!restants.empty() && restants.front() == pids.front()) --arretes;
    pids = std::move(restants);
  }
  ctx_.ui.information(ctx_.messages.message(avis::office_arretes, {std::to_string(arretes)}));
  return arretes;
}

// Works on rows 1 to derniere_ligne of the first 20 columns, changing `f` in place and counting
// both kinds of change. `ui` may be null, and then no progress is shown.
ResultatDionex nettoyer_feuille_dionex(FeuilleCellules& f, char sep, Interaction* ui) {
  ResultatDionex r;
  r.derniere_ligne = 101;
  // The table ends at the first empty cell of column 1 from row 10 on; blanks higher up, among the
  // headings, do not end it. An empty cell in row 37 gives 37, and with none up to row 100 the
  // value stays 101.
  for (int l = 10; l <= 100; ++l)
    if (rogner(f.cellule(l, 1)).empty()) {
      r.derniere_ligne = l;
      break;
    }
  const char autre = sep == '.' ? ',' : '.';
  // Numbers and formulas are already what the cleaning makes of a text.
  std::set<std::pair<int, int>> intouchables;
  // Positions are (row, column) pairs, the same order as in the lookup below. Those outside the
  // cleaned area are left out because they are never looked up.
  for (const auto& v : {&f.formules, &f.nombres})
    for (const auto& p : *v)
      if (p.first <= r.derniere_ligne && p.second <= 20) intouchables.insert(p);
  for (int c = 1; c <= 20; ++c)
    for (int l = 1; l <= r.derniere_ligne; ++l) {
      if (ui && l % 10 == 0)
        ui->progression(l, r.derniere_ligne, "LECTURE   " + std::to_string(c) + "/" + std::to_string(l) + "  <" +
                                                  f.cellule(l, c) + ">      " + std::to_string(r.remplacements));
      if (intouchables.count({l, c})) continue;
      const std::string v = rogner(f.cellule(l, c));
      // Anything beginning with "n.a" in lower case is replaced whole, so "n.a. (1)" also becomes
      // "<".
      if (v.rfind("n.a", 0) == 0) {
        f.ecrire(l, c, "<");
        ++r.remplacements;
      } else if (v.find(autre) != std::string::npos) {
        // The change is tried on a copy and written only if the result is a number. With '.' as
        // separator, "3,25" becomes "3.25" and counts one; a text already written "3.25" does not
        // contain the other mark and is left alone.
        std::string n = v;
        for (auto& ch : n)
          if (ch == '.' || ch == ',') ch = sep;
        // Only numbers: a label such as "Ech." keeps its point.
        if (!est_nombre(n, sep)) continue;
        f.ecrire(l, c, n);
        ++r.numerisations;
      }
    }
  return r;
}

fs::path chemin_dionex(const fs::path& classeur) {
  // Only the last extension is removed: "essai.xls" gives "essai_DIONEX.xlsx" in the same folder.
  // The name is fixed, so a second cleaning aims at the same file.
  return classeur.parent_path() / (classeur.stem().string() + "_DIONEX.xlsx");
}

// Opens the workbook in a variable of its own, so the link's open workbook, sheet number and
// current file name are not disturbed.
std::optional<std::string> LienTableur::dionex(const std::string& fichier, int feuille) {
  if (mode_lien(ctx_.options.tableur) == ModeLien::texte) {
    ctx_.ui.information(m(897));
    return std::nullopt;
  }
  std::string erreur;
  auto c = ouvrir_fichier_classeur(fichier, &ctx_.env, erreur);
  // As in ouvrir_classeur, a missing sheet is turned into a failed opening, and `erreur` holds the
  // message for both.
  if (c && !c->choisir_feuille(feuille, &erreur)) c.reset();
  if (!c) {
    ctx_.ui.information(erreur);
    return std::nullopt;
  }
  const std::string entete = ctx_.messages.message(
      avis::feuille_choisie, {fs::path(fichier).filename().string(), std::to_string(feuille), c->nom_feuille_choisie()});
  if (ctx_.ui.message_choix(entete, "ONE", ctx_.messages.message(avis::dionex_nettoyer), m(287), m(286)) != 'O')
    return std::nullopt;
  // The cleaning works on a copy of the cells, and the result goes to a separate file, so the
  // person's workbook is not rewritten.
  FeuilleCellules cellules = *c->feuille();
  ctx_.ui.progression_debut("DIONEX", 0);
  const ResultatDionex r = nettoyer_feuille_dionex(cellules, ctx_.env.sep, &ctx_.ui);
  ctx_.ui.progression_fin();
  const fs::path sortie = chemin_dionex(fichier);
  // The path is returned only once the file is written; a refusal shows the writer's own message
  // and returns nothing.
  if (!ecrire_feuille_xlsx(sortie, cellules, ctx_.env.sep, erreur)) {
    ctx_.ui.information(erreur);
    return std::nullopt;
  }
  ctx_.ui.information(ctx_.messages.message(
      avis::dionex_fait, {std::to_string(r.remplacements), std::to_string(r.numerisations), sortie.string()}));
  return sortie.string();
}

}  // namespace ionaris
