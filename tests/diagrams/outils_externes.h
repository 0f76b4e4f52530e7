#pragma once
// Running the independent readers of our image files (emf2svg-conv, wmf2svg,
// identify, pdftotext) without a shell, and small look-ups in their output.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace ionaris::test {

// The program's full path on PATH, or empty.
inline std::string programme_trouve(const std::string& nom) {
  const char* path = std::getenv("PATH");
  std::stringstream ss(path ? path : "/usr/bin:/bin");
  std::string d;
  while (std::getline(ss, d, ':')) {
    const std::filesystem::path p = std::filesystem::path(d) / nom;
    if (::access(p.c_str(), X_OK) == 0) return p.string();
  }
  return {};
}

// Runs the argument vector, standard output into `sortie` when given; the exit status.
inline int executer(const std::vector<std::string>& arguments, const std::filesystem::path& sortie = {}) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!sortie.empty())
    posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (r != 0) return -1;
  int statut = 0;
  waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

inline std::string contenu(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

inline int occurrences(const std::string& texte, const std::regex& motif) {
  return static_cast<int>(std::distance(std::sregex_iterator(texte.begin(), texte.end(), motif),
                                        std::sregex_iterator()));
}

}  // namespace ionaris::test
