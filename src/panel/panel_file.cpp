/*
 * Builds, checks and reads back the panel setting file, a fixed record of 16- and 32-bit
 * little-endian fields after an 8-byte magic, then a length-prefixed name. The table kFields
 * drives every pass: RecordOf turns the panel and generator settings into one raw 32-bit word per
 * field, Serialize writes the words in kFields order, and Parse reads them back in the same order,
 * checks them with InRange, and only then does Apply copy them into the settings. DescribePanel
 * reuses RecordOf, so its text shows the same bits the file would hold. TakePanelFromFrame is
 * separate: it fills the panel's current fields from the toolbars and the frame before a write.
 */
#include "panel/panel_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>

#include "panel/control_ids.h"
#include "panel/number_format.h"
#include "panel/sampling_parameters.h"
#include "platform/atomic_file.h"
#include "platform/little_endian.h"

namespace quillon::panel {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'K', 'e', 's', 't', 'r', 'e', 'l', 0};
// The name length is stored in 16 bits, so 65535 is the longest name that fits; RecordOf truncates
// to it and ReadPanelFileHead reads no further than the fixed part plus this.
constexpr std::size_t kMaxNameLength = 0xFFFF;

// How a field's stored bits are read and printed.
enum class Kind {
  Index,   // position in the table named by the field (unsigned)
  Number,  // unsigned number
  Signed,  // two's complement number
  Flag,    // 1 set, anything else clear; written 0 or 1
};

// One entry per stored field; its size sets how many bytes Serialize writes and Parse reads, and
// its kind sets how Meaning turns the bits into a number.
struct Field {
  const char* key;
  std::size_t size;  // 2 or 4 bytes
  Kind kind;
  TableId table;        // Index: the table its labels come from
  // When true, RecordOf takes the value from the table's current field and Apply puts it back
  // there; when false, both handle the field by name.
  bool isTableCurrent;  // the value is this table's current field
};

// In the order of the file, from offset 8 to the name length.
enum F : std::size_t {
  kScopeXRange,
  kScopeXMultiplier,
  kScopeARange,
  kScopeAMultiplier,
  kScopeType,
  kScopeBRange,
  kScopeBMultiplier,
  kSpectrumFrequencyRange,
  kCorrelationXRange,
  kSpectrumXMultiplier,
  kSpectrumAVolts,
  kSpectrumANormalized,
  kPhaseARange,
  kCorrelationARange,
  kSpectrumAMultiplier,
  kSpectrumBVolts,
  kSpectrumBNormalized,
  kPhaseBRange,
  kCorrelationBRange,
  kSpectrumBMultiplier,
  kFftPoints,
  kWindowFunction,
  kSpectrumType,
  kSpectrumLogX,
  kSpectrumDbY,
  kSpectrumNormalized,
  kTriggerMode,
  kTriggerSource,
  kTriggerEdge,
  kTriggerLevel,
  kTriggerDelay,
  kRecordLength,
  kSamplingFrequency,
  kSamplingChannels,
  kSamplingResolution,
  kScopeShown,
  kSpectrumShown,
  kReservedShown,
  kGeneratorOpen,
  kGenSampleRate,
  kGenResolution,
  kGenChannels,
  kGenWaveformA,
  kGenWaveformB,
  kGenFrequencyA,
  kGenFrequencyB,
  kGenAmplitudeA,
  kGenAmplitudeB,
  kGenPhaseDifference,
  kSweepEnabled,
  kDisplayInOscilloscope,
  kSweepStartA,
  kSweepEndA,
  kSweepStartB,
  kSweepEndB,
  kSweepDuration,
  kSweepLinearA,
  kSweepLinearB,
  kFieldCount
};

constexpr Field TableIndex(const char* key, TableId table) {
  return {key, 2, Kind::Index, table, true};
}
// Index fields whose value lives in GeneratorSettings: InRange still checks them against their
// table, but RecordOf and Apply handle them explicitly rather than through isTableCurrent.
constexpr Field GeneratorIndex(const char* key, TableId table) {
  return {key, 2, Kind::Index, table, false};
}
constexpr Field Value(const char* key, std::size_t size, Kind kind) {
  return {key, size, kind, TableId::ScopeXRange, false};
}

