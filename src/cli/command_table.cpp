/*
 * Keeps the fixed table of subcommands and the lookups over it. Each entry holds a name, a usage
 * line, a summary, a run function and an option builder, and some add a trailing pair of strings.
 * FindCommand finds an entry by its exact name. OptionsOf builds that entry's option groups on
 * each call from freshly built value tables.
 */
#include "cli/command_table.h"

#include <array>

#include "cli/commands.h"

namespace quillon::cli {
namespace {

// The array's size must be raised with each entry added. Commands() returns the entries in this
// order.
constexpr std::array<Command, 10> kCommands{{
    {"info",
     "info FILE.wav",
     "print a WAV document's description and statistics",
     RunInfo,
     InfoOptions,
     {"", "*.wav"}},
    {"export",
     "export FILE.wav -o OUT.txt",
     "write the oscilloscope text export of a record",
     RunExport,
     ExportOptions,
     {"", "*.wav"}},
    {"analyze",
     "analyze FILE.wav -o OUT.txt [--type AMS|PHS|ACR|CCR] [--fft N] [--window W] [--dc on|off] "
     "[--channels A|B|AB]",
     "compute the spectrum analyzer's result and write its text export",
     RunAnalyze,
     AnalyzeOptions,
     {"", "*.wav"}},
    {"measure",
     "measure FILE.wav [--channel A|B|AB] [--harmonics K] [--band LO:HI] [--format text|json]",
     "fit each channel's tone and harmonics and print its distortion and noise figures",
     RunMeasure,
     MeasureOptions,
     {"", "*.wav"}},
    {"generate", "generate -o OUT.wav|OUT.txt [--seconds D] [--text] [generator options]",
     "write the signal generator's signal to a WAV or text file", RunGenerate, GenerateOptions},
    {"play", "play [--seconds D] [--device system|loopback] [generator options]",
     "play the signal generator's signal through the sound output", RunPlay, PlayOptions},
    {"capture",
     "capture -o OUT.wav [--device system|loopback|file:IN.wav] [sampling and trigger options] "
     "[--records K] [--timeout S] [generator options]",
     "acquire records as Run/Stop monitoring does and save one as a WAV document", RunCapture,
     CaptureOptions},
    {"render",
     "render FILE.wav [--scope OUT.png] [--spectrum OUT.png] [--size WxH] [view options]",
     "draw the oscilloscope and spectrum analyzer panes into PNG files",
     RunRender,
     RenderOptions,
     {"", "*.wav"}},
    {"devices", "devices",
     "list the sound devices: input=|output=NAME;channels=N;rates=R1,R2,...;default=0|1",
     RunDevices, DevicesOptions},
    {"panel",
     "panel defaults -o FILE.psf | panel show FILE.psf",
     "write the built-in default panel, or print a panel setting file",
     RunPanel,
     PanelOptions,
     {"defaults show", "*.psf"}},
}};

}  // namespace

// The span views a static array, so it stays valid for the life of the program.
std::span<const Command> Commands() { return kCommands; }

// A command with no option builder has no groups. Otherwise the value tables are rebuilt on every
// call rather than kept.
OptionGroups OptionsOf(const Command& command) {
  if (command.options == nullptr) return {};
  return command.options(panel::BuildValueTables());
}

// A linear, case-sensitive, exact match. With duplicate names the first wins, and an unknown name
// gives nullptr.
const Command* FindCommand(std::string_view name) {
  for (const auto& c : kCommands) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

}  // namespace quillon::cli
