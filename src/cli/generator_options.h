#pragma once
// The generator options every command that makes the generator's signal
// takes (generate, and later play and capture): --rate --bits --channels
// --wave-a --wave-b --freq-a --freq-b --amp-a --amp-b --phase --sweep-a
// --sweep-b --sweep-seconds --tones --library. They change the instrument's
// GeneratorSettings, tone lists and library after the panel was set up.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "instrument/instrument.h"

namespace quillon::cli {

// The option names above.
const std::vector<std::string>& GeneratorOptionNames();

// Throws a usage CliError for a value that is no label or number, and a
// CliError with the generator dialog's own message for a number outside the
// dialog's limits or a tone or library file that is refused. --tones selects
// "MultiTones" for channel A and --library "WFLibrary" unless --wave-a names
// a waveform.
void ApplyGeneratorOptions(const Arguments& args, instrument::Instrument& instrument);

}  // namespace quillon::cli
