#pragma once
// The texts quillon-cli prints for --help and for usage errors.
#include <string>
#include <string_view>

namespace quillon::cli {

struct CommandHelp {
  std::string_view name;
  std::string_view synopsis;  // the command line after "quillon-cli "
  std::string_view summary;
  // The command's options in detail, made from the instrument's own lists;
  // nullptr when the synopsis says it all.
  std::string (*options)() = nullptr;
};

// Every command the tool knows, in the order the help lists them.
const CommandHelp* FindCommand(std::string_view name);

std::string Usage();                             // quillon-cli --help
std::string CommandUsage(const CommandHelp& c);  // quillon-cli COMMAND --help

}  // namespace quillon::cli