constexpr std::array<Field, kFieldCount> kFields = {{
    TableIndex("scope_x_range", TableId::ScopeXRange),
    TableIndex("scope_x_multiplier", TableId::ScopeXMultiplier),
    TableIndex("scope_a_range", TableId::ScopeARange),
    TableIndex("scope_a_multiplier", TableId::ScopeAMultiplier),
    TableIndex("scope_type", TableId::ScopeTypeTable),
    TableIndex("scope_b_range", TableId::ScopeBRange),
    TableIndex("scope_b_multiplier", TableId::ScopeBMultiplier),
    TableIndex("spectrum_frequency_range", TableId::SpectrumFrequencyRange),
    TableIndex("correlation_x_range", TableId::CorrelationXRange),
    TableIndex("spectrum_x_multiplier", TableId::SpectrumXMultiplier),
    TableIndex("spectrum_a_volts", TableId::SpectrumAVolts),
    TableIndex("spectrum_a_normalized", TableId::SpectrumANormalized),
    TableIndex("phase_a_range", TableId::PhaseARange),
    TableIndex("correlation_a_range", TableId::CorrelationARange),
    TableIndex("spectrum_a_multiplier", TableId::SpectrumAMultiplier),
    TableIndex("spectrum_b_volts", TableId::SpectrumBVolts),
    TableIndex("spectrum_b_normalized", TableId::SpectrumBNormalized),
    TableIndex("phase_b_range", TableId::PhaseBRange),
    TableIndex("correlation_b_range", TableId::CorrelationBRange),
    TableIndex("spectrum_b_multiplier", TableId::SpectrumBMultiplier),
    TableIndex("fft_points", TableId::FftPoints),
    TableIndex("window_function", TableId::WindowFunction),
    TableIndex("spectrum_type", TableId::SpectrumTypeTable),
    Value("spectrum_log_x", 2, Kind::Number),
    Value("spectrum_db_y", 2, Kind::Number),
    Value("spectrum_normalized", 2, Kind::Flag),
    TableIndex("trigger_mode", TableId::TriggerMode),
    TableIndex("trigger_source", TableId::TriggerSource),
    TableIndex("trigger_edge", TableId::TriggerEdge),
    {"trigger_level", 2, Kind::Signed, TableId::TriggerLevel, true},
    {"trigger_delay", 2, Kind::Signed, TableId::TriggerDelay, true},
    {"record_length", 4, Kind::Number, TableId::RecordLength, true},
    TableIndex("sampling_frequency", TableId::SamplingFrequency),
    TableIndex("sampling_channels", TableId::SamplingChannels),
    TableIndex("sampling_resolution", TableId::SamplingResolution),
    Value("scope_shown", 2, Kind::Flag),
    Value("spectrum_shown", 2, Kind::Flag),
    Value("reserved_shown", 2, Kind::Flag),
    Value("generator_open", 2, Kind::Flag),
    GeneratorIndex("generator_sample_rate", TableId::GeneratorSampleRate),
    GeneratorIndex("generator_resolution", TableId::GeneratorResolution),
    GeneratorIndex("generator_channels", TableId::GeneratorChannels),
    GeneratorIndex("generator_waveform_a", TableId::WaveformA),
    GeneratorIndex("generator_waveform_b", TableId::WaveformB),
    Value("generator_frequency_a", 4, Kind::Number),
    Value("generator_frequency_b", 4, Kind::Number),
    Value("generator_amplitude_a", 4, Kind::Number),
    Value("generator_amplitude_b", 4, Kind::Number),
    Value("generator_phase_difference", 4, Kind::Signed),
    Value("sweep_enabled", 2, Kind::Flag),
    Value("display_in_oscilloscope", 2, Kind::Flag),
    Value("sweep_start_a", 4, Kind::Number),
    Value("sweep_end_a", 4, Kind::Number),
    Value("sweep_start_b", 4, Kind::Number),
    Value("sweep_end_b", 4, Kind::Number),
    Value("sweep_duration", 4, Kind::Number),
    Value("sweep_linear_a", 2, Kind::Flag),
    Value("sweep_linear_b", 2, Kind::Flag),
}};

// 47 two-byte fields and 11 four-byte fields give 94 + 44 = 138 bytes; with the 8-byte magic and
// the 2-byte name length that makes 148.
constexpr std::size_t FieldsSize() {
  std::size_t size = kMagic.size();
  for (const Field& f : kFields) size += f.size;
  return size + 2;  // the name length
}
static_assert(FieldsSize() == kPanelFixedSize, "the fixed part of a panel file is 148 bytes");

