/*
 * Turns the generator options into changes of the instrument's GeneratorSettings, tone list and
 * waveform library, and describes those options for help with the built-in settings as defaults.
 * ApplyGeneratorOptions runs four steps in a fixed order: list indices first, because the sample
 * rate and resolution they set bound the later checks, then plain numbers, then sweep ranges, then
 * the tone and library files. Each value is validated before its field is written; malformed text
 * throws UsageError, an out-of-range value a CliError with the generator's own message.
 */
#include "cli/generator_options.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include <unistd.h>

#include "cli/cli_error.h"
#include "cli/list_option.h"
#include "generator/generator_limits.h"
#include "generator/output_format.h"
#include "generator/sweep_limits.h"
#include "generator/tone_file.h"
#include "generator/waveform_library_file.h"
#include "panel/value_table.h"
#include "platform/regular_file.h"

namespace quillon::cli {
namespace {

using panel::TableId;

// A whole-string decimal parse: from_chars must consume every character, so "12x", an empty string
// and a value beyond int64 all throw; a leading '+' is refused, while '-' is accepted and left to
// the range checks.
std::int64_t Integer(const std::string& option, const std::string& text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw UsageError(option + " takes a whole number");
  }
  return value;
}

struct Sweep {
  std::int64_t start = 0;
  std::int64_t end = 0;
  std::optional<bool> linear;  // unchanged when not given
};

// START:END[:lin|log]
Sweep ParseSweep(const std::string& option, const std::string& text) {
  // Splits at the first two colons: "20:20000" gives start 20, end 20000 and no law, and
  // "20:20000:log" also sets linear to false. A further colon stays in the law text, so
  // "20:20000:log:x" is refused, as is an empty START or END through Integer.
  const auto first = text.find(':');
  if (first == std::string::npos) throw UsageError(option + " takes START:END[:lin|log]");
  const auto second = text.find(':', first + 1);
  Sweep sweep;
  sweep.start = Integer(option, text.substr(0, first));
  // With no second colon the length is npos, so END is everything after the first colon.
  sweep.end = Integer(
      option,
      text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
  if (second != std::string::npos) {
    const std::string law = text.substr(second + 1);
    if (law != "lin" && law != "log") throw UsageError(option + " takes START:END[:lin|log]");
    sweep.linear = law == "lin";
  }
  return sweep;
}

// A file the readers would pass over silently is an error here: the user
// named it. Checked without blocking, so a FIFO is refused, not waited on.
void RequireReadable(const std::string& path, std::string_view what) {
  // The file is opened and closed at once only to learn whether it can be read; CannotOpen gets a
  // short message, any other problem the platform's text naming the file kind.
  platform::FileProblem problem{};
  const int fd = platform::OpenRegularFile(path, problem);
  if (fd < 0) {
    throw CliError(problem == platform::FileProblem::CannotOpen
                       ? "cannot open " + path
                       : platform::FileProblemText(problem, path, what));
  }
  ::close(fd);
}

// Rate, bits and channels accept the full label or its short form through ShortListIndex; the
// waveforms accept only their full labels.
void ApplyLists(const Arguments& args, instrument::Instrument& instrument) {
  auto& g = instrument.generator;
  const auto& tables = instrument.panel.tables;
  if (auto v = args.Value("--rate")) {
    g.sampleRateIndex = ShortListIndex(tables[TableId::GeneratorSampleRate], "--rate", *v);
    // As the sampling page does when the rate changes.
    generator::ClampSweepFrequencies(g, generator::GeneratorSampleRate(g));
  }
  if (auto v = args.Value("--bits")) {
    g.resolutionIndex = ShortListIndex(tables[TableId::GeneratorResolution], "--bits", *v);
  }
  if (auto v = args.Value("--channels")) {
    g.channelsIndex = ShortListIndex(tables[TableId::GeneratorChannels], "--channels", *v);
  }
  if (auto v = args.Value("--wave-a"))
    g.waveformIndexA = ListIndex(tables[TableId::WaveformA], "--wave-a", *v);
  if (auto v = args.Value("--wave-b"))
    g.waveformIndexB = ListIndex(tables[TableId::WaveformB], "--wave-b", *v);
}

// Rate and output ceiling are read once, after ApplyLists, so --freq-a and --amp-a are checked
// against a --rate or --bits given on the same line; resolution index 0 takes outputMax8, any
// other index outputMax16.
void ApplyNumbers(const Arguments& args, instrument::Instrument& instrument) {
  auto& g = instrument.generator;
  const std::uint32_t rate = generator::GeneratorSampleRate(g);
  const float outputMax = g.resolutionIndex == 0 ? instrument.calibration.outputMax8
                                                 : instrument.calibration.outputMax16;
  // Each pair binds an option to the field it sets, so both channels share one parse, check and
  // store; the narrowing cast happens only after the range check passed.
  for (auto [option, field] :
       {std::pair{"--freq-a", &g.frequencyA}, std::pair{"--freq-b", &g.frequencyB}}) {
    if (auto v = args.Value(option)) {
      const std::int64_t hz = Integer(option, *v);
      if (!generator::FrequencyInRange(hz, rate)) throw CliError(generator::FrequencyMessage(rate));
      *field = static_cast<std::uint32_t>(hz);
    }
  }
  for (auto [option, field] :
       {std::pair{"--amp-a", &g.amplitudeA}, std::pair{"--amp-b", &g.amplitudeB}}) {
    if (auto v = args.Value(option)) {
      const std::int64_t mv = Integer(option, *v);
      if (!generator::AmplitudeInRange(mv, outputMax)) {
        throw CliError(generator::AmplitudeMessage(outputMax));
      }
      *field = static_cast<std::uint32_t>(mv);
    }
  }
  if (auto v = args.Value("--phase")) {
    const std::int64_t degrees = Integer("--phase", *v);
    if (!generator::PhaseInRange(degrees)) throw CliError(generator::kPhaseMessage);
    g.phaseDifference = static_cast<std::int32_t>(degrees);
  }
}

// Both endpoints are checked against the current rate before either is stored, so a refused range
// leaves that channel's sweep as it was; when the value names no law, the channel keeps its own.
void ApplySweep(const Arguments& args, instrument::Instrument& instrument) {
  auto& g = instrument.generator;
  const std::uint32_t rate = generator::GeneratorSampleRate(g);
  struct Channel {
    const char* option;
    std::uint32_t* start;
    std::uint32_t* end;
    bool* linear;
  };
  for (const Channel& c : {Channel{"--sweep-a", &g.sweepStartA, &g.sweepEndA, &g.sweepLinearA},
                           Channel{"--sweep-b", &g.sweepStartB, &g.sweepEndB, &g.sweepLinearB}}) {
    const auto v = args.Value(c.option);
    if (!v) continue;
    const Sweep sweep = ParseSweep(c.option, *v);
    for (std::int64_t hz : {sweep.start, sweep.end}) {
      if (!generator::SweepFrequencyInRange(hz, rate)) {
        throw CliError(generator::SweepFrequencyMessage(rate));
      }
    }
    *c.start = static_cast<std::uint32_t>(sweep.start);
    *c.end = static_cast<std::uint32_t>(sweep.end);
    if (sweep.linear) *c.linear = *sweep.linear;
    // Asking for a range is asking for a sweep, as ticking Sweep in the
    // dialog is; it keeps the duration the dialog shows.
    g.sweepEnabled = true;
  }
  // --sweep-seconds alone also turns the sweep on, keeping the start and end frequencies the
  // settings already hold.
  if (auto v = args.Value("--sweep-seconds")) {
    const std::int64_t seconds = Integer("--sweep-seconds", *v);
    if (!generator::SweepDurationInRange(seconds)) throw CliError(generator::kSweepDurationMessage);
    g.sweepDuration = static_cast<std::uint32_t>(seconds);
    g.sweepEnabled = true;
  }
}

// --wave-a is tested for presence, not value, so a waveform named on the command line wins over
// MultiTones or WFLibrary. Given both files and no --wave-a, channel A ends on WFLibrary because
// the library is applied last.
void ApplyFiles(const Arguments& args, instrument::Instrument& instrument) {
  auto& g = instrument.generator;
  const bool waveGiven = args.Has("--wave-a");
  if (auto path = args.Value("--tones")) {
    RequireReadable(*path, generator::kToneFileKind);
    if (auto error = generator::ReadToneFile(*path, instrument.tones, g)) throw CliError(*error);
    if (!waveGiven) g.waveformIndexA = generator::kMultiTones;
  }
  if (auto path = args.Value("--library")) {
    RequireReadable(*path, generator::kLibraryFileKind);
    if (auto error = generator::LoadWaveformLibrary(*path, instrument.library, g)) {
      throw CliError(*error);
    }
    if (!waveGiven) g.waveformIndexA = generator::kWFLibrary;
  }
}

}  // namespace

// Defaults come from a default-constructed GeneratorSettings, so help shows the built-in values,
// not those a --panel file would load. The sweep lambda renders START:END:law; start 20, end 20000
// and linear false would print "20:20000:log".
OptionGroup GeneratorOptions(const panel::ValueTables& t) {
  const generator::GeneratorSettings built;
  const auto number = [](std::string name, std::string placeholder, std::int64_t byDefault,
                         std::string help) {
    return Option(std::move(name), std::move(placeholder), std::move(help))
        .Default(std::to_string(byDefault));
  };
  const auto sweep = [&](std::string name, const char* channel, std::uint32_t start,
                         std::uint32_t end, bool linear) {
    return Option(std::move(name), "START:END[:lin|log]",
                  std::string("sweep channel ") + channel +
                      " from START to END Hz; turns the sweep on")
        .Default(std::to_string(start) + ":" + std::to_string(end) + ":" +
                 (linear ? "lin" : "log"));
  };
  // Rate, bits and channels list their short forms, the same texts ShortListIndex accepts; the
  // waveforms list their full labels.
  return {"Generator options",
          {ListDescription("--rate", "HZ", ShortForms(t[TableId::GeneratorSampleRate]),
                           built.sampleRateIndex, "the generator's sample rate"),
           ListDescription("--bits", "BITS", ShortForms(t[TableId::GeneratorResolution]),
                           built.resolutionIndex, "the generator's resolution"),
           ListDescription("--channels", "CH", ShortForms(t[TableId::GeneratorChannels]),
                           built.channelsIndex, "the generator's channels"),
           ListDescription("--wave-a", "NAME", t[TableId::WaveformA], built.waveformIndexA,
                           "channel A's waveform"),
           ListDescription("--wave-b", "NAME", t[TableId::WaveformB], built.waveformIndexB,
                           "channel B's waveform"),
           number("--freq-a", "HZ", built.frequencyA,
                  "channel A's frequency, 1 to half the sample rate"),
           number("--freq-b", "HZ", built.frequencyB,
                  "channel B's frequency, 1 to half the sample rate"),
           number("--amp-a", "MV", built.amplitudeA,
                  "channel A's peak amplitude in millivolts, up to the calibrated output"),
           number("--amp-b", "MV", built.amplitudeB,
                  "channel B's peak amplitude in millivolts, up to the calibrated output"),
           number("--phase", "DEG", built.phaseDifference, "channel B's phase relative to A"),
           sweep("--sweep-a", "A", built.sweepStartA, built.sweepEndA, built.sweepLinearA),
           sweep("--sweep-b", "B", built.sweepStartB, built.sweepEndB, built.sweepLinearB),
           number("--sweep-seconds", "D", built.sweepDuration,
                  "the sweep's duration in whole seconds; turns the sweep on"),
           Option("--tones", "FILE.tcf", "the multitone list; channel A plays MultiTones")
               .Files("*.tcf"),
           Option("--library", "FILE.wfl", "the waveform library; channel A plays WFLibrary")
               .Files("*.wfl")}};
}

// ApplyFiles runs last, so a tone or library file chooses channel A's waveform over the earlier
// steps unless --wave-a was given.
void ApplyGeneratorOptions(const Arguments& args, instrument::Instrument& instrument) {
  // The format first: the limits of the numbers depend on it.
  ApplyLists(args, instrument);
  ApplyNumbers(args, instrument);
  ApplySweep(args, instrument);
  ApplyFiles(args, instrument);
}

}  // namespace quillon::cli
