// quillon-cli: parses the command line and hands it to the command; turns a
// command's failure into its message on standard error and the exit status.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/bash_completion.h"
#include "cli/cli_error.h"
#include "cli/command_table.h"
#include "cli/manual_page.h"
#include "cli/usage.h"
#include "platform/temporary_files.h"

namespace {

using quillon::cli::Arguments;
using quillon::cli::CliError;

int Usage(const std::string& why) {
  std::fprintf(stderr, "quillon-cli: %s\n\n%s", why.c_str(), quillon::cli::Usage().c_str());
  return quillon::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no command given");
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h" || first == "help") {
    std::fputs(quillon::cli::Usage().c_str(), stdout);
    return 0;
  }
  if (first == "--version") {
    std::fputs(quillon::cli::VersionText().c_str(), stdout);
    return 0;
  }
  // Not in the usage: the build writes the manual page and the completion
  // script with these, from the same descriptions --help prints.
  if (first == "--manual-page") {
    std::fputs(quillon::cli::ManualPage().c_str(), stdout);
    return 0;
  }
  if (first == "--bash-completion") {
    std::fputs(quillon::cli::BashCompletion().c_str(), stdout);
    return 0;
  }
  const auto* command = quillon::cli::FindCommand(first);
  if (command == nullptr) return Usage("unknown command '" + std::string(first) + "'");
  const Arguments args(argc, argv, 2);
  if (args.Has("--help")) {
    std::fputs(quillon::cli::CommandUsage(*command).c_str(), stdout);
    return 0;
  }
  // An option the command's description does not name would be ignored.
  const auto unknown = args.Unknown(quillon::cli::OptionNames(quillon::cli::OptionsOf(*command)));
  if (!unknown.empty()) {
    std::fprintf(stderr, "quillon-cli: %s does not take %s\n\n%s",
                 std::string(command->name).c_str(), unknown.front().c_str(),
                 quillon::cli::CommandUsage(*command).c_str());
    return quillon::cli::kExitUsage;
  }
  // A command ended by SIGINT, SIGTERM or SIGHUP leaves no half-written
  // temporary file beside its output.
  quillon::platform::RemoveTemporaryFilesOnSignals();
  try {
    return command->run(args);
  } catch (const CliError& error) {
    if (error.ExitCode() == quillon::cli::kExitUsage) {
      std::fprintf(stderr, "quillon-cli: %s\n\n%s", error.what(),
                   quillon::cli::CommandUsage(*command).c_str());
    } else {
      std::fprintf(stderr, "%s\n", error.what());
    }
    return error.ExitCode();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quillon-cli: %s\n", error.what());
    return quillon::cli::kExitFailure;
  }
}
