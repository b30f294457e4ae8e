#pragma once
// Runs quillon-cli as a process and collects its exit status and output.
#include <string>

namespace quillon::cli::testing {

struct Run {
  int status = -1;
  std::string out;
  std::string err;
};

// args is appended to the program's path as it stands (shell words).
Run RunCli(const std::string& args);

}  // namespace quillon::cli::testing
