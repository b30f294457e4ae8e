#pragma once
// Runs quillon-cli as a process and collects its exit status, output and
// peak memory.
#include <string>

namespace quillon::cli::testing {

struct Run {
  int status = -1;  // the exit status; 128 + N when signal N ended it
  std::string out;
  std::string err;
  long peakKiB = 0;  // the process's peak resident size
};

// args is appended to the program's path as it stands (shell words). A run
// that takes over a minute is ended, so that a hang fails instead of
// stalling the suite.
Run RunCli(const std::string& args);

}  // namespace quillon::cli::testing
