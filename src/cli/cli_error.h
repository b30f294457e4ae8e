#pragma once
// How a command fails: the instrument's own message, and whether it is the
// user's wording (usage, exit 2) or the work that failed (exit 1). main()
// turns it into a line on standard error and the exit status.
#include <stdexcept>
#include <string>

namespace quillon::cli {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

class CliError : public std::runtime_error {
 public:
  CliError(const std::string& message, int exitCode = kExitFailure)
      : std::runtime_error(message), exitCode_(exitCode) {}
  int ExitCode() const { return exitCode_; }

 private:
  int exitCode_;
};

inline CliError UsageError(const std::string& message) { return CliError(message, kExitUsage); }

}  // namespace quillon::cli
