// quillon-cli panel defaults -o FILE.psf | panel show FILE.psf
#include <cstdio>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/instrument_setup.h"
#include "cli/key_value.h"
#include "panel/panel_file.h"

namespace quillon::cli {

OptionGroups PanelOptions(const panel::ValueTables&) {
  return {{"Options", {Option("-o", "FILE.psf", "where panel defaults writes").Files("*.psf")}}};
}

// The instrument is default-constructed and never set up from options, so "defaults" writes the
// built-in panel and generator settings as they are.
int RunPanel(const Arguments& args) {
  const auto& words = args.Positional();
  instrument::Instrument instrument;
  if (words.size() == 1 && words[0] == "defaults") {
    const auto out = args.Value("-o");
    if (!out || out->empty()) throw UsageError("panel defaults needs -o FILE.psf");
    // An error text from the writer becomes a CliError, and the exit code is 0 only when nothing
    // was returned.
    if (auto error = panel::WritePanelSettings(*out, instrument.panel, instrument.generator)) {
      throw CliError(*error);
    }
    return 0;
  }
  // "show" loads the file into the fresh instrument, then prints each described pair as a
  // key=value line.
  if (words.size() == 2 && words[0] == "show") {
    LoadPanelFile(words[1], instrument);
    for (const auto& [key, value] : panel::DescribePanel(instrument.panel, instrument.generator)) {
      PrintKeyValue(key, value);
    }
    return 0;
  }
  throw UsageError("panel takes 'defaults -o FILE.psf' or 'show FILE.psf'");
}

}  // namespace quillon::cli
