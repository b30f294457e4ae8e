#pragma once
// The sampling and trigger options of capture: --rate --bits --channels
// --points --trigger --source --edge --level --delay. They set the panel's
// tables, from which the toolbars are then made, as loading a panel would.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/option_description.h"
#include "instrument/instrument.h"

namespace quillon::cli {

// The options above with the labels of the sampling and trigger lists and
// their built-in choices as defaults.
OptionGroup SamplingOptions(const panel::ValueTables& tables);

// Throws a usage CliError for a value that is no label or number in range.
void ApplySamplingOptions(const Arguments& args, instrument::Instrument& instrument);

}  // namespace quillon::cli
