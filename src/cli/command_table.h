#pragma once
// Every command quillon-cli knows, in the order its --help lists them. The
// dispatcher runs a command's handler and the usage texts print its synopsis
// and summary from this one table, so no command can be listed without
// running or run without being listed.
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"

namespace quillon::cli {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // the command line after "quillon-cli "
  std::string_view summary;
  // Returns the exit status or throws CliError.
  int (*run)(const Arguments& args);
  // The command's options in detail, made from the instrument's own lists;
  // nullptr when the synopsis says it all.
  std::string (*options)() = nullptr;
};

std::span<const Command> Commands();

// nullptr for a name the tool does not know.
const Command* FindCommand(std::string_view name);

}  // namespace quillon::cli
