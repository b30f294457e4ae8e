#pragma once
// The texts quillon-cli prints for --help and for usage errors.
#include <string>

#include "cli/command_table.h"

namespace quillon::cli {

std::string Usage();                         // quillon-cli --help
std::string CommandUsage(const Command& c);  // quillon-cli COMMAND --help

}  // namespace quillon::cli
