#pragma once
// The texts quillon-cli prints for --help, --version and usage errors.
#include <string>

#include "cli/command_table.h"

namespace quillon::cli {

std::string Usage();                         // quillon-cli --help
std::string CommandUsage(const Command& c);  // quillon-cli COMMAND --help
std::string VersionText();                   // quillon-cli --version

// "--rate HZ", "--log [on|off]": the option as a command line writes it.
std::string OptionWithValue(const OptionDescription& option);

}  // namespace quillon::cli
