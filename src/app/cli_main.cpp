/*
 * Passes the arguments after the program name, and the executable's folder, to executer, whose
 * result becomes the exit status.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
  return ionaris::cli::executer(arguments, exe.string(), std::cout, std::cerr);
}
