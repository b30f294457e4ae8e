// quillon-cli: parses the command line and hands it to the command.
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/usage.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

int UsageError(const std::string& why) {
  std::fprintf(stderr, "quillon-cli: %s\n\n%s", why.c_str(), quillon::cli::Usage().c_str());
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  using quillon::cli::FindCommand;
  if (argc < 2) return UsageError("no command given");
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h" || first == "help") {
    std::fputs(quillon::cli::Usage().c_str(), stdout);
    return 0;
  }
  const auto* command = FindCommand(first);
  if (command == nullptr) return UsageError("unknown command '" + std::string(first) + "'");
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(quillon::cli::CommandUsage(*command).c_str(), stdout);
      return 0;
    }
  }
  std::fprintf(stderr, "quillon-cli: the %s command is not available in this version\n",
               std::string(command->name).c_str());
  return kFailure;
}
