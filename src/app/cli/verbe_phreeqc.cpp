// phreeqc IN.dia -o DIR: the analyses through PHREEQC, its input, output,
// summary and index table written into DIR.

#include <charconv>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/session_cli.h"
#include "core/commandes/phreeqc.h"
#include "core/fichiers/ParameterFile.h"

namespace ionaris::cli {

namespace {

// "FIRST-LAST", both from 1; false when it is not that.
bool lire_lignes(const std::string& s, int& premiere, int& derniere) {
  // Cuts at the first dash: "3-7" gives 3 and 7, while "7-3" fails on the order. "1-2-3" fails
  // because its second part, "2-3", is not wholly a number. The outputs may already be changed
  // when the answer is false.
  const size_t tiret = s.find('-');
  if (tiret == std::string::npos) return false;
  // from_chars reports an empty or overflowing number through ec; comparing fin with the end
  // refuses trailing characters, and n >= 1 refuses zero.
  auto entier = [](std::string_view v, int& n) {
    auto [fin, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    return ec == std::errc() && fin == v.data() + v.size() && n >= 1;
  };
  const std::string_view v(s);
  return entier(v.substr(0, tiret), premiere) && entier(v.substr(tiret + 1), derniere) &&
         premiere <= derniere;
}

}  // namespace

int verbe_phreeqc(Contexte& c) {
  Options o(c.arguments);
  const auto dossier = o.valeur("-o");
  const auto programme = o.valeur("--program");
  const auto base = o.valeur("--database");
  const auto lignes = o.valeur("--rows");
  if (!o.options_correctes(c.erreurs)) return usage_incorrect;
  // The 0 is only a placeholder: derniere comes from --rows or, failing that, from the table once
  // it is read.
  int premiere = 1, derniere = 0;
  if (o.restants().size() != 1 || !dossier ||
      (lignes && !lire_lignes(*lignes, premiere, derniere))) {
    c.erreurs << "usage: ionaris-cli phreeqc IN.dia -o DIR [--program PATH] [--database FILE] "
                 "[--rows FIRST-LAST]\n";
    return usage_incorrect;
  }
  std::error_code ec;
  if (base && !std::filesystem::is_regular_file(*base, ec)) {
    c.erreurs << "ionaris-cli: <" << *base << "> introuvable\n";
    return entree_inutilisable;
  }
  // The outcome of the creation is not tested here, since a folder that already exists is fine;
  // the is_directory test below decides.
  std::filesystem::create_directories(*dossier, ec);
  if (!std::filesystem::is_directory(*dossier, ec)) {
    c.erreurs << "ionaris-cli: <" << *dossier << "> cannot be made a folder\n";
    return entree_inutilisable;
  }

  SessionCli s(c, false);
  if (!lecture_reussie(s.dia.lire_dia(s.doc, o.restants()[0], true))) return entree_inutilisable;
  ContextePhreeqc ctx{c.env, s.doc.table, s.messages, s.ui};
  ctx.sortie = SortiePhreeqc::fichiers_seuls;
  ctx.repertoire = *dossier;
  // --program wins over the stored parameter, which is looked up only when the option is absent
  // and falls back to an empty string.
  ctx.programme =
      programme ? *programme : ParameterFile(c.env).lire_parametre(cle_programme_phreeqc, "");
  if (base) ctx.base = std::filesystem::path(*base);
  // With --rows the range goes on as typed and toutes_les_lignes is set; otherwise the range runs
  // from 1 to nb_analyses, known only after the reading above.
  if (lignes)
    ctx.toutes_les_lignes = true;
  else
    derniere = s.doc.table.nb_analyses;
  const ResultatPhreeqc r = traite_phreeqc(ctx, 'N', premiere, derniere);
  // A run that did not complete and one that completed with a PHREEQC error end with the same
  // status, and neither prints the count line.
  if (r.etat != EtatPhreeqc::fait) return entree_inutilisable;
  if (r.erreur_phreeqc) return entree_inutilisable;
  c.sortie << r.analyses << " analyses -> " << *dossier << '\n';
  return succes;
}

}  // namespace ionaris::cli
