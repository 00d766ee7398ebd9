// Test support: runs a shell command and returns its exit status and what
// it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace keldor::engine::testing_support {

struct CommandResult {
  int exit_code;
  std::string output;
};

// Runs the command through the shell; output holds its standard output
// (add " 2>&1" to the command for standard error too).
inline CommandResult run_shell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

// Runs keldor-run with the arguments, standard output and error together.
inline CommandResult run_keldor(const std::string& arguments) {
  return run_shell(std::string(KELDOR_RUN_PROGRAM) + " " + arguments + " 2>&1");
}

}  // namespace keldor::engine::testing_support
