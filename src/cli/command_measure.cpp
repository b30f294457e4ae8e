// quillon-cli measure FILE.wav [--channel A|B|AB] [--harmonics K]
// [--band LO:HI] [--format text|json]: the fundamental's and the harmonics'
// fits of each channel and the distortion and noise figures they give.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/channel_option.h"
#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/document_loader.h"
#include "cli/instrument_setup.h"
#include "cli/measure_output.h"
#include "cli/number_option.h"
#include "measure/measure_options.h"
#include "measure/measure_record.h"
#include "units/number_text.h"

namespace quillon::cli {
namespace {

enum class Format { Text, Json };

// An absent option means text. Any value other than exactly "text" or "json", including "JSON", is
// refused.
Format FormatOption(const Arguments& args) {
  const auto v = args.Value("--format");
  if (!v || *v == "text") return Format::Text;
  if (*v == "json") return Format::Json;
  throw UsageError("--format takes text or json");
}

// LO:HI in hertz, 0 ≤ LO < HI ≤ half the record's sampling frequency.
std::optional<measure::Band> BandOption(const Arguments& args, double sampleRate) {
  const auto v = args.Value("--band");
  if (!v) return std::nullopt;
  // The limit in the message is the loaded record's own Nyquist frequency, so the band can only be
  // checked after loading.
  const std::string takes =
      "LO:HI in hertz, 0 <= LO < HI <= " + units::NumberText(sampleRate / 2) + " for this record";
  // Splits at the first colon. For example, "20:30000" on a 44 100 Hz record parses, then fails
  // the range check because 30000 > 22050.
  const auto colon = v->find(':');
  if (colon == std::string::npos) throw UsageError("--band takes " + takes);
  const measure::Band band{FiniteNumberOption("--band", v->substr(0, colon), takes),
                           FiniteNumberOption("--band", v->substr(colon + 1), takes)};
  // The condition is written negated so that any comparison that is false, including one against
  // NaN, is refused.
  if (!(band.lowHz >= 0 && band.lowHz < band.highHz && band.highHz <= sampleRate / 2)) {
    throw UsageError("--band takes " + takes);
  }
  return band;
}

// Channel A always comes before B, and the list is empty when the mask holds neither.
std::vector<measure::MeasuredChannel> Channels(panel::ChannelMask mask) {
  std::vector<measure::MeasuredChannel> channels;
  if (panel::HasA(mask)) channels.push_back(measure::MeasuredChannel::A);
  if (panel::HasB(mask)) channels.push_back(measure::MeasuredChannel::B);
  return channels;
}

std::string Failure(measure::MeasureStatus status, measure::MeasuredChannel channel) {
  const std::string name = channel == measure::MeasuredChannel::A ? "A" : "B";
  switch (status) {
    case measure::MeasureStatus::NoChannel: return "The record holds no channel " + name + ".";
    case measure::MeasureStatus::TooShort:
      return "Channel " + name + " is too short to measure: it needs " +
             std::to_string(measure::kMinSamples) + " samples and two periods of its tone.";
    case measure::MeasureStatus::NoSignal: return "Channel " + name + " holds no tone to measure.";
    case measure::MeasureStatus::BadOptions:
    // These two are not expected here and fall through to the generic message below.
    case measure::MeasureStatus::Ok: break;
  }
  // The options were checked before: this is no user's doing.
  return "Channel " + name + " could not be measured with these options.";
}

}  // namespace

OptionGroups MeasureOptions(const panel::ValueTables&) {
  // A default-constructed options object supplies the harmonics count shown as the help default.
  const measure::MeasureOptions built;
  return {{"Measurement options",
           {Option("--channel", "CH", "the channels measured")
                .Labels({"A", "B", "AB"})
                .Default("the channels the record holds"),
            Option("--harmonics", "K",
                   "fit harmonics 2 to K, " + std::to_string(measure::kMinHarmonics) + " to " +
                       std::to_string(measure::kMaxHarmonics))
                .Default(std::to_string(built.harmonics)),
            Option("--band", "LO:HI",
                   "the band in hertz the residual (all but the fundamental) is read in")
                .Default("the whole spectrum"),
            Option("--format", "FORMAT", "key=value lines or one JSON object")
                .Labels({"text", "json"})
                .Default("text")}},
          CommonOptions()};
}

int RunMeasure(const Arguments& args) {
  if (args.Positional().size() != 1) throw UsageError("measure takes one WAV file");
  // The format and, below, the harmonics and channel choice are checked before the file is loaded,
  // so bad options fail without reading it.
  const Format format = FormatOption(args);
  measure::MeasureOptions options;
  if (const auto v = args.Value("--harmonics")) {
    options.harmonics = static_cast<int>(
        WholeNumberOption("--harmonics", *v, measure::kMinHarmonics, measure::kMaxHarmonics));
  }
  const auto channelChoice = args.Value("--channel");
  const auto chosen =
      channelChoice ? std::optional(ChannelMaskOption("--channel", *channelChoice)) : std::nullopt;

  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  const std::string& path = args.Positional()[0];
  const LoadedDocument loaded(path, instrument);
  const document::CLumetraDoc& doc = loaded.Doc();
  options.band = BandOption(args, doc.waveHeader.format.samplesPerSec);

  // An explicit --channel replaces the record's mask; a channel asked for but absent is left to
  // MeasureChannel to report through its status.
  const auto channels = Channels(chosen.value_or(doc.channelMask));
  if (channels.empty()) throw CliError("The record holds neither channel A nor channel B.");
  std::vector<MeasuredFigures> measured;
  for (const measure::MeasuredChannel channel : channels) {
    const measure::ChannelMeasurement m = measure::MeasureChannel(doc, channel, options);
    // The first channel that cannot be measured ends the command before anything is printed, since
    // output is built only after every channel succeeds.
    if (m.status != measure::MeasureStatus::Ok) throw CliError(Failure(m.status, channel));
    measured.push_back({channel, m.figures});
  }
  // All figures are gathered first and then printed with a single fputs, so standard output gets
  // either the whole result or nothing.
  const std::string out =
      format == Format::Json ? MeasureJson(path, measured) : MeasureText(measured);
  std::fputs(out.c_str(), stdout);
  return 0;
}

}  // namespace quillon::cli