// The file's content as stored bits, one entry per field, plus the name.
struct PanelRecord {
  std::array<std::uint32_t, kFieldCount> raw{};
  std::string name;
};

// The stored bits as the number they mean.
std::int64_t Meaning(const Field& f, std::uint32_t raw) {
  if (f.kind == Kind::Signed) {
    return f.size == 2 ? static_cast<std::int16_t>(raw) : static_cast<std::int32_t>(raw);
  }
  return raw;
}

// Keeps the low bits of the two's complement form, so -1 at size 2 gives 0xFFFF and -90 at size 4
// gives 0xFFFFFFA6; Meaning reverses this for Signed fields.
std::uint32_t Bits(std::int64_t value, std::size_t size) {
  const auto bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
  return size == 2 ? (bits & 0xFFFF) : bits;
}

std::uint32_t FlagBits(bool set) { return set ? 1 : 0; }

PanelRecord RecordOf(const PanelSettings& panel, const generator::GeneratorSettings& g) {
  PanelRecord r;
  // Every table-backed field first, including trigger level, trigger delay and record length; the
  // remaining fields are filled one by one below.
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (kFields[i].isTableCurrent)
      r.raw[i] = Bits(panel.tables[kFields[i].table].current, kFields[i].size);
  }
  r.raw[kSpectrumLogX] = Bits(panel.spectrumLogX, 2);
  r.raw[kSpectrumDbY] = Bits(panel.spectrumDbY, 2);
  r.raw[kSpectrumNormalized] = FlagBits(panel.spectrumNormalized != 0);
  r.raw[kScopeShown] = FlagBits(panel.scopeShown != 0);
  r.raw[kSpectrumShown] = FlagBits(panel.spectrumShown != 0);
  // Always written as 0, whatever panel.reservedShown holds.
  r.raw[kReservedShown] = 0;
  r.raw[kGeneratorOpen] = FlagBits(panel.generatorOpen != 0);
  r.raw[kGenSampleRate] = Bits(g.sampleRateIndex, 2);
  r.raw[kGenResolution] = Bits(g.resolutionIndex, 2);
  r.raw[kGenChannels] = Bits(g.channelsIndex, 2);
  r.raw[kGenWaveformA] = Bits(g.waveformIndexA, 2);
  r.raw[kGenWaveformB] = Bits(g.waveformIndexB, 2);
  r.raw[kGenFrequencyA] = g.frequencyA;
  r.raw[kGenFrequencyB] = g.frequencyB;
  r.raw[kGenAmplitudeA] = g.amplitudeA;
  r.raw[kGenAmplitudeB] = g.amplitudeB;
  r.raw[kGenPhaseDifference] = Bits(g.phaseDifference, 4);
  r.raw[kSweepEnabled] = FlagBits(g.sweepEnabled);
  r.raw[kDisplayInOscilloscope] = FlagBits(g.displayInOscilloscope);
  r.raw[kSweepStartA] = g.sweepStartA;
  r.raw[kSweepEndA] = g.sweepEndA;
  r.raw[kSweepStartB] = g.sweepStartB;
  r.raw[kSweepEndB] = g.sweepEndB;
  r.raw[kSweepDuration] = g.sweepDuration;
  r.raw[kSweepLinearA] = FlagBits(g.sweepLinearA);
  r.raw[kSweepLinearB] = FlagBits(g.sweepLinearB);
  // Multitone lists travel in "default.tcf", written by the frame; only a
  // library waveform names its file here.
  if (g.waveformIndexA == generator::kWFLibrary) {
    // substr keeps the length within the 16-bit length field that Serialize writes.
    r.name = g.sourceFileName.substr(0, kMaxNameLength);
  }
  return r;
}

std::vector<std::uint8_t> Serialize(const PanelRecord& r) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  // The buffer starts with the magic; reserving the fixed part plus the name avoids growth while
  // the fields are appended.
  out.reserve(kPanelFixedSize + r.name.size());
  auto put = [&out](std::uint32_t bits, std::size_t size) {
    if (size == 2) {
      platform::le::Append16(out, static_cast<std::uint16_t>(bits));
    } else {
      platform::le::Append32(out, bits);
    }
  };
  // Each raw word goes out at its field's width; a 2-byte field keeps only its low 16 bits.
  for (std::size_t i = 0; i < kFieldCount; ++i) put(r.raw[i], kFields[i].size);
  put(static_cast<std::uint32_t>(r.name.size()), 2);
  for (char c : r.name) out.push_back(static_cast<std::uint8_t>(c));
  return out;
}

