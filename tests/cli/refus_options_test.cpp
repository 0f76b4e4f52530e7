// What ionaris-cli says, and the status it ends with, for command lines it
// refuses: the titration verbs and the drawing verbs, each message as scripts
// read it (they were taken from the program before its option readers moved to
// the one way of returning an error).

#include <gtest/gtest.h>

#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// The usage lines each verb adds after its message.
const std::string usage_titrate =
    R"~(usage: ionaris-cli titrate [--c0 C --cr C --vs ML --ph0 PH|off --pka A,B,C --reagent acid|base] [-o OUT.txt]
)~";
// These texts are compared whole with standard error. The closing delimiter stands on its own line
// so that the raw string ends with the newline the program prints; moving it up would make the
// rows that use it fail.
const std::string usage_titration =
    R"~(usage: ionaris-cli draw titration -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] [--c0 C --cr C --vs ML --ph0 PH|off --pka A,B,C --reagent acid|base]
)~";
// Shared by schoeller, stiff and stabler. The second line gives the colour modes by diagram, which
// is why a bad --colour on stiff is followed by this usage while a bad one on piper is not.
const std::string usage_eaux =
    R"~(usage: ionaris-cli draw schoeller|stiff|stabler IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] [--colour MODE] [--rows 3,7,12]
       MODE: couleur, nb or gris (schoeller); couleur, nb, gris or groupe (stiff); couleur (stabler)
)~";
// The general text of draw, also expected when the diagram name is unknown or when --def is
// missing for ternary.
const std::string usage_draw =
    R"~(usage: ionaris-cli draw piper|cations|anions|ternary|riverside|wilcox|wilcox-log|xy|durov|chadha|schoeller|stiff|stabler IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] [--colour couleur|nb|gris|transparent] [--def FILE.ternaire.txt (ternary)] [--y sar|na|esp (irrigation)] [--conductivity measured|computed (irrigation)]
)~";
// Expected for a bad --size or an unknown option, but not for a bad --temperature, whose message
// already lists the accepted values.
const std::string usage_korjinski =
    R"~(usage: ionaris-cli draw korjinski IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] [--temperature 25|50|100|150|200|250] [--table FILE]
)~";
// Expected when --x and --y are missing. The second line is part of the same text, although the
// durov row below, with -o lacking its value, expects no usage.
const std::string usage_xy =
    R"~(usage: ionaris-cli draw xy IN.dia --x COL --y COL -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--units meq|mg|fc] [--logx] [--logy] [--zoom-all] [--regression] [--meteoric] [--size PCT] [--colour couleur|nb|gris|transparent]
       ionaris-cli draw durov|chadha IN.dia -o OUT... [--size PCT] [--colour ...]
)~";

// One refused command line with what it must print. Standard error has to equal `message` followed
// by `usage`, so an empty `message` means that the usage alone is printed.
struct Refus {
  std::vector<std::string> arguments;  // EX: the bundled example; OUT/: the test's home
  int code;
  std::string message;  // standard error before the usage, OUT/ for the home
  std::string usage;    // "" when the verb gives none
};

// Every occurrence of `motif` in `texte` replaced by `par`.
std::string remplacer(std::string texte, const std::string& motif, const std::string& par) {
  // The search resumes after the inserted text, so a `par` that contains `motif` is not replaced
  // again: "a" by "aa" in "ab" gives "aab" and stops. `motif` must not be empty, or find would
  // succeed at each step and the loop would not end.
  for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + par.size()))
    texte.replace(i, motif.size(), par);
  return texte;
}

