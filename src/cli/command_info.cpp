// quillon-cli info FILE.wav: the record's description as key=value lines.
#include <cstdio>
#include <string>

#include "cli/cli_error.h"
#include "cli/commands.h"
#include "cli/document_loader.h"
#include "cli/instrument_setup.h"
#include "cli/key_value.h"
#include "document/decimal_scale.h"

namespace quillon::cli {
namespace {

// Enough digits that a float reads back to the same value.
void PrintValue(const char* key, double value) { std::printf("%s=%.9g\n", key, value); }

// Decodes the channel's full scale from its fullScaleMax and exponentCode through DecimalValue.
double FullScaleVolts(const document::ChannelScale& channel) {
  return document::DecimalValue(channel.fullScaleMax, channel.exponentCode);
}

}  // namespace

OptionGroups InfoOptions(const panel::ValueTables&) { return {CommonOptions()}; }

// Prints keys in a fixed order, and both channels' scales and statistics whatever the record's
// channel mask holds.
int RunInfo(const Arguments& args) {
  if (args.Positional().size() != 1) throw UsageError("info takes one WAV file");
  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  const LoadedDocument loaded(args.Positional()[0], instrument);
  const document::CLumetraDoc& doc = loaded.Doc();
  const auto& s = doc.statistics;

  std::printf("sampling_frequency=%u\n", doc.waveHeader.format.samplesPerSec);
  // The resolution is taken from channel A alone.
  std::printf("resolution=%u\n", static_cast<unsigned>(doc.channelA.bits));
  // The narrow fields are widened to unsigned so they match printf's %u.
  std::printf("channel_mask=%u\n", static_cast<unsigned>(doc.channelMask));
  std::printf("sample_count=%u\n", doc.sampleCount);
  std::printf("interval_mantissa=%u\n", static_cast<unsigned>(doc.intervalMantissa));
  std::printf("interval_code=%u\n", static_cast<unsigned>(doc.intervalCode));
  PrintValue("full_scale_a", FullScaleVolts(doc.channelA));
  PrintValue("full_scale_b", FullScaleVolts(doc.channelB));
  PrintKeyValue("notes", doc.notes);
  PrintValue("max_a", s.maxA);
  PrintValue("min_a", s.minA);
  PrintValue("mean_a", s.meanA);
  PrintValue("rms_a", s.rmsA);
  PrintValue("max_b", s.maxB);
  PrintValue("min_b", s.minB);
  PrintValue("mean_b", s.meanB);
  PrintValue("rms_b", s.rmsB);
  return 0;
}

}  // namespace quillon::cli