// Every field within what its control accepts, so that a damaged file is
// refused before it can ask for, say, a record of four thousand million
// points. Flags take any value (only 1 sets them), and the amplitudes any
// number: their bound is the output calibration, which the file does not
// carry.
bool InRange(const PanelRecord& r) {
  // Built once and reused; only the sizes and values of the built-in tables are consulted, not the
  // panel's own tables.
  static const ValueTables tables = BuildValueTables();
  const auto value = [&r](F f) { return Meaning(kFields[f], r.raw[f]); };
  const auto within = [&](F f, std::int64_t low, std::int64_t high) {
    return value(f) >= low && value(f) <= high;
  };
  // Index fields are unsigned, so only the upper bound needs checking; this loop must run before
  // the two lookups below, which index the sampling and generator rate tables with the stored
  // indices.
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const Field& f = kFields[i];
    if (f.kind == Kind::Index &&
        value(static_cast<F>(i)) >= static_cast<std::int64_t>(tables[f.table].values.size())) {
      return false;
    }
  }
  const std::int64_t samplingRate =
      tables[TableId::SamplingFrequency].values[r.raw[kSamplingFrequency]];
  // Generator frequencies and sweep ends are bounded by half the generator rate; a stored rate of
  // 48000, for instance, would allow 1 to 24000.
  const std::int64_t halfRate =
      tables[TableId::GeneratorSampleRate].values[r.raw[kGenSampleRate]] / 2;
  return within(kSpectrumLogX, 0, 1) && within(kSpectrumDbY, 0, 1) &&
         within(kTriggerLevel, -100, 100) && within(kTriggerDelay, -100, 100) &&
         within(kRecordLength, 0, static_cast<std::int64_t>(kMaxRecordSeconds) * samplingRate) &&
         within(kGenFrequencyA, 1, halfRate) && within(kGenFrequencyB, 1, halfRate) &&
         within(kGenPhaseDifference, -180, 180) && within(kSweepStartA, 1, halfRate) &&
         within(kSweepEndA, 1, halfRate) && within(kSweepStartB, 1, halfRate) &&
         within(kSweepEndB, 1, halfRate) && within(kSweepDuration, 0, INT32_MAX);
}

std::optional<PanelRecord> Parse(std::span<const std::uint8_t> bytes) {
  // With at least the fixed 148 bytes present, every read by get up to and including the name
  // length stays inside the buffer.
  if (bytes.size() < kPanelFixedSize) return std::nullopt;
  if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::nullopt;
  std::size_t at = kMagic.size();
  auto get = [&bytes, &at](std::size_t size) {
    const std::uint8_t* p = bytes.data() + at;
    at += size;
    return size == 2 ? std::uint32_t{platform::le::Load16(p)} : platform::le::Load32(p);
  };
  PanelRecord r;
  for (std::size_t i = 0; i < kFieldCount; ++i) r.raw[i] = get(kFields[i].size);
  // The range check comes before the name length is read, so a file with bad fields is refused
  // whatever its name holds.
  if (!InRange(r)) return std::nullopt;
  const std::size_t nameLength = get(2);
  // at is 148 here and bytes.size() is at least that, so the subtraction cannot wrap; a name
  // running past the end refuses the whole file.
  if (nameLength > bytes.size() - at) return std::nullopt;
  // Each byte becomes one char, whatever its sign.
  r.name.assign(reinterpret_cast<const char*>(bytes.data() + at), nameLength);
  return r;
}

