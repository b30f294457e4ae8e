// quillon-cli play [--seconds D] [--device system|loopback] [generator
// options]: the generator's signal on the sound output, as Run/Stop output
// plays it: a fixed signal for D seconds (until Ctrl+C without --seconds),
// a sweep for its own duration.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/cli_ui.h"
#include "cli/commands.h"
#include "cli/generator_options.h"
#include "cli/instrument_setup.h"
#include "cli/playback_session.h"
#include "cli/sound_session.h"
#include "generator/output_underflows.h"

namespace quillon::cli {

OptionGroups PlayOptions(const panel::ValueTables& tables) {
  return {
      {"Playback",
       {Option("--seconds", "D", "whole seconds of a fixed signal; a sweep plays its own duration")
            .Default("until interrupted"),
        Option("--device", "DEVICE", "the sound output")
            .Labels({"system", "loopback"})
            .Default("QUILLON_AUDIO or system")}},
      GeneratorOptions(tables),
      CommonOptions()};
}

int RunPlay(const Arguments& args) {
  if (!args.Positional().empty()) throw UsageError("play takes no file");
  std::int64_t seconds = -1;
  if (const auto text = args.Value("--seconds")) {
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seconds);
    if (ec != std::errc() || end != text->data() + text->size() || seconds < 0) {
      throw UsageError("--seconds takes a whole number of seconds");
    }
  }
  const auto device = args.Value("--device");
  if (device && device->rfind("file:", 0) == 0)
    throw UsageError("play takes --device system or loopback");

  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  ApplyGeneratorOptions(args, instrument);

  SoundSession session(device);
  CliUi ui;
  {
    PlaybackSession playback(session, ui, instrument);
    if (playback.Running()) {
      // A sweep ends by itself; a fixed signal plays for the time asked.
      const bool sweep = instrument.generator.sweepEnabled;
      // Ctrl+C ends either, as the way a fixed signal without --seconds ends.
      session.Run(sweep || seconds < 0 ? -1 : seconds * 1000);
    }
  }
  if (const std::uint64_t dry = session.Devices().Output().Underflows(); dry > 0) {
    std::fprintf(stderr, "%s\n", generator::OutputUnderflowsText(dry).c_str());
  }
  ui.ThrowIfAny();
  return 0;
}

}  // namespace quillon::cli
