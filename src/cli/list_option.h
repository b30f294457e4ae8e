#pragma once
// List-valued options take the labels the instrument's lists show: the index
// of the label in its table, matched without regard to case ("han" → HAN).
#include <string>

#include "panel/value_table.h"

namespace quillon::cli {

// Throws a usage CliError naming the option and the labels it takes.
int ListIndex(const panel::ValueTable& table, const std::string& option, const std::string& label);

}  // namespace quillon::cli
