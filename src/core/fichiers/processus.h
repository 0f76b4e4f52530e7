#pragma once
// Starting outside programs with an argument vector (never through a shell),
// and the running processes of one program, read from /proc.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ionaris {

// A regular file the program may run.
bool est_executable(const std::filesystem::path& p);

// A program name looked up on PATH (or a path taken as it is); empty when absent.
std::filesystem::path trouver_programme(const std::string& nom);

// Runs argv[0] with its arguments and waits at most `delai`; the exit status,
// or nullopt when it could not start or was stopped for running too long.
std::optional<int> executer_programme(const std::vector<std::string>& argv,
                                      std::chrono::seconds delai, std::string* erreur = nullptr);

// Process ids whose executable name (without folder and extension, compared
// upper-cased) is `nom`; `racine_proc` is /proc outside tests.
std::vector<int> processus_nommes(const std::string& nom,
                                  const std::filesystem::path& racine_proc = "/proc");

// Sends SIGTERM to one process; false when it could not be signalled.
bool terminer_processus(int pid);

}  // namespace ionaris
