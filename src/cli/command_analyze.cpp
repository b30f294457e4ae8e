// quillon-cli analyze FILE.wav -o OUT.txt [--type T] [--fft N] [--window W]
// [--dc on|off] [--channels A|B|AB]: the spectrum analyzer's result for the
// record, computed as the spectrum view computes it, as its text export.
#include "cli/channel_option.h"
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/document_loader.h"
#include "cli/instrument_setup.h"
#include "cli/list_option.h"
#include "panel/value_table.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_export.h"
#include "spectrum/spectrum_settings.h"

namespace quillon::cli {
namespace {

// Only lower-case "on" and "off" are accepted; "ON" is a usage error.
bool OnOff(const std::string& value) {
  if (value == "on") return true;
  if (value == "off") return false;
  throw UsageError("--dc takes on or off");
}

}  // namespace

OptionGroups AnalyzeOptions(const panel::ValueTables& t) {
  using panel::TableId;
  OptionDescription type =
      ListDescription("--type", "TYPE", t[TableId::SpectrumTypeTable], -1, "the analysis");
  OptionDescription fft =
      ListDescription("--fft", "N", t[TableId::FftPoints], -1, "points of the transform");
  OptionDescription window =
      ListDescription("--window", "W", t[TableId::WindowFunction], -1, "the FFT window");
  // The three list options default to the panel's current entries, which RunAnalyze reads when the
  // option is absent.
  for (OptionDescription* fromPanel : {&type, &fft, &window}) fromPanel->byDefault = "the panel's";
  return {{"Analysis options",
           {Option("-o", "OUT.txt", "the spectrum text export").Files("*"), type, fft, window,
            Option("--dc", "on|off", "remove the DC part before the transform")
                .Labels({"on", "off"})
                .Default("the configuration's"),
            Option("--channels", "CH", "the channels whose ranges are on")
                .Labels({"A", "B", "AB"})
                .Default("the channels the record holds")}},
          CommonOptions()};
}

int RunAnalyze(const Arguments& args) {
  // Checked first, so a usage error comes before the instrument is set up or the file is read.
  const std::string out = OneFileToTextOutput(args, "analyze");
  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  // OneFileToTextOutput has already required exactly one positional word.
  const LoadedDocument loaded(args.Positional()[0], instrument);
  const document::CLumetraDoc& doc = loaded.Doc();

  // The panel's choices, unless the command line names others.
  auto& tables = instrument.panel.tables;
  // For the type and the window the table's current index is the setting, while for the FFT the
  // value at that index is used: if FftPoints held {512, 1024} with current 1, points would be
  // 1024.
  auto type = static_cast<panel::SpectrumType>(tables[panel::TableId::SpectrumTypeTable].current);
  int window = tables[panel::TableId::WindowFunction].current;
  int points = tables[panel::TableId::FftPoints].CurrentValue();
  if (auto v = args.Value("--type"))
    type = static_cast<panel::SpectrumType>(
        ListIndex(tables[panel::TableId::SpectrumTypeTable], "--type", *v));
  if (auto v = args.Value("--window"))
    window = ListIndex(tables[panel::TableId::WindowFunction], "--window", *v);
  if (auto v = args.Value("--fft")) {
    const auto& fft = tables[panel::TableId::FftPoints];
    // ListIndex turns the text into a table index, and the value stored there is the number of
    // points.
    points = fft.values[static_cast<std::size_t>(ListIndex(fft, "--fft", *v))];
  }
  // Has is tested rather than Value, so "--channels" with an empty value still reaches
  // ChannelMaskOption and fails there.
  const panel::ChannelMask mask = args.Has("--channels")
                                      ? ChannelMaskOption("--channels", *args.Value("--channels"))
                                      : doc.channelMask;
  const bool removeDc =
      args.Has("--dc") ? OnOff(*args.Value("--dc")) : instrument.display.removeDcInSpectrum;

  const auto settings = spectrum::SettingsForNewDocument(type, mask, points, window, removeDc);
  spectrum::SpectrumAnalysis analysis;
  // Only out of memory stops the command here; every other result goes on to the export.
  if (analysis.Compute(doc, settings) == spectrum::ComputeResult::OutOfMemory) {
    throw CliError("Out of memory.");
  }
  // A returned message means the export failed and becomes a CliError with exit 1.
  if (auto error = spectrum::ExportSpectrum(out, doc, analysis)) throw CliError(*error);
  return 0;
}

}  // namespace quillon::cli
