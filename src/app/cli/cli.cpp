/*
 * Turns a command line into one call of a verb. Options before the verb are read first and apply
 * to the whole run; what follows the verb is handed to its function, whose result is returned
 * unchanged. A verb takes its options out of the argument list through valeur and drapeau, so what
 * is left is either positional or unknown. options_correctes is therefore meaningful only after
 * the verb has asked for every option it knows.
 */
#include "app/cli/cli.h"

#include <filesystem>
#include <ostream>

namespace ionaris::cli {

namespace {

// One row of the dispatch table: the word typed, the function it runs and the text shown in the
// help.
struct Verbe {
  const char* nom;
  int (*executer)(Contexte&);
  const char* usage;
};

// Both the dispatch and the help walk this table, so a verb added here appears in both, in this
// order. An embedded line break in a usage text must carry its own indentation.
const Verbe verbes[] = {
    {"info", verbe_info, "info IN"},
    {"convert", verbe_convert,
     "convert IN -o OUT.dia [--no-calc] [--unit mg/L|meq/L|mmol/L] [--sheet N] [--filtre TEXT] [--du A] [--au B]"},
    {"logk", verbe_logk, "logk [--temperature T] [--database FILE]"},
    {"calc", verbe_calc, "calc IN [-o OUT.dia] [--sans-h] [--approximation NAME] [--tc T] [--ion-pairs]"},
    {"draw", verbe_draw,
     "draw piper|cations|anions IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] "
     "[--colour couleur|nb|gris|transparent]\n"
     "  draw xy IN.dia --x COL --y COL -o OUT [--units meq|mg|fc] [--logx] [--logy] [--zoom-all] "
     "[--regression] [--meteoric]\n"
     "  draw durov|chadha IN.dia -o OUT\n"
     "  draw ternary IN.dia --def FILE.ternaire.txt -o OUT\n"
     "  draw titration -o OUT [--c0 C --cr C --vs ML --ph0 PH|off --pka A,B,C --reagent acid|base]\n"
     "  draw schoeller|stiff|stabler IN.dia -o OUT [--size PCT] [--colour MODE] [--rows 3,7,12]\n"
     "  draw korjinski IN.dia -o OUT [--size PCT] [--temperature 25|50|100|150|200|250] [--table FILE]\n"
     "  draw riverside|wilcox|wilcox-log IN.dia -o OUT [--y sar|na|esp] [--conductivity measured|computed]"},
    {"irrigation", verbe_irrigation, "irrigation IN.dia [-o OUT.txt] [--conductivity measured|computed]"},
    {"regress", verbe_regress, "regress IN.dia --x COL --y COL [--units meq|mg|fc] [--group N]"},
    {"correlate", verbe_correlate,
     "correlate IN.dia [--columns A,B,...] [--r2] [--min R] [--group N] -o OUT.txt"},
    {"titrate", verbe_titrate,
     "titrate [--c0 C --cr C --vs ML --ph0 PH|off --pka A,B,C --reagent acid|base] [-o OUT.txt]"},
    {"stats", verbe_stats, "stats IN.dia --columns A,B,... [--per-group] [--minmax|--meansd] [-o OUT.txt]"},
    {"export", verbe_export,
     "export IN.dia [--columns LIST.dls|A,B,...] [--for r|spreadsheet] [--layout a|b|c] [--na TEXT] -o OUT.txt"},
    {"zones", verbe_zones, "zones IN.dia --def FILE.ternaire.txt -o OUT.dia"},
    {"phreeqc", verbe_phreeqc, "phreeqc IN.dia -o DIR [--program PATH] [--database FILE] [--rows FIRST-LAST]"},
};

void usage(std::ostream& erreurs) {
  erreurs << "usage: ionaris-cli [--home DIR] [--sep .|,] VERB ...\n";
  for (const auto& v : verbes) erreurs << "  " << v.usage << '\n';
}

}  // namespace

// Finds the first occurrence of the option and removes it together with its value: from IN -o
// a.dia, asking for -o returns a.dia and leaves IN. An absent option gives nullopt without an
// error. The following argument is taken as the value even when it begins with dashes.
std::optional<std::string> Options::valeur(const std::string& nom) {
  for (size_t i = 0; i < args_.size(); ++i) {
    if (args_[i] != nom) continue;
    if (i + 1 >= args_.size()) {
      // A name in last place has no value. nullopt alone would look like an absent option, so the
      // error is noted for options_correctes to report.
      erreur = true;
      message_erreur = "option " + nom + " needs a value";
      args_.erase(args_.begin() + static_cast<long>(i));
      return std::nullopt;
    }
    // Copied before the erase, which destroys the string it comes from.
    std::string v = args_[i + 1];
    args_.erase(args_.begin() + static_cast<long>(i), args_.begin() + static_cast<long>(i) + 2);
    return v;
  }
  return std::nullopt;
}

// Removes one occurrence and tells whether there was one; a repeated flag stays in the list and is
// later reported as unknown.
bool Options::drapeau(const std::string& nom) {
  for (size_t i = 0; i < args_.size(); ++i)
    if (args_[i] == nom) {
      args_.erase(args_.begin() + static_cast<long>(i));
      return true;
    }
  return false;
}

// Only a leading double dash marks an option here, so a negative number or a single-dash word
// passes as a positional argument.
std::optional<std::string> Options::inconnue() const {
  for (const auto& a : args_)
    if (a.size() > 1 && a.rfind("--", 0) == 0) return a;
  return std::nullopt;
}

// Returns the code for incorrect use, so a verb can print its refusal and leave in a single return
// statement. An empty message prints the usage alone.
int refus(Contexte& c, const std::string& message, std::string_view usage) {
  if (!message.empty()) c.erreurs << message << '\n';
  c.erreurs << usage;
  return usage_incorrect;
}

// A missing value is reported before an unknown option, and only one of the two is printed.
bool Options::options_correctes(std::ostream& erreurs) const {
  if (erreur) {
    erreurs << "ionaris-cli: " << message_erreur << '\n';
    return false;
  }
  if (auto x = inconnue()) {
    erreurs << "ionaris-cli: unknown option " << *x << '\n';
    return false;
  }
  return true;
}

int executer(const std::vector<std::string>& arguments, const std::string& repertoire_executable,
             std::ostream& sortie, std::ostream& erreurs) {
  std::optional<std::filesystem::path> home;
  char sep = '.';
  size_t i = 0;
  // Stops at the first argument without a double dash, which is the verb. With --home D --sep ,
  // info IN the loop ends at i = 4, and the verb receives only IN.
  while (i < arguments.size() && arguments[i].rfind("--", 0) == 0) {
    const std::string& a = arguments[i];
    // Checked before either branch reads arguments[i + 1], which would otherwise be past the end.
    if ((a == "--home" || a == "--sep") && i + 1 >= arguments.size()) {
      erreurs << "ionaris-cli: " << a << " needs a value\n";
      return usage_incorrect;
    }
    if (a == "--home") {
      home = arguments[i + 1];
      i += 2;
    } else if (a == "--sep") {
      const std::string& s = arguments[i + 1];
      // Exactly one of the two characters is accepted, so s[0] below is the whole value.
      if (s != "." && s != ",") {
        erreurs << "ionaris-cli: --sep takes . or ,\n";
        return usage_incorrect;
      }
      sep = s[0];
      i += 2;
    } else if (a == "--help") {
      // Requested help goes to the normal output with a success code; the same text after a
      // mistake goes to the error stream.
      usage(sortie);
      return succes;
    } else {
      erreurs << "ionaris-cli: unknown option " << a << '\n';
      usage(erreurs);
      return usage_incorrect;
    }
  }
  // Reached when there are no arguments, or only global options.
  if (i >= arguments.size()) {
    usage(erreurs);
    return usage_incorrect;
  }
  const std::string nom = arguments[i];
  for (const auto& v : verbes) {
    if (nom != v.nom) continue;
    // The environment is built only once a verb has matched, so a mistyped verb fails without
    // touching it.
    Contexte c{Environnement::depuis_systeme(home, repertoire_executable),
               std::vector<std::string>(arguments.begin() + static_cast<long>(i) + 1, arguments.end()),
               sortie, erreurs};
    // Set before the verb runs, since the verb reads its separator from the environment.
    c.env.sep = sep;
    return v.executer(c);
  }
  erreurs << "ionaris-cli: unknown verb " << nom << '\n';
  usage(erreurs);
  return usage_incorrect;
}

}  // namespace ionaris::cli
