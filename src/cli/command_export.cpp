// quillon-cli export FILE.wav -o OUT.txt: the oscilloscope text export.
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/document_loader.h"
#include "cli/instrument_setup.h"
#include "scope/oscilloscope_export.h"

namespace quillon::cli {

OptionGroups ExportOptions(const panel::ValueTables&) {
  return {{"Output", {Option("-o", "OUT.txt", "the text export").Files("*")}}, CommonOptions()};
}

// OneFileToTextOutput checks the arguments and gives the output path before the instrument is set
// up and the record loaded; an error text from the export becomes a CliError.
int RunExport(const Arguments& args) {
  const std::string out = OneFileToTextOutput(args, "export");
  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  const LoadedDocument loaded(args.Positional()[0], instrument);
  if (auto error = scope::ExportOscilloscope(out, loaded.Doc())) throw CliError(*error);
  return 0;
}

}  // namespace quillon::cli
