/*
 * Checks which editor commands count as graphical, and the argument lists built to open a note or
 * a document. The commands come from the program table of an Environnement that each test fills
 * itself, and the results are compared element by element, so a path with a space must stay one
 * argument.
 */
#include "core/commandes/editeur.h"

#include <gtest/gtest.h>

namespace ionaris {
namespace {

TEST(Editeur, EditeursGraphiquesReconnus) {
  const std::pair<const char*, bool> cas[] = {
      {"gedit", true},       {"/usr/bin/kate", true}, {"code -w", true}, {"emacs", true},
      {"emacs -nw", false},  {"vim", false},          {"nano", false},  {"", false},
      {"\"/opt/my editor/xed\"", true},
  };
  for (const auto& [commande, graphique] : cas) EXPECT_EQ(editeur_graphique(commande), graphique) << commande;
}

TEST(Editeur, CommandeDuBlocNote) {
  Environnement env;
  env.programmes["ouvrir"] = "xdg-open";
  env.programmes["editeur"] = "vim";
  // A terminal editor would show nothing: the desktop opener takes the file.
  EXPECT_EQ(commande_blocnote(env, "/h/a b.txt"), (std::vector<std::string>{"xdg-open", "/h/a b.txt"}));
  // The setting is split at its space, so the option becomes an argument of its own and the path
  // comes last.
  env.programmes["editeur"] = "gedit --new-window";
  EXPECT_EQ(commande_blocnote(env, "/h/a.txt"),
            (std::vector<std::string>{"gedit", "--new-window", "/h/a.txt"}));
  // The setting wins over everything, and is never run through a shell.
  env.programmes["blocnote"] = "/bin/echo ; rm";
  EXPECT_EQ(commande_blocnote(env, "/h/a.txt"), (std::vector<std::string>{"/bin/echo", ";", "rm", "/h/a.txt"}));
}

TEST(Editeur, DocumentParLOuvreur) {
  Environnement env;
  // With no opener set, the expected one is xdg-open.
  EXPECT_EQ(commande_document(env, "/d/m.pdf"), (std::vector<std::string>{"xdg-open", "/d/m.pdf"}));
  env.programmes["ouvrir"] = "true";
  EXPECT_EQ(commande_document(env, "/d/m.pdf").front(), "true");
}

}  // namespace
}  // namespace ionaris
