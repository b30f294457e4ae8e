#pragma once
// render's oscilloscope options, each by the labels of its toolbar list:
// --type, --x-range, --x-mult, --a-range, --a-mult, --b-range, --b-mult.
// The pane starts as the window shows a file just opened (scales fitted to
// the record); the options then change it as the lists would.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/option_description.h"
#include "panel/value_table.h"
#include "scope/scope_context.h"

namespace quillon::cli {

const std::vector<std::string>& ScopeOptionNames();

// The options with the labels they take and their defaults.
OptionGroup ScopeOptions(const panel::ValueTables& tables);

// Throws a usage CliError naming the labels for a label not in its list.
void ApplyScopeOptions(const Arguments& args, scope::ScopeContext& context);

}  // namespace quillon::cli
