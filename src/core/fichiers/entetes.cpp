#include "core/fichiers/entetes.h"

#include <array>
#include <utility>

#include "core/Environnement.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"

namespace ionaris {

namespace {

bool commence_par(std::string_view s, std::string_view debut) {
  return s.size() >= debut.size() && s.substr(0, debut.size()) == debut;
}

bool contient(std::string_view s, std::string_view morceau) {
  return s.find(morceau) != std::string_view::npos;
}

// Units written after the name ("Ca (mg/L)", "NO3 [mg/l]") disappear.
std::string couper_unites(std::string_view s) {
  size_t p = s.find('(');
  if (p != std::string_view::npos) s = s.substr(0, p);
  p = s.find('[');
  if (p != std::string_view::npos) s = s.substr(0, p);
  return rogner(s);
}

size_t nb_caracteres_utf8(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string reparer_accents(std::string_view s) {
  // "Ã" (C3 83) and "Â" (C3 82) are what the lead bytes C3 and C2 become when
  // UTF-8 is read as CP1252; the byte after them is a continuation byte 80..BF.
  std::string r;
  r.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    bool lead_c3 = commence_par(s.substr(i), "\xC3\x83");
    bool lead_c2 = commence_par(s.substr(i), "\xC3\x82");
    if (lead_c3 || lead_c2) {
      // The next character, as CP1252 byte.
      size_t j = i + 2;
      size_t fin = j;
      if (fin < s.size()) {
        ++fin;
        while (fin < s.size() && (static_cast<unsigned char>(s[fin]) & 0xC0) == 0x80) ++fin;
      }
      bool converti = false;
      std::string octet =
          fin > j ? utf8_vers_cp1252(s.substr(j, fin - j), &converti) : std::string();
      if (converti && octet.size() == 1) {
        unsigned char b = static_cast<unsigned char>(octet[0]);
        if (b >= 0x80 && b <= 0xBF) {
          r += static_cast<char>(lead_c3 ? 0xC3 : 0xC2);
          r += static_cast<char>(b);
          i = fin;
          continue;
        }
      }
    }
    r += s[i];
    ++i;
  }
  return r;
}

// --- correspondence file ------------------------------------------------------

Correspondances::Correspondances(const std::vector<std::string>& lignes) {
  for (const auto& brute : lignes) {
    std::string ligne = rogner(brute);
    if (ligne.empty() || ligne[0] == '\'') continue;
    Ligne l;
    size_t debut = 0;
    bool premier = true;
    while (debut <= ligne.size()) {
      size_t fin = ligne.find(',', debut);
      if (fin == std::string::npos) fin = ligne.size();
      std::string champ = rogner(std::string_view(ligne).substr(debut, fin - debut));
      if (premier) {
        l.colonne = champ;
        l.colonne_majuscules = majuscules(champ);
        premier = false;
      } else if (!champ.empty()) {
        l.variantes.push_back(majuscules(champ));
      }
      debut = fin + 1;
    }
    if (!l.colonne.empty()) lignes_.push_back(std::move(l));
  }
}

Correspondances Correspondances::lire(const std::filesystem::path& fichier) {
  auto lignes = lire_lignes(fichier);
  if (!lignes) return {};
  return Correspondances(*lignes);
}

Correspondances Correspondances::charger(const Environnement& env) {
  return lire(env.fichier_fourni(nom_fichier));
}

const std::string* Correspondances::colonne_de(std::string_view s_majuscules) const {
  for (const auto& l : lignes_) {
    if (l.colonne_majuscules == s_majuscules) return &l.colonne;
    for (const auto& v : l.variantes)
      if (v == s_majuscules) return &l.colonne;
  }
  return nullptr;
}

bool Correspondances::associe(std::string_view colonne, std::string_view s) const {
  std::string sm = majuscules(rogner(s));
  for (const auto& l : lignes_) {
    if (l.colonne != colonne) continue;
    for (const auto& v : l.variantes)
      if (v == sm) return true;
  }
  return false;
}

// --- header of a text table -------------------------------------------------

std::string nom_canonique(std::string_view entree, const Correspondances& correspondances) {
  std::string s = couper_unites(entree);
  static constexpr std::array<std::pair<const char*, const char*>, 18> synonymes{{
      {"CALCIUM", "CA"},
      {"ALUMINIUM", "Al"},
      {"CHLORURES", "CL"},
      {"FER", "Fer"},
      {"FLUOR", "F"},
      {"MAGNESIUM", "Mg"},
      {"MAGN\xC3\x89SIUM", "Mg"},
      {"MANGANESE", "Mn"},
      {"MANGAN\xC3\x88SE", "Mn"},
      {"NITRATES", "NO3"},
      {"NITRITES", "NO2"},
      {"POTASSIUM", "K"},
      {"POTENTIEL REDOX", "eH"},
      {"SILICE", "SiO2"},
      {"SODIUM", "Na"},
      {"SULFATES", "SO4"},
      {"HYDROG\xC3\x89NOCARBONATES", "HCO3"},
      {"ORTHOPHOSPHATES", "PO4"},
  }};
  for (const auto& [de, vers] : synonymes)
    if (s == de) return vers;
  if (const std::string* c = correspondances.colonne_de(s)) return *c;
  return s;
}

// --- header cell of a workbook ------------------------------------------------

namespace {

// Whole-name synonyms on the upper-cased full cell text. Aluminium gives the
// column name itself: the short form "Al" could never match, since the prefix
// rule leaves "Al" out (it would take "ALCALINITE" for aluminium).
struct Synonyme {
  const char* majuscule;
  const char* nom;
};
constexpr Synonyme synonymes_cellule[] = {
    {"ALUMINIUM", "Al"},
    {"CONDUCTIVIT\xC3\x89 \xC3\x80 25\xC2\xB0"
     "C",
     "c25\xC2\xB0"
     "C"},
    {"FER", "Fer"},
    {"FLUOR", "F"},
    {"MAGN\xC3\x89SIUM", "Mg"},
    {"MAGNESIUM", "Mg"},
    {"MANGAN\xC3\x88SE", "Mn"},
    {"MANGANESE", "Mn"},
    {"NITRATES", "NO3"},
    {"NITRITES", "NO2"},
    {"POTASSIUM", "K"},
    {"POTENTIEL EN HYDROG\xC3\x88NE (PH)", "pH"},
    {"POTENTIEL REDOX", "eH"},
    {"SILICE", "SiO2"},
    {"SODIUM", "Na"},
    {"SULFATES", "SO4"},
    {"HYDROG\xC3\x89NOCARBONATES", "HCO3"},
    {"ORTHOPHOSPHATES", "PO4"},
    {"D\xC3\x89"
     "BIT",
     "D\xC3\xA9"
     "bit"},
    {"GROUPE", "Groupe"},
    {"GROUPES", "Groupe"},
    {"PH", "pH"},
};

// A whole-name synonym of `forme`: calcium and chlorides go on to the spelling
// rules as "CA" and "CL", the others give the column name.
bool synonyme_cellule(std::string_view forme, std::string& s, std::string& sm) {
  if (forme == "CALCIUM") {
    sm = "CA";
    return true;
  }
  if (forme == "CHLORURES") {
    sm = "CL";
    return true;
  }
  for (const auto& syn : synonymes_cellule)
    if (forme == syn.majuscule) {
      s = syn.nom;
      return true;
    }
  return false;
}

bool regle_conductivite(std::string_view sm, const ContexteEntete& ctx) {
  if (!contient(sm, "C.E.") && !contient(sm, "COND") &&
      !contient(sm,
                "C25\xC2\xB0"
                "C"))
    return false;
  if (contient(sm, "MS") && ctx.facteur_conductivite) *ctx.facteur_conductivite = 1000;
  return true;
}

// The spelling rules, the first that holds wins.
bool regle_orthographe(std::string_view t, std::string_view sm, const ContexteEntete& ctx) {
  if (t ==
      "c25\xC2\xB0"
      "C")
    return regle_conductivite(sm, ctx);
  if (t == "Ca") return commence_par(sm, "CA") && !contient(sm, "CAT");
  if (t == "K" && sm == "K") return true;
  if (t == "HCO3" && (commence_par(sm, "BICARB") || commence_par(sm, "CO3H"))) return true;
  if (t == "Li+" && sm == "LI") return true;
  if (t == "T\xC2\xB0"
           "C" &&
      commence_par(sm, "T\xC2\xB0"))
    return true;
  if (t == "D\xC3\xA9"
           "bit" &&
      commence_par(sm, "DEBIT"))
    return true;
  if (t == "TAC" && commence_par(sm, "TAC")) return true;
  if (t == "SO4" && commence_par(sm, "S04")) return true;
  if (t == "Na" && sm == "NA") return true;
  if (t == "Libell\xC3\xA9" &&
      (contient(sm, "LIBEL") || (commence_par(sm, "SAMPLESITENAME") && !ctx.ligne_a_libelle)))
    return true;
  if (t == "Date" && contient(sm, "DATE")) return true;
  size_t n = nb_caracteres_utf8(t);
  if (n >= 1 && n <= 4 && t != "K" && t != "Ca" && t != "F" && t != "Na" && t != "Al" &&
      t != "pH" && commence_par(sm, majuscules(t)))
    return true;
  return false;
}

}  // namespace

std::string reconnaitre_entete(std::string_view entree, std::string_view txt,
                               const Correspondances& correspondances, const ContexteEntete& ctx) {
  std::string s = rogner(entree);
  if (s.empty() || s == txt) return s;

  std::string t(txt);
  std::string sm = majuscules(s);
  // A "CO3H..." header is bicarbonate, never carbonate.
  if (t == "CO3" && commence_par(sm, "CO3H")) t.clear();
  sm = couper_unites(sm);
  for (char& c : sm)
    if (c == '+' || c == '-') c = ' ';
  sm = rogner(sm);

  // The whole text first, then its short form (cut at its first "(" or "["),
  // so that "Magnesium (mg/L)" is found here as the text import finds it.
  const std::string su = majuscules(s);
  for (const std::string& forme : {su, couper_unites(su)})
    if (synonyme_cellule(forme, s, sm)) break;

  if (s == t) return s;
  if (correspondances.associe(t, s)) s = t;
  if (s != t && regle_orthographe(t, sm, ctx)) s = t;
  return s;
}

}  // namespace ionaris
