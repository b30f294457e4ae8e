#pragma once
// render's spectrum analyzer options, each by the labels of its toolbar
// list as the chosen type fills it: --spectrum-type, --fft, --window,
// --sx-range, --sx-mult, --sa-range, --sb-range, --sa-mult, --sb-mult, and
// the axis options of "AMS" --log, --db, --normalized (a bare option means
// on; "off" turns it off). The pane starts as the window shows a file just
// opened ("AMS", linear, volts, normalised, ranges fitted to the record);
// the options then change it as the lists and the axis dialogs would.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/option_description.h"
#include "panel/value_table.h"
#include "spectrum/spectrum_context.h"

namespace quillon::cli {

const std::vector<std::string>& SpectrumOptionNames();

// The options with the labels they take (by type where the type changes
// them) and their defaults.
OptionGroup SpectrumOptions(const panel::ValueTables& tables);

// Throws a usage CliError naming the labels for a label not in its list
// (which for the ranges depends on the type), and for a list the record or
// the type leaves disabled.
void ApplySpectrumOptions(const Arguments& args, spectrum::SpectrumContext& context);

}  // namespace quillon::cli