// Whether the usage follows depends on the error and the verb: unknown options and --size values
// out of range bring it, an unknown image extension does not, and -o without a value brings it for
// titration but not for schoeller or durov. The wmf row is a limit on the result, not on the
// option: 5000 % of a 1502-pixel page is 50 * 1502 = 75100 pixels, above 32767. The last row has
// two errors: both are told, in the order of the arguments, with the usage once.
TEST(CliRefus, BadOptionsAreSaidAsBeforeWithTheUsageStatus) {
  // One command line a row.
  // clang-format off
  const Refus cas[] = {
      {{"titrate", "--c0", "abc"}, 2, "ionaris-cli: --c0 needs a number, not \"abc\"\n", usage_titrate},
      {{"titrate", "--pka", "1,2,3,4"}, 2, "ionaris-cli: --pka takes at most three constants\n", usage_titrate},
      {{"titrate", "--pka", "1,,2"}, 2, "ionaris-cli: --pka takes one to three numbers separated by commas\n", usage_titrate},
      {{"titrate", "--ph0", "x"}, 2, "ionaris-cli: --ph0 needs a pH or off\n", usage_titrate},
      {{"titrate", "--reagent", "water"}, 2, "ionaris-cli: --reagent takes acid or base\n", usage_titrate},
      {{"titrate", "--bogus", "1"}, 2, "ionaris-cli: unknown option --bogus\n", usage_titrate},
      {{"titrate", "extra"}, 2, "", usage_titrate},
      {{"titrate", "--c0"}, 2, "ionaris-cli: option --c0 needs a value\n", usage_titrate},
      {{"draw", "titration", "--c0", "abc", "-o", "OUT/t.svg"}, 2, "ionaris-cli: --c0 needs a number, not \"abc\"\n", usage_titration},
      {{"draw", "titration", "-o", "OUT/t.txt"}, 2, "ionaris-cli draw: OUT/t.txt: the extension names no image type\n", ""},
      {{"draw", "titration", "-o", "OUT/t.svg", "--size", "0"}, 2, "ionaris-cli draw: --size: the size is a percentage from 1 to 10000\n", usage_titration},
      {{"draw", "titration", "-o", "OUT/t.svg", "--size", "abc"}, 2, "ionaris-cli draw: --size: 'abc' n'est pas une valeur entière correcte\n", usage_titration},
      {{"draw", "titration", "-o", "OUT/t.svg", "--bogus"}, 2, "ionaris-cli draw: unknown option --bogus\n", usage_titration},
      {{"draw", "titration"}, 2, "", usage_titration},
      {{"draw", "titration", "-o"}, 2, "ionaris-cli: option -o needs a value\n", usage_titration},
      {{"draw", "titration", "-o", "OUT/t.svg", "--reagent", "water"}, 2, "ionaris-cli: --reagent takes acid or base\n", usage_titration},
      {{"draw", "schoeller", "EX", "-o", "OUT/s.svg", "--rows", "0"}, 2, "ionaris-cli draw: --rows takes row numbers separated by commas, like 3,7,12\n", ""},
      {{"draw", "stiff", "EX", "-o", "OUT/s.svg", "--colour", "violet"}, 2, "ionaris-cli draw stiff: --colour violet is not a mode of this diagram\n", usage_eaux},
      {{"draw", "schoeller", "EX", "-o"}, 2, "ionaris-cli draw: option -o needs a value\n", ""},
      {{"draw", "stabler", "EX", "-o", "OUT/s.svg", "--bogus"}, 2, "ionaris-cli draw: unknown option --bogus\n", usage_eaux},
      {{"draw", "stiff", "EX", "-o", "OUT/s.txt"}, 2, "ionaris-cli draw: OUT/s.txt: the extension names no image type\n", ""},
      {{"draw", "stiff", "EX", "-o", "OUT/s.svg", "--size", "20000"}, 2, "ionaris-cli draw: --size: the size is a percentage from 1 to 10000\n", usage_eaux},
      {{"draw", "piper", "EX", "-o", "OUT/p.svg", "--colour", "rose"}, 2, "ionaris-cli draw: --colour takes couleur, nb, gris or transparent\n", ""},
      {{"draw", "piper", "EX", "-o", "OUT/p.svg", "--size", "-3"}, 2, "ionaris-cli draw: --size: the size is a percentage from 1 to 10000\n", usage_draw},
      {{"draw", "wilcox", "EX", "-o", "OUT/p.svg", "--y", "ph"}, 2, "ionaris-cli draw: --y takes sar, na or esp\n", ""},
      {{"draw", "nothing", "EX", "-o", "OUT/p.svg"}, 2, "ionaris-cli draw: unknown diagram nothing\n", usage_draw},
      {{"draw", "ternary", "EX", "-o", "OUT/p.svg"}, 2, "ionaris-cli draw: --def FILE.ternaire.txt goes with draw ternary, and only with it\n", usage_draw},
      {{"draw", "piper", "EX", "-o", "OUT/p.png", "--bogus"}, 2, "ionaris-cli draw: unknown option --bogus\n", usage_draw},
      {{"draw", "piper", "EX"}, 2, "", usage_draw},
      {{"draw", "korjinski", "EX", "-o", "OUT/k.svg", "--temperature", "75"}, 2, "ionaris-cli draw: --temperature takes 25, 50, 100, 150, 200 or 250\n", ""},
      {{"draw", "korjinski", "EX", "-o", "OUT/k.svg", "--size", "abc"}, 2, "ionaris-cli draw: --size: 'abc' n'est pas une valeur entière correcte\n", usage_korjinski},
      {{"draw", "korjinski", "EX", "-o", "OUT/k.svg", "--bogus"}, 2, "ionaris-cli draw: unknown option --bogus\n", usage_korjinski},
      {{"draw", "korjinski", "EX", "-o", "OUT/k.txt"}, 2, "ionaris-cli draw: OUT/k.txt: the extension names no image type\n", ""},
      {{"draw", "xy", "EX", "-o", "OUT/x.svg"}, 2, "ionaris-cli draw xy: --x and --y name the columns\n", usage_xy},
      {{"draw", "xy", "EX", "-o", "OUT/x.svg", "--x", "Cl", "--y", "Na", "--colour", "rose"}, 2, "ionaris-cli draw: --colour takes couleur, nb, gris or transparent\n", ""},
      {{"draw", "durov", "EX", "-o"}, 2, "ionaris-cli draw: option -o needs a value\n", ""},
      {{"draw", "piper", "EX", "-o", "OUT/p.wmf", "--size", "5000"}, 2, "ionaris-cli draw: OUT/p.wmf: 75100 x 75100 pixels is more than a wmf file can hold (at most 32767 pixels a side): choose a smaller --size\n", ""},
      {{"draw", "riverside", "EX", "-o", "OUT/r.svg", "--conductivity", "both"}, 2, "ionaris-cli draw: --conductivity takes measured or computed\n", ""},
      {{"titrate", "--c0", "abc", "--bogus"}, 2, "ionaris-cli: --c0 needs a number, not \"abc\"\nionaris-cli: unknown option --bogus\n", usage_titrate},
  };
  // clang-format on
  const std::string exemple = (donnees_source() / "exemples" / "exemple.dia").string();
  // A new home for each row, so the path that stands for OUT/ changes from row to row and has to
  // be put in and taken out inside the loop.
  for (const Refus& r : cas) {
    DossierTemporaire home;
    // Ends with a slash like the placeholder, so OUT/t.svg becomes the home's path followed by
    // /t.svg, and the reverse replacement gives back exactly OUT/.
    const std::string dossier = home.chemin().string() + "/";
    std::vector<std::string> args;
    // "EX" counts only as a whole argument, while OUT/ is replaced wherever it occurs inside one.
    for (const std::string& a : r.arguments)
      args.push_back(a == "EX" ? exemple : remplacer(a, "OUT/", dossier));
    const Execution e = lancer(home, args);
    // Label for failures, built from the row's own arguments so that it shows the placeholders and
    // can be found in the table above.
    std::string ligne;
    for (const std::string& a : r.arguments) ligne += a + " ";
    EXPECT_EQ(e.code, r.code) << ligne;
    // The home's path is turned back into OUT/ before comparing, since messages such as the one on
    // image extensions quote the output path. Being an equality and not a search, this also fails
    // on an extra line, a changed order or a usage printed where none is expected.
    EXPECT_EQ(remplacer(e.erreurs, dossier, "OUT/"), r.message + r.usage) << ligne;
    // Refusals go to standard error alone; a script reading standard output must get nothing.
    EXPECT_EQ(e.sortie, "") << ligne;
  }
}

}  // namespace
}  // namespace ionaris::test
