#pragma once
// The generator options every command that makes the generator's signal
// takes (generate, and later play and capture): --rate --bits --channels
// --wave-a --wave-b --freq-a --freq-b --amp-a --amp-b --phase --sweep-a
// --sweep-b --sweep-seconds --tones --library. They change the instrument's
// GeneratorSettings, tone lists and library after the panel was set up.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/option_description.h"
#include "instrument/instrument.h"

namespace quillon::cli {

// The options above with the labels of the generator's lists and the
// built-in settings as defaults.
OptionGroup GeneratorOptions(const panel::ValueTables& tables);

// Throws a usage CliError for a value that is no label or number, and a
// CliError with the generator dialog's own message for a number outside the
// dialog's limits or a tone or library file that is refused. --tones selects
// "MultiTones" for channel A and --library "WFLibrary" unless --wave-a names
// a waveform. A sweep range turns the sweep on, lasting --sweep-seconds or
// else the duration the panel holds (the generator dialog's 1 s unless a
// panel file says otherwise).
void ApplyGeneratorOptions(const Arguments& args, instrument::Instrument& instrument);

}  // namespace quillon::cli