void Apply(const PanelRecord& r, PanelSettings& panel, generator::GeneratorSettings& g) {
  // Values go to int32 through Meaning, so Signed fields arrive negative where stored so and
  // unsigned fields arrive as their stored number.
  auto value = [&r](F f) { return static_cast<std::int32_t>(Meaning(kFields[f], r.raw[f])); };
  // Only a stored 1 sets a flag; 0, 2 or any other number clears it.
  auto flag = [&r](F f) { return r.raw[f] == 1; };
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    if (kFields[i].isTableCurrent)
      panel.tables[kFields[i].table].current = value(static_cast<F>(i));
  }
  panel.spectrumLogX = value(kSpectrumLogX);
  panel.spectrumDbY = value(kSpectrumDbY);
  panel.spectrumNormalized = flag(kSpectrumNormalized);
  panel.scopeShown = flag(kScopeShown);
  panel.spectrumShown = flag(kSpectrumShown);
  panel.reservedShown = flag(kReservedShown);
  panel.generatorOpen = flag(kGeneratorOpen);

  // The generator fields go into the settings and the generator tables alike.
  ValueTables& t = panel.tables;
  // Each generator index goes both into the generator settings and into the matching generator
  // table's current field, so the two agree after a read.
  t[TableId::GeneratorSampleRate].current = g.sampleRateIndex = value(kGenSampleRate);
  t[TableId::GeneratorResolution].current = g.resolutionIndex = value(kGenResolution);
  t[TableId::GeneratorChannels].current = g.channelsIndex = value(kGenChannels);
  t[TableId::WaveformA].current = g.waveformIndexA = value(kGenWaveformA);
  t[TableId::WaveformB].current = g.waveformIndexB = value(kGenWaveformB);
  g.frequencyA = r.raw[kGenFrequencyA];
  g.frequencyB = r.raw[kGenFrequencyB];
  g.amplitudeA = r.raw[kGenAmplitudeA];
  g.amplitudeB = r.raw[kGenAmplitudeB];
  g.phaseDifference = value(kGenPhaseDifference);
  // The frequency, amplitude and phase tables get the stored numbers as their current field, not
  // an index into their entries.
  t[TableId::FrequencyA].current = value(kGenFrequencyA);
  t[TableId::FrequencyB].current = value(kGenFrequencyB);
  t[TableId::AmplitudeA].current = value(kGenAmplitudeA);
  t[TableId::AmplitudeB].current = value(kGenAmplitudeB);
  t[TableId::PhaseDifference].current = g.phaseDifference;
  g.sweepEnabled = flag(kSweepEnabled);
  g.displayInOscilloscope = flag(kDisplayInOscilloscope);
  g.sweepStartA = r.raw[kSweepStartA];
  g.sweepEndA = r.raw[kSweepEndA];
  g.sweepStartB = r.raw[kSweepStartB];
  g.sweepEndB = r.raw[kSweepEndB];
  g.sweepDuration = r.raw[kSweepDuration];
  g.sweepLinearA = flag(kSweepLinearA);
  g.sweepLinearB = flag(kSweepLinearB);
  g.sourceFileName = r.name;
}

