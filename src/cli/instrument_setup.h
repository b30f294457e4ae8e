#pragma once
// What every command starts from: the built-in panel, or the --panel file,
// and the display and calibration settings of the --config file.
#include "cli/arguments.h"
#include "instrument/instrument.h"

namespace quillon::cli {

// Throws CliError with the file's own message when a file given is refused.
void SetUpInstrument(const Arguments& args, instrument::Instrument& instrument);

// Reads a panel setting file into the instrument; throws CliError when it
// cannot be read or is refused.
void LoadPanelFile(const std::string& path, instrument::Instrument& instrument);

}  // namespace quillon::cli
