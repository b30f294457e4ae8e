#pragma once
// Every command quillon-cli knows, in the order its --help lists them. The
// dispatcher runs a command's handler, refuses an option its description
// does not name, and --help, the manual page and the shell completion print
// its synopsis, summary and options from this one table, so no command or
// option can be listed without being taken or taken without being listed.
//
// A new command is one entry here and, in its own file, the function that
// describes its options: OptionGroups FooOptions(const panel::ValueTables&).
#include <span>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/option_description.h"
#include "panel/value_table.h"

namespace quillon::cli {

// What completion offers for a word that is no option or option value.
struct Operands {
  std::string_view words;  // space-separated, offered for the first operand ("defaults show")
  std::string_view files;  // a glob ("*.wav"); empty for none
};

struct Command {
  std::string_view name;
  std::string_view synopsis;  // the command line after "quillon-cli "
  std::string_view summary;
  // Returns the exit status or throws CliError.
  int (*run)(const Arguments& args);
  // Every option the command takes, with the labels of the instrument's own
  // lists.
  OptionGroups (*options)(const panel::ValueTables& tables);
  Operands operands = {};
};

std::span<const Command> Commands();

// The command's options with the labels of the built-in value tables; none
// for a command that describes none (so every option it is given is refused).
OptionGroups OptionsOf(const Command& command);

// nullptr for a name the tool does not know.
const Command* FindCommand(std::string_view name);

}  // namespace quillon::cli