// Strips only spaces from both ends, e.g. "  10ms " gives "10ms"; a text of spaces only, or an
// empty one, gives an empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Saturates instead of wrapping, so a record length typed past the int32 range is stored as
// INT32_MAX or INT32_MIN.
std::int32_t ClampToInt32(long value) {
  return static_cast<std::int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::vector<std::uint8_t> EncodePanelSettings(const PanelSettings& panel,
                                              const generator::GeneratorSettings& generator) {
  // The record is built fresh from the current settings on every call, so nothing is cached
  // between writes.
  return Serialize(RecordOf(panel, generator));
}

PanelReadResult DecodePanelSettings(std::span<const std::uint8_t> bytes, PanelSettings& panel,
                                    generator::GeneratorSettings& generator) {
  // Every check comes before the first change: a refused file changes nothing.
  const std::optional<PanelRecord> record = Parse(bytes);
  // Every refusal from Parse, whether a short file, a wrong magic, a field out of range or a name
  // too long, yields the same message.
  if (!record) return {kWrongPanelFormatMessage};
  Apply(*record, panel, generator);
  return {};
}

std::optional<std::string> WritePanelSettings(const std::string& path, const PanelSettings& panel,
                                              const generator::GeneratorSettings& generator) {
  const std::vector<std::uint8_t> bytes = EncodePanelSettings(panel, generator);
  // The bytes are passed as a char view of the same buffer, with no copy, because the atomic
  // writer takes chars.
  const std::span<const char> chars(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!platform::WriteFileAtomically(path, chars)) return std::string(kPanelCreateFailedMessage);
  return std::nullopt;
}

platform::FileContent ReadPanelFileHead(const std::string& path) {
  // Anything after the fixed part and the longest name is ignored anyway.
  return platform::ReadRegularFile(path, kPanelFixedSize + kMaxNameLength,
                                   platform::PastTheBound::Ignore);
}

std::optional<std::string> ReadPanelSettings(const std::string& path, PanelSettings& panel,
                                             generator::GeneratorSettings& generator) {
  const platform::FileContent head = ReadPanelFileHead(path);
  // A missing or unopenable file is no error: the settings stay as they are and nothing is
  // reported.
  if (head.problem == platform::FileProblem::CannotOpen) return std::nullopt;
  if (head.problem) return platform::FileProblemText(*head.problem, path, kPanelFileKind);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(head.bytes.data());
  // The file content is viewed as bytes in place; the decode result's error, if any, is the
  // function's result.
  return DecodePanelSettings({bytes, head.bytes.size()}, panel, generator).error;
}

void TakePanelFromFrame(const ParameterToolbars& toolbars, const FrameView& view,
                        PanelSettings& panel) {
  ValueTables& t = panel.tables;
  // A list with no selection (negative index) leaves its table's current field unchanged.
  auto takeList = [&](int controlId, TableId table) {
    const int selection = toolbars.Control(controlId).selection;
    if (selection >= 0) t[table].current = selection;
  };

  // Every list bound to one table feeds it; the type-dependent spectrum lists
  // and the spectrum type follow below.
  for (int bar = 0; bar < kToolbarCount; ++bar) {
    for (const ControlModel& c : toolbars.Toolbar(static_cast<ToolbarId>(bar)).controls) {
      if (c.kind != ControlKind::List) continue;
      switch (c.id) {
        case ids::kSpectrumXRange:
        case ids::kSpectrumARange:
        case ids::kSpectrumBRange:
        // These lists are skipped here because their table depends on the spectrum type; they are
        // handled after the loop.
        case ids::kSpectrumType: continue;
        default:
          // Lists that TableOf maps to no table are left out.
          if (const auto table = toolbars.TableOf(c.id, panel)) takeList(c.id, *table);
      }
    }
  }

  // The X range list holds the table of the type it was filled for.
  takeList(ids::kSpectrumXRange, SpectrumXRangeTable(view.spectrumType));
  // While the spectrum analyzer is hidden, its A and B ranges, its type and its axis flags keep
  // the values the panel already holds.
  if (view.spectrumShown) {
    takeList(ids::kSpectrumARange, SpectrumARangeTable(view.spectrumType, view.spectrumNormalized));
    takeList(ids::kSpectrumBRange, SpectrumBRangeTable(view.spectrumType, view.spectrumNormalized));
    t[TableId::SpectrumTypeTable].current = static_cast<int>(view.spectrumType);
    panel.spectrumLogX = view.spectrumLogX ? 1 : 0;
    panel.spectrumDbY = view.spectrumDbY ? 1 : 0;
    panel.spectrumNormalized = view.spectrumNormalized ? 1 : 0;
  }

  // Trigger level and delay come from the spin buttons' positions, not from the edit boxes' text.
  t[TableId::TriggerLevel].current = toolbars.Control(ids::kTriggerLevelSpin).upDownPos;
  t[TableId::TriggerDelay].current = toolbars.Control(ids::kTriggerDelaySpin).upDownPos;
  // Only the integer at the start of the record length box counts, clamped to the int32 range.
  t[TableId::RecordLength].current =
      ClampToInt32(LeadingInteger(toolbars.Control(ids::kRecordLength).text));

  panel.scopeShown = view.scopeShown ? 1 : 0;
  panel.spectrumShown = view.spectrumShown ? 1 : 0;
  // The third instrument flag is always set to 0, matching what RecordOf writes.
  panel.reservedShown = 0;
  panel.generatorOpen = view.generatorOpen ? 1 : 0;
}

std::vector<std::pair<std::string, std::string>> DescribePanel(
    const PanelSettings& panel, const generator::GeneratorSettings& generator) {
  const PanelRecord r = RecordOf(panel, generator);
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(kFieldCount + 1);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const Field& f = kFields[i];
    // Meaning gives the same number Apply would read back, so signed fields appear with their
    // sign.
    const std::int64_t number = Meaning(f, r.raw[i]);
    std::string text = std::to_string(number);
    if (f.kind == Kind::Index) {
      const ValueTable& table = panel.tables[f.table];
      // An index at or past the table's count falls back to the plain number set above; labels
      // come from the panel's tables, not the built-in ones.
      if (number < table.Count()) text = Trimmed(table.labels[static_cast<std::size_t>(number)]);
    }
    out.emplace_back(f.key, std::move(text));
  }
  // The name appears last, after every field in layout order, under its own key.
  out.emplace_back("library_file", r.name);
  return out;
}

}  // namespace quillon::panel
