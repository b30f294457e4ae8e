/*
 * Tests the panel setting file. EncodePanelSettings lays a PanelSettings and a GeneratorSettings
 * out as 148 fixed little-endian bytes, optionally followed by a library file name.
 * DecodePanelSettings checks every field and fills both settings only when the whole file passes;
 * ReadPanelSettings and WritePanelSettings add the file on disk. A hand-written byte image of the
 * default panel pins the layout. Changed moves every field off its default, and State prints
 * everything a read may change, so round trips, offsets and "refused means unchanged" can all be
 * compared as text. Later groups cover TakePanelFromFrame, which copies toolbar controls and view
 * flags back into the panel, and DescribePanel, which lists the panel as name–value pairs in
 * layout order.
 */
#include "panel/panel_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "panel/control_ids.h"

namespace quillon::panel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using generator::GeneratorSettings;

// A default panel, written by hand from the file layout, field by field.
// clang-format off
const Bytes kGoldenDefault = {
    'K', 'e', 's', 't', 'r', 'e', 'l', 0,  //   0 magic
    6, 0,                                  //   8 ScopeXRange "10ms"
    0, 0,                                  //  10 ScopeXMultiplier "x1"
    6, 0,                                  //  12 ScopeARange "±1v"
    0, 0,                                  //  14 ScopeAMultiplier "Off"
    0, 0,                                  //  16 ScopeTypeTable
    0, 0,                                  //  18 ScopeBRange "Off"
    0, 0,                                  //  20 ScopeBMultiplier "Off"
    1, 0,                                  //  22 SpectrumFrequencyRange "50kH"
    6, 0,                                  //  24 CorrelationXRange "±10ms"
    0, 0,                                  //  26 SpectrumXMultiplier
    6, 0,                                  //  28 SpectrumAVolts "1v"
    1, 0,                                  //  30 SpectrumANormalized "1"
    0, 0,                                  //  32 PhaseARange
    0, 0,                                  //  34 CorrelationARange
    0, 0,                                  //  36 SpectrumAMultiplier
    0, 0,                                  //  38 SpectrumBVolts
    0, 0,                                  //  40 SpectrumBNormalized
    0, 0,                                  //  42 PhaseBRange
    0, 0,                                  //  44 CorrelationBRange
    0, 0,                                  //  46 SpectrumBMultiplier
    2, 0,                                  //  48 FftPoints "512"
    0, 0,                                  //  50 WindowFunction "REC"
    0, 0,                                  //  52 spectrum type AMS
    0, 0,                                  //  54 X scale linear
    0, 0,                                  //  56 Y scale volt
    1, 0,                                  //  58 normalised
    1, 0,                                  //  60 TriggerMode "Repeat"
    0, 0,                                  //  62 TriggerSource "A"
    0, 0,                                  //  64 TriggerEdge "Up"
    0, 0,                                  //  66 trigger level 0 %
    0, 0,                                  //  68 trigger delay 0 %
    0xB9, 0x01, 0, 0,                      //  70 record length 441
    5, 0,                                  //  74 SamplingFrequency "44100H"
    0, 0,                                  //  76 SamplingChannels "A"
    1, 0,                                  //  78 SamplingResolution "16B"
    1, 0,                                  //  80 oscilloscope shown
    1, 0,                                  //  82 spectrum analyzer shown
    0, 0,                                  //  84 third instrument
    0, 0,                                  //  86 generator open
    2, 0,                                  //  88 generator sample rate "44100 Hz"
    1, 0,                                  //  90 generator resolution "16 Bit"
    0, 0,                                  //  92 generator channels "A"
    1, 0,                                  //  94 waveform A "Sine"
    0, 0,                                  //  96 waveform B "None"
    0xE8, 0x03, 0, 0,                      //  98 frequency A 1000 Hz
    0xE8, 0x03, 0, 0,                      // 102 frequency B 1000 Hz
    0xE8, 0x03, 0, 0,                      // 106 amplitude A 1000 mV
    0xE8, 0x03, 0, 0,                      // 110 amplitude B 1000 mV
    0, 0, 0, 0,                            // 114 phase difference 0
    0, 0,                                  // 118 sweep off
    0, 0,                                  // 120 display in oscilloscope off
    100, 0, 0, 0,                          // 122 sweep start A 100 Hz
    0xE8, 0x03, 0, 0,                      // 126 sweep end A 1000 Hz
    100, 0, 0, 0,                          // 130 sweep start B 100 Hz
    0xE8, 0x03, 0, 0,                      // 134 sweep end B 1000 Hz
    1, 0, 0, 0,                            // 138 sweep duration 1 s
    1, 0,                                  // 142 linear sweep A
    1, 0,                                  // 144 linear sweep B
    0, 0,                                  // 146 name length
};
// clang-format on

void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
  // The low byte comes first, as in the file layout.
  b[at] = static_cast<std::uint8_t>(v & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  // Byte i takes bits 8i to 8i + 7 of v, so the least significant byte comes first.
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Everything a read may change, as text, to prove that nothing did.
std::string State(const PanelSettings& p, const GeneratorSettings& g) {
  std::ostringstream s;
  // Every table is listed as name=current, so a change to any table, generator tables included,
  // shows up.
  for (const ValueTable& t : p.tables.All()) s << t.name << '=' << t.current << ' ';
  // The generator fields follow, and the file name is bracketed so that an empty name still leaves
  // a visible trace.
  s << p.scopeShown << p.spectrumShown << p.reservedShown << p.generatorOpen << ' '
    << p.spectrumLogX << ' ' << p.spectrumDbY << ' ' << p.spectrumNormalized << " | "
    << g.resolutionIndex << ' ' << g.channelsIndex << ' ' << g.sampleRateIndex << ' '
    << g.waveformIndexA << ' ' << g.waveformIndexB << ' ' << g.frequencyA << ' ' << g.frequencyB
    << ' ' << g.amplitudeA << ' ' << g.amplitudeB << ' ' << g.phaseDifference << ' '
    << g.sweepEnabled << g.displayInOscilloscope << ' ' << g.sweepStartA << ' ' << g.sweepStartB
    << ' ' << g.sweepEndA << ' ' << g.sweepEndB << ' ' << g.sweepDuration << ' ' << g.sweepLinearA
    << g.sweepLinearB << " [" << g.sourceFileName << ']';
  return s.str();
}

// A panel and generator with every field away from its default.
struct Changed {
  // It starts from the default panel so that anything not set below still has a defined value.
  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings generator;

  Changed() {
    ValueTables& t = panel.tables;
    // Each current differs from its default, so a decode that skips a field leaves a visible
    // difference.
    const std::map<TableId, std::int32_t> currents = {
        {TableId::ScopeXRange, 20},        {TableId::ScopeXMultiplier, 9},
        {TableId::ScopeARange, 11},        {TableId::ScopeAMultiplier, 4},
        {TableId::ScopeTypeTable, 3},      {TableId::ScopeBRange, 5},
        {TableId::ScopeBMultiplier, 2},    {TableId::SpectrumFrequencyRange, 9},
        {TableId::CorrelationXRange, 12},  {TableId::SpectrumXMultiplier, 7},
        {TableId::SpectrumAVolts, 3},      {TableId::SpectrumANormalized, 0},
        {TableId::PhaseARange, 1},         {TableId::CorrelationARange, 1},
        {TableId::SpectrumAMultiplier, 3}, {TableId::SpectrumBVolts, 10},
        {TableId::SpectrumBNormalized, 1}, {TableId::PhaseBRange, 1},
        {TableId::CorrelationBRange, 1},   {TableId::SpectrumBMultiplier, 1},
        {TableId::FftPoints, 8},           {TableId::WindowFunction, 4},
        {TableId::SpectrumTypeTable, 3},   {TableId::TriggerMode, 2},
        {TableId::TriggerSource, 1},       {TableId::TriggerEdge, 1},
        {TableId::TriggerLevel, -100},     {TableId::TriggerDelay, 75},
        {TableId::RecordLength, 123456},   {TableId::SamplingFrequency, 7},
        {TableId::SamplingChannels, 1},    {TableId::SamplingResolution, 0},
    };
    for (const auto& [id, current] : currents) t[id].current = current;
    panel.scopeShown = 0;
    panel.spectrumShown = 1;
    panel.generatorOpen = 1;
    panel.spectrumLogX = 1;
    panel.spectrumDbY = 1;
    panel.spectrumNormalized = 0;

    generator.sampleRateIndex = 4;
    generator.resolutionIndex = 0;
    generator.channelsIndex = 1;
    // With waveform A set to WFLibrary the encoder writes the source file name after the fixed
    // part.
    generator.waveformIndexA = generator::kWFLibrary;
    generator.waveformIndexB = generator::kPinkNoise;
    generator.frequencyA = 12345;
    generator.frequencyB = 40000;
    generator.amplitudeA = 250;
    generator.amplitudeB = 5;
    generator.phaseDifference = -135;
    generator.sweepEnabled = true;
    generator.displayInOscilloscope = true;
    generator.sweepStartA = 20;
    generator.sweepEndA = 20000;
    generator.sweepStartB = 30;
    generator.sweepEndB = 30000;
    generator.sweepDuration = 17;
    generator.sweepLinearA = false;
    generator.sweepLinearB = false;
    generator.sourceFileName = "/home/user/waves/chirp.wfl";
    // The generator tables follow the generator's settings after a read.
    t[TableId::GeneratorSampleRate].current = 4;
    t[TableId::GeneratorResolution].current = 0;
    t[TableId::GeneratorChannels].current = 1;
    // 8 and 6 are the WaveformA and WaveformB entries whose labels are WFLibrary and PinkNoise, as
    // GeneratorFieldsAlsoFillTheGeneratorTables shows.
    t[TableId::WaveformA].current = 8;
    t[TableId::WaveformB].current = 6;
    t[TableId::FrequencyA].current = 12345;
    t[TableId::FrequencyB].current = 40000;
    t[TableId::AmplitudeA].current = 250;
    t[TableId::AmplitudeB].current = 5;
    t[TableId::PhaseDifference].current = -135;
  }
};

TEST(PanelFile, DefaultPanelIsTheHandWrittenFile) {
  const Bytes bytes = EncodePanelSettings(MakeDefaultPanel(), GeneratorSettings{});
  // The 148 bytes are the fields plus a two-byte name length of 0, with no name bytes after it.
  EXPECT_EQ(bytes.size(), 148u);
  EXPECT_EQ(kGoldenDefault.size(), 148u);
  EXPECT_EQ(bytes, kGoldenDefault);
}

TEST(PanelFile, TheHandWrittenFileReadsAsTheDefaults) {
  Changed c;
  // Decoding into a panel that differs everywhere proves that every field is written, not only
  // those that differ from the default.
  ASSERT_TRUE(DecodePanelSettings(kGoldenDefault, c.panel, c.generator).ok());
  EXPECT_EQ(State(c.panel, c.generator), State(MakeDefaultPanel(), GeneratorSettings{}));
}

TEST(PanelFile, ChangedPanelSurvivesAWriteAndARead) {
  const Changed written;
  const Bytes bytes = EncodePanelSettings(written.panel, written.generator);
  // The name's bytes follow the 148 fixed bytes, with no terminator.
  EXPECT_EQ(bytes.size(), 148u + written.generator.sourceFileName.size());

  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings generator;
  ASSERT_TRUE(DecodePanelSettings(bytes, panel, generator).ok());
  EXPECT_EQ(State(panel, generator), State(written.panel, written.generator));
  // Encoding the decoded settings gives the same bytes again.
  EXPECT_EQ(EncodePanelSettings(panel, generator), bytes);
}

TEST(PanelFile, FieldsSitAtTheirOffsets) {
  const Changed c;
  const Bytes b = EncodePanelSettings(c.panel, c.generator);
  // These read the file little-endian, the same way Put16 and Put32 write it.
  auto u16 = [&b](std::size_t at) { return b[at] | (b[at + 1] << 8); };
  auto u32 = [&b](std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                      (b[at + 3] << 24));
  };
  EXPECT_EQ(u16(8), 20);       // ScopeXRange
  EXPECT_EQ(u16(22), 9);       // SpectrumFrequencyRange
  EXPECT_EQ(u16(24), 12);      // CorrelationXRange
  EXPECT_EQ(u16(52), 3);       // spectrum type CCR
  // −100 is stored as its 16-bit two's complement pattern.
  EXPECT_EQ(u16(66), 0xFF9C);  // level −100
  EXPECT_EQ(u16(68), 75);
  EXPECT_EQ(u32(70), 123456u);
  EXPECT_EQ(u16(74), 7);
  EXPECT_EQ(u16(76), 1);  // SamplingChannels
  EXPECT_EQ(u16(78), 0);  // SamplingResolution
  EXPECT_EQ(u16(80), 0);  // oscilloscope hidden
  EXPECT_EQ(u16(86), 1);  // generator open
  EXPECT_EQ(u16(88), 4);
  EXPECT_EQ(u16(94), 8);
  EXPECT_EQ(u32(98), 12345u);
  // The phase is a signed 32-bit field, so −135 is stored as its two's complement pattern.
  EXPECT_EQ(u32(114), static_cast<std::uint32_t>(-135));
  EXPECT_EQ(u32(138), 17u);
  // The length at offset 146 counts the name bytes that start at offset 148.
  EXPECT_EQ(u16(146), c.generator.sourceFileName.size());
  EXPECT_EQ(std::string(b.begin() + 148, b.end()), c.generator.sourceFileName);
}

TEST(PanelFile, MinusFiftyPercentTriggerLevelSurvives) {
  PanelSettings panel = MakeDefaultPanel();
  panel.tables[TableId::TriggerLevel].current = -50;
  const Bytes bytes = EncodePanelSettings(panel, GeneratorSettings{});
  EXPECT_EQ(bytes[66], 0xCE);  // the 16-bit pattern of −50
  EXPECT_EQ(bytes[67], 0xFF);

  PanelSettings read = MakeDefaultPanel();
  GeneratorSettings generator;
  ASSERT_TRUE(DecodePanelSettings(bytes, read, generator).ok());
  EXPECT_EQ(read.tables[TableId::TriggerLevel].current, -50);
}

TEST(PanelFile, OnlyALibraryWaveformNamesItsFile) {
  GeneratorSettings generator;
  generator.sourceFileName = "tones.tcf";
  // For any waveform A other than WFLibrary the name is left out: the length reads 0 and the file
  // stays at 148 bytes, even though sourceFileName is set.
  for (int waveform : {generator::kSine, generator::kMultiTones, generator::kNone}) {
    generator.waveformIndexA = waveform;
    const Bytes bytes = EncodePanelSettings(MakeDefaultPanel(), generator);
    EXPECT_EQ(bytes.size(), 148u) << waveform;
    EXPECT_EQ(bytes[146], 0);
    EXPECT_EQ(bytes[147], 0);
  }
  generator.waveformIndexA = generator::kWFLibrary;
  // "tones.tcf" is 9 bytes long.
  EXPECT_EQ(EncodePanelSettings(MakeDefaultPanel(), generator).size(), 148u + 9u);
}

TEST(PanelFile, ReadingReplacesTheNameEvenWithAnEmptyOne) {
  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings generator;
  generator.sourceFileName = "old.wfl";
  ASSERT_TRUE(DecodePanelSettings(kGoldenDefault, panel, generator).ok());
  // The default file carries a name length of 0, and the decode still replaces the old name with
  // an empty one.
  EXPECT_EQ(generator.sourceFileName, "");
}

TEST(PanelFile, NameBytesTravelAsTheyAre) {
  Changed c;
  // The name includes a byte that is not valid UTF-8; it must still come back byte for byte.
  c.generator.sourceFileName = "caf\xC3\xA9\xFF.wfl";
  const Bytes bytes = EncodePanelSettings(c.panel, c.generator);
  GeneratorSettings generator;
  PanelSettings panel = MakeDefaultPanel();
  ASSERT_TRUE(DecodePanelSettings(bytes, panel, generator).ok());
  EXPECT_EQ(generator.sourceFileName, c.generator.sourceFileName);
}

TEST(PanelFile, FlagsAreSetExactlyForOne) {
  // These are the offsets of all nine 16-bit flag fields in the layout.
  const std::size_t flagOffsets[] = {58, 80, 82, 84, 86, 118, 120, 142, 144};
  // Only the exact value 1 sets a flag. 0x0100, whose high byte is 1, and 0xFFFF both read as not
  // set, and none of these values refuses the file.
  for (const std::uint16_t stored : {0, 1, 2, 0x0100, 0xFFFF}) {
    Bytes bytes = kGoldenDefault;
    for (std::size_t at : flagOffsets) Put16(bytes, at, stored);
    PanelSettings panel = MakeDefaultPanel();
    GeneratorSettings g;
    ASSERT_TRUE(DecodePanelSettings(bytes, panel, g).ok());
    const int set = stored == 1 ? 1 : 0;
    SCOPED_TRACE(stored);
    EXPECT_EQ(panel.spectrumNormalized, set);
    EXPECT_EQ(panel.scopeShown, set);
    EXPECT_EQ(panel.spectrumShown, set);
    EXPECT_EQ(panel.reservedShown, set);
    EXPECT_EQ(panel.generatorOpen, set);
    EXPECT_EQ(g.sweepEnabled, set == 1);
    EXPECT_EQ(g.displayInOscilloscope, set == 1);
    EXPECT_EQ(g.sweepLinearA, set == 1);
    EXPECT_EQ(g.sweepLinearB, set == 1);
  }
}

TEST(PanelFile, TheThirdInstrumentFlagIsWrittenZero) {
  PanelSettings panel = MakeDefaultPanel();
  // reservedShown is written as 0 whatever it holds, so the bytes equal the default image.
  panel.reservedShown = 1;
  EXPECT_EQ(EncodePanelSettings(panel, GeneratorSettings{}), kGoldenDefault);
}

// Each field is held to what its control accepts: one field beyond it
// refuses the whole file, which then changes nothing. Flags take any value.
TEST(PanelFile, AFieldBeyondItsControlsRangeRefusesTheFile) {
  struct Case {
    const char* what;
    std::size_t at;
    std::size_t size;
    std::uint32_t value;
    bool accepted;
  };
  // The limits traced here: frequency A may not exceed 22050, half of the default 44100 Hz
  // generator rate. The record length may reach 500 × 44100 = 22050000 points but not one more.
  // The trigger level may not be 101 %, while a delay of −100 % passes. Amplitude has no limit,
  // and a sweep duration of 0 passes while 2^31 does not.
  const Case cases[] = {
      {"scope X range past its list", 8, 2, 40, false},
      {"spectrum type past CCR", 52, 2, 4, false},
      {"log X scale 2", 54, 2, 2, false},
      {"dB scale 1", 56, 2, 1, true},
      {"normalised flag 7 (a flag)", 58, 2, 7, true},
      {"trigger level 101 %", 66, 2, 101, false},
      {"trigger delay -100 %", 68, 2, static_cast<std::uint16_t>(-100), true},
      {"record length 2^31", 70, 4, 0x80000000u, false},
      {"record length 500 s at 44100 Hz", 70, 4, 500 * 44100, true},
      {"record length past 500 s", 70, 4, 500 * 44100 + 1, false},
      {"generator rate past its list", 88, 2, 5, false},
      {"waveform A past WFLibrary", 94, 2, 9, false},
      {"frequency A 0 Hz", 98, 4, 0, false},
      {"frequency A above half of 44100 Hz", 98, 4, 22051, false},
      {"amplitude A of any size", 106, 4, 0xFFFFFFFFu, true},
      {"phase 181 degrees", 114, 4, 181, false},
      {"sweep end B 0 Hz", 134, 4, 0, false},
      {"sweep duration 0 s", 138, 4, 0, true},
      {"sweep duration 2^31 s", 138, 4, 0x80000000u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = kGoldenDefault;
    // The field is written at its own width, two or four bytes.
    if (c.size == 2) {
      Put16(bytes, c.at, static_cast<std::uint16_t>(c.value));
    } else {
      Put32(bytes, c.at, c.value);
    }
    // Decoding into Changed, where every field differs from the file, lets State show whether
    // anything at all was written.
    Changed changed;
    const std::string before = State(changed.panel, changed.generator);
    const PanelReadResult read = DecodePanelSettings(bytes, changed.panel, changed.generator);
    EXPECT_EQ(read.ok(), c.accepted);
    if (!c.accepted) {
      // Every refusal gives this same message, whichever field caused it.
      EXPECT_EQ(read.error, "Wrong sampling setting file format!");
      EXPECT_EQ(State(changed.panel, changed.generator), before);
    }
  }
}

TEST(PanelFile, GeneratorFieldsAlsoFillTheGeneratorTables) {
  const Changed c;
  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings g;
  ASSERT_TRUE(DecodePanelSettings(EncodePanelSettings(c.panel, c.generator), panel, g).ok());
  const ValueTables& t = panel.tables;
  // Generator indexes 4, 0 and 1 select these labels in the generator tables.
  EXPECT_EQ(t[TableId::GeneratorSampleRate].CurrentLabel(), "96000 Hz");
  EXPECT_EQ(t[TableId::GeneratorResolution].CurrentLabel(), "8 Bit");
  EXPECT_EQ(t[TableId::GeneratorChannels].CurrentLabel(), "A&B");
  EXPECT_EQ(t[TableId::WaveformA].CurrentLabel(), "WFLibrary");
  EXPECT_EQ(t[TableId::WaveformB].CurrentLabel(), "PinkNoise");
  EXPECT_EQ(t[TableId::FrequencyA].current, 12345);
  // The frequency table holds the number itself, so its value equals the stored frequency.
  EXPECT_EQ(t[TableId::FrequencyB].CurrentValue(), 40000);
  EXPECT_EQ(t[TableId::AmplitudeA].current, 250);
  EXPECT_EQ(t[TableId::AmplitudeB].current, 5);
  EXPECT_EQ(t[TableId::PhaseDifference].CurrentLabel(), "-135");
}

TEST(PanelFile, WrongMagicIsRefusedAndChangesNothing) {
  for (std::size_t at = 0; at < 8; ++at) {
    Bytes bytes = kGoldenDefault;
    // Each of the eight magic bytes is changed in turn, and any one of them alone must refuse the
    // file.
    bytes[at] ^= 0x20;
    Changed c;
    const std::string before = State(c.panel, c.generator);
    const PanelReadResult result = DecodePanelSettings(bytes, c.panel, c.generator);
    EXPECT_EQ(result.error, "Wrong sampling setting file format!") << at;
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(State(c.panel, c.generator), before);
  }
}

TEST(PanelFile, TruncatedFilesAreRefusedAndChangeNothing) {
  // Every prefix shorter than the fixed part is tried, the empty one included.
  for (std::size_t size = 0; size < 148; ++size) {
    Changed c;
    const std::string before = State(c.panel, c.generator);
    const auto result =
        DecodePanelSettings(std::span(kGoldenDefault).first(size), c.panel, c.generator);
    EXPECT_EQ(result.error, "Wrong sampling setting file format!") << size;
    EXPECT_EQ(State(c.panel, c.generator), before) << size;
  }
}

TEST(PanelFile, ANameLongerThanTheFileIsRefusedAndChangesNothing) {
  const Changed written;
  Bytes bytes = EncodePanelSettings(written.panel, written.generator);
  // The length field still counts the full name, which now runs past the end of the bytes.
  bytes.pop_back();  // the name now lacks its last byte
  Changed c;
  c.generator.sourceFileName = "kept.wfl";
  const std::string before = State(c.panel, c.generator);
  EXPECT_EQ(DecodePanelSettings(bytes, c.panel, c.generator).error,
            "Wrong sampling setting file format!");
  EXPECT_EQ(State(c.panel, c.generator), before);

  Bytes huge = kGoldenDefault;
  // A length of 65535 with no name bytes behind it must also be refused without reading past the
  // end.
  Put16(huge, 146, 0xFFFF);
  EXPECT_FALSE(DecodePanelSettings(huge, c.panel, c.generator).ok());
  EXPECT_EQ(State(c.panel, c.generator), before);
}

TEST(PanelFile, BytesAfterTheNameAreIgnored) {
  Bytes bytes = kGoldenDefault;
  // The name length is 0, so the three trailing bytes are not read as a name.
  bytes.insert(bytes.end(), {'x', 'y', 'z'});
  Changed c;
  ASSERT_TRUE(DecodePanelSettings(bytes, c.panel, c.generator).ok());
  EXPECT_EQ(State(c.panel, c.generator), State(MakeDefaultPanel(), GeneratorSettings{}));
}

// A file whose every index and number lies far outside its table.
Bytes WildFile() {
  // Every field is pushed to an extreme, starting from the valid default image.
  Bytes bytes = kGoldenDefault;
  // Every 16-bit field from offset 8 up to offset 68 becomes 0xFFFF before the few specific values
  // below.
  for (std::size_t at = 8; at < 70; at += 2) Put16(bytes, at, 0xFFFF);
  Put16(bytes, 52, 7);       // spectrum type beyond CCR
  Put16(bytes, 66, 0x7FFF);  // level 32767 %
  Put16(bytes, 68, 0x8000);  // delay −32768 %
  Put32(bytes, 70, 0xFFFFFFFF);
  // The sampling fields, instrument flags and generator indexes at 74 to 96 all become 0xFFFF.
  for (std::size_t at = 74; at < 98; at += 2) Put16(bytes, at, 0xFFFF);
  // Frequencies, amplitudes and phase at 98 to 114 get 0x80000000, the pattern of INT32_MIN.
  for (std::size_t at = 98; at < 118; at += 4) Put32(bytes, at, 0x80000000);
  return bytes;
}

// No file reaches this far any more (the reader refuses it whole), but a
// panel holding such values stays safe for the lists, toolbars and
// description downstream.
TEST(PanelFile, WildIndexesAreSafeDownstream) {
  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings generator;
  // The decode refuses the file, so the panel still holds its defaults until the values are set by
  // hand below.
  ASSERT_FALSE(DecodePanelSettings(WildFile(), panel, generator).ok());
  // What the wild file holds, put into the panel by hand.
  for (ValueTable& t : panel.tables.All()) {
    // Only tables that hold an index, not a number, get the out-of-range index.
    if (!t.currentIsNumber) t.current = 0xFFFF;
  }
  panel.tables[TableId::SpectrumTypeTable].current = 7;
  panel.tables[TableId::TriggerLevel].current = 0x7FFF;
  panel.tables[TableId::TriggerDelay].current = -0x8000;
  // −1 in the signed current is the 0xFFFFFFFF pattern of the file.
  panel.tables[TableId::RecordLength].current = -1;  // 0xFFFFFFFF points
  for (int* index :
       {&generator.sampleRateIndex, &generator.resolutionIndex, &generator.channelsIndex,
        &generator.waveformIndexA, &generator.waveformIndexB}) {
    *index = 0xFFFF;
  }
  generator.frequencyA = generator.frequencyB = generator.amplitudeA = generator.amplitudeB =
      0x80000000u;
  generator.phaseDifference = INT32_MIN;
  for (TableId id : {TableId::FrequencyA, TableId::FrequencyB, TableId::AmplitudeA,
                     TableId::AmplitudeB, TableId::PhaseDifference}) {
    panel.tables[id].current = INT32_MIN;
  }
  EXPECT_EQ(panel.tables[TableId::ScopeXRange].current, 0xFFFF);
  EXPECT_EQ(generator.waveformIndexA, 0xFFFF);

  for (const ValueTable& t : panel.tables.All()) {
    if (!t.currentIsNumber) {
      // An index outside the table gives a value of 0 rather than reading past the list.
      EXPECT_EQ(t.CurrentValue(), 0) << t.name;
    }
    // Every table gives an empty label for a current it has no label for.
    EXPECT_EQ(t.CurrentLabel(), "") << t.name;
  }

  settings::DisplaySettings display;
  // The record length control is driven as a point count, the form the out-of-range length takes
  // here.
  display.recordLengthViaPoint = true;
  ParameterToolbars bars;
  TriggerParameters trigger;
  SamplingParameters sampling;
  bars.Create(panel, display, trigger, sampling);
  // RefillLists runs after Create, so both paths must cope with indexes outside the lists.
  bars.RefillLists(panel, display);
  for (int i = 0; i < kToolbarCount; ++i) {
    for (const ControlModel& c : bars.Toolbar(static_cast<ToolbarId>(i)).controls) {
      if (c.kind == ControlKind::List) {
        // An index outside a list becomes "no selection" (−1) with empty text.
        EXPECT_EQ(c.selection, -1) << c.id;
        EXPECT_EQ(bars.SelectedText(c.id), "") << c.id;
      }
    }
  }
  // The level and delay controls clamp to ±100 in both the text and the spin position.
  EXPECT_EQ(bars.Control(ids::kTriggerLevel).text, "100%");
  EXPECT_EQ(bars.Control(ids::kTriggerDelay).text, "-100%");
  EXPECT_EQ(bars.Control(ids::kTriggerLevelSpin).upDownPos, 100);
  EXPECT_EQ(bars.Control(ids::kTriggerDelaySpin).upDownPos, -100);
  EXPECT_EQ(bars.Control(ids::kRecordLength).selection, -1);
  // The sampling parameters still get a record length of at least 1 and a nonzero rate.
  EXPECT_GE(sampling.recordLength, 1u);
  EXPECT_GT(sampling.samplesPerSecond, 0u);

  const auto pairs = DescribePanel(panel, generator);
  const std::map<std::string, std::string> described(pairs.begin(), pairs.end());
  // With no label to show, the description prints the raw number.
  EXPECT_EQ(described.at("scope_x_range"), "65535");
  EXPECT_EQ(described.at("spectrum_type"), "7");
  EXPECT_EQ(described.at("generator_waveform_a"), "65535");
  EXPECT_EQ(described.at("trigger_level"), "32767");
  EXPECT_EQ(described.at("trigger_delay"), "-32768");
  // The record length is printed as an unsigned 32-bit value.
  EXPECT_EQ(described.at("record_length"), "4294967295");
  EXPECT_EQ(described.at("generator_frequency_a"), "2147483648");
  // The phase is printed signed.
  EXPECT_EQ(described.at("generator_phase_difference"), "-2147483648");

  // And the toolbars, taken back into a panel, write a file again.
  TakePanelFromFrame(
      bars, FrameView{static_cast<SpectrumType>(panel.tables[TableId::SpectrumTypeTable].current)},
      panel);
  // Even from these toolbars, the encoder still writes at least the fixed part.
  EXPECT_GE(EncodePanelSettings(panel, generator).size(), 148u);
}

TEST(PanelFile, AnAcrFileFillsTheXRangeListWithTimeSpans) {
  Bytes bytes = kGoldenDefault;
  // Type 2 is ACR, as the description of the next TakePanelFromFrame test shows.
  Put16(bytes, 52, 2);  // ACR
  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings generator;
  ASSERT_TRUE(DecodePanelSettings(bytes, panel, generator).ok());
  ParameterToolbars bars;
  bars.RefillLists(panel, settings::DisplaySettings{});
  // For ACR the x range list holds time spans, and its selection comes from the default
  // CorrelationXRange of 6.
  EXPECT_EQ(bars.Control(ids::kSpectrumXRange).items.front(), "±100μs");
  EXPECT_EQ(bars.SelectedText(ids::kSpectrumXRange), "±10ms");
}

// --- files -------------------------------------------------------------------

class PanelDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the process id and the test name, so runs and tests do not share a
    // folder.
    root = fs::temp_directory_path() /
           ("quillon-psf-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left over from an earlier run of the same test is removed before the folder is
    // created again.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  static Bytes Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The whole file is read as raw bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // The number of entries in the folder shows whether a write left a temporary or partial file
  // beside its target.
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(root), fs::directory_iterator()));
  }
  fs::path root;
};

TEST_F(PanelDir, WriteThenReadRoundTrips) {
  const Changed written;
  const std::string path = (root / kDefaultPanelFile).string();
  EXPECT_EQ(WritePanelSettings(path, written.panel, written.generator), std::nullopt);
  EXPECT_EQ(Read(path), EncodePanelSettings(written.panel, written.generator));

  PanelSettings panel = MakeDefaultPanel();
  GeneratorSettings generator;
  // Reading into fresh settings must reproduce everything the write held.
  EXPECT_EQ(ReadPanelSettings(path, panel, generator), std::nullopt);
  EXPECT_EQ(State(panel, generator), State(written.panel, written.generator));
}

TEST_F(PanelDir, AMissingFileIsIgnoredSilentlyAndAFolderRefused) {
  Changed c;
  const std::string before = State(c.panel, c.generator);
  // A missing file gives no error; a folder gives the not-regular-file message. Neither changes
  // the settings.
  EXPECT_EQ(ReadPanelSettings((root / "missing.psf").string(), c.panel, c.generator), std::nullopt);
  EXPECT_EQ(ReadPanelSettings(root.string(), c.panel, c.generator),
            "The panel setting file " + root.string() + " is not a regular file.");
  EXPECT_EQ(State(c.panel, c.generator), before);
}

TEST_F(PanelDir, ABadFileReportsTheDecodeError) {
  const fs::path path = root / "bad.psf";
  // Only the first 100 bytes are written, which is shorter than the fixed part.
  Write(path, Bytes(kGoldenDefault.begin(), kGoldenDefault.begin() + 100));
  Changed c;
  const std::string before = State(c.panel, c.generator);
  EXPECT_EQ(ReadPanelSettings(path.string(), c.panel, c.generator),
            "Wrong sampling setting file format!");
  EXPECT_EQ(State(c.panel, c.generator), before);
}

TEST_F(PanelDir, AFileThatCannotBeCreatedIsReported) {
  const PanelSettings panel = MakeDefaultPanel();
  const GeneratorSettings generator;
  // The parent folder does not exist, so the file cannot be created.
  EXPECT_EQ(WritePanelSettings((root / "missing" / "x.psf").string(), panel, generator),
            "fail to create the default panel setting file");
  // A folder with contents sits at the target path, so the write must fail and leave that folder
  // alone.
  fs::create_directories(root / "blocker.psf" / "inside");
  EXPECT_EQ(WritePanelSettings((root / "blocker.psf").string(), panel, generator),
            "fail to create the default panel setting file");
  EXPECT_TRUE(fs::is_directory(root / "blocker.psf" / "inside"));
  // Only blocker.psf remains in the folder, so no temporary file was left.
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(PanelDir, AFailedWriteLeavesTheOldFileWhole) {
  const fs::path path = root / "kept.psf";
  Write(path, kGoldenDefault);
  const Changed c;
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending the
  // process.
  auto* const savedHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 20;  // every write to a file stops after 20 bytes, even for root
  ::setrlimit(RLIMIT_FSIZE, &limited);
  // The full file is longer than 20 bytes, so this write fails partway.
  const auto error = WritePanelSettings(path.string(), c.panel, c.generator);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // The limit and the handler are restored before any check, so a failed expectation cannot leave
  // them changed.
  std::signal(SIGXFSZ, savedHandler);
  EXPECT_EQ(error, "fail to create the default panel setting file");
  // The old file is intact and alone in the folder, so the failed write replaced nothing and left
  // no partial file.
  EXPECT_EQ(Read(path), kGoldenDefault);
  EXPECT_EQ(Entries(), 1u);
}

// --- taking the panel from the frame ----------------------------------------

struct Frame {
  PanelSettings panel = MakeDefaultPanel();
  settings::DisplaySettings display;
  TriggerParameters trigger;
  SamplingParameters sampling;
  ParameterToolbars bars;
  // Create fills the toolbars from the panel, so controls that are left alone hold the panel's own
  // values.
  Frame() { bars.Create(panel, display, trigger, sampling); }
};

TEST(TakePanelFromFrame, UntouchedToolbarsGiveTheDefaultFile) {
  Frame f;
  // A default FrameView with untouched toolbars gives back exactly the default image.
  TakePanelFromFrame(f.bars, FrameView{}, f.panel);
  EXPECT_EQ(EncodePanelSettings(f.panel, GeneratorSettings{}), kGoldenDefault);
}

TEST(TakePanelFromFrame, ListsLevelDelayAndRecordLengthComeFromTheControls) {
  Frame f;
  f.bars.UserSelect(ids::kTriggerMode, 2);
  f.bars.UserSelect(ids::kTriggerEdge, 1);
  f.bars.UserSelect(ids::kSamplingFrequency, 3);
  f.bars.UserSelect(ids::kSamplingResolution, 0);
  f.bars.UserSelect(ids::kScopeXRange, 15);
  f.bars.UserSelect(ids::kScopeBMultiplier, 4);
  f.bars.UserSelect(ids::kScopeType, 3);
  f.bars.UserSelect(ids::kSpectrumXMultiplier, 5);
  f.bars.UserSelect(ids::kFftPoints, 7);
  f.bars.UserSelect(ids::kWindowFunction, 2);
  // The trigger level and delay are taken from the spin positions.
  f.bars.SetUpDownPos(ids::kTriggerLevelSpin, -50);
  f.bars.SetUpDownPos(ids::kTriggerDelaySpin, 30);
  // The record length is taken from the leading integer of the control's text.
  f.bars.SetText(ids::kRecordLength, "4410 points");
  TakePanelFromFrame(f.bars, FrameView{}, f.panel);
  const ValueTables& t = f.panel.tables;
  EXPECT_EQ(t[TableId::TriggerMode].current, 2);
  EXPECT_EQ(t[TableId::TriggerEdge].current, 1);
  EXPECT_EQ(t[TableId::SamplingFrequency].current, 3);
  EXPECT_EQ(t[TableId::SamplingResolution].current, 0);
  EXPECT_EQ(t[TableId::ScopeXRange].current, 15);
  EXPECT_EQ(t[TableId::ScopeBMultiplier].current, 4);
  EXPECT_EQ(t[TableId::ScopeTypeTable].current, 3);
  EXPECT_EQ(t[TableId::SpectrumXMultiplier].current, 5);
  EXPECT_EQ(t[TableId::FftPoints].current, 7);
  EXPECT_EQ(t[TableId::WindowFunction].current, 2);
  EXPECT_EQ(t[TableId::TriggerLevel].current, -50);
  EXPECT_EQ(t[TableId::TriggerDelay].current, 30);
  EXPECT_EQ(t[TableId::RecordLength].current, 4410);
}

TEST(TakePanelFromFrame, AListWithoutSelectionKeepsItsCurrent) {
  Frame f;
  f.panel.tables[TableId::ScopeXRange].current = 13;
  // Select with −1 clears a list's selection, which must leave the table at its current value
  // rather than setting it from the list.
  f.bars.Select(ids::kScopeXRange, -1);
  f.bars.Select(ids::kSpectrumXRange, -1);
  TakePanelFromFrame(f.bars, FrameView{}, f.panel);
  EXPECT_EQ(f.panel.tables[TableId::ScopeXRange].current, 13);
  // SpectrumFrequencyRange keeps its default of 1.
  EXPECT_EQ(f.panel.tables[TableId::SpectrumFrequencyRange].current, 1);
}

// The toolbars as the spectrum view leaves them for a type: the lists hold
// the type's tables (the view's type change refills them).
void ShowType(Frame& f, int type, bool normalized) {
  // This works on a copy, so f.panel keeps its values and only the toolbar lists take the shown
  // type.
  PanelSettings shown = f.panel;
  shown.tables[TableId::SpectrumTypeTable].current = type;
  shown.spectrumNormalized = normalized ? 1 : 0;
  f.bars.RefillLists(shown, f.display);
}

TEST(TakePanelFromFrame, AcrXRangeListFeedsTheCorrelationRange) {
  Frame f;
  // Type 2 is ACR, shown normalised.
  ShowType(f, 2, true);
  f.bars.UserSelect(ids::kSpectrumXRange, 3);
  f.bars.UserSelect(ids::kSpectrumARange, 1);
  f.bars.UserSelect(ids::kSpectrumBRange, 1);
  FrameView view;
  view.spectrumType = static_cast<panel::SpectrumType>(2);
  TakePanelFromFrame(f.bars, view, f.panel);
  const ValueTables& t = f.panel.tables;
  // For ACR the x range list feeds CorrelationXRange, and the A and B lists feed the correlation
  // ranges.
  EXPECT_EQ(t[TableId::CorrelationXRange].current, 3);
  EXPECT_EQ(t[TableId::SpectrumFrequencyRange].current, 1);  // kept
  EXPECT_EQ(t[TableId::CorrelationARange].current, 1);
  EXPECT_EQ(t[TableId::CorrelationBRange].current, 1);
  EXPECT_EQ(t[TableId::SpectrumANormalized].current, 1);  // kept
  EXPECT_EQ(t[TableId::SpectrumAVolts].current, 6);
  EXPECT_EQ(t[TableId::PhaseARange].current, 0);
  EXPECT_EQ(t[TableId::SpectrumTypeTable].current, 2);
}

TEST(TakePanelFromFrame, AmsXRangeListFeedsTheFrequencyRange) {
  Frame f;
  f.bars.UserSelect(ids::kSpectrumXRange, 8);
  TakePanelFromFrame(f.bars, FrameView{}, f.panel);
  EXPECT_EQ(f.panel.tables[TableId::SpectrumFrequencyRange].current, 8);
  EXPECT_EQ(f.panel.tables[TableId::CorrelationXRange].current, 6);
}

TEST(TakePanelFromFrame, OnlyTheTwoShownRangeTablesComeFromTheLists) {
  struct Case {
    int type;
    bool normalized;
    TableId a, b;
  };
  // Each case gives the pair of range tables that a type and normalisation show in the A and B
  // lists.
  const Case cases[] = {
      {0, false, TableId::SpectrumAVolts, TableId::SpectrumBVolts},
      {0, true, TableId::SpectrumANormalized, TableId::SpectrumBNormalized},
      {1, true, TableId::PhaseARange, TableId::PhaseBRange},
      {3, false, TableId::CorrelationARange, TableId::CorrelationBRange},
  };
  const TableId eight[] = {TableId::SpectrumAVolts, TableId::SpectrumANormalized,
                           TableId::PhaseARange,    TableId::CorrelationARange,
                           TableId::SpectrumBVolts, TableId::SpectrumBNormalized,
                           TableId::PhaseBRange,    TableId::CorrelationBRange};
  for (const Case& k : cases) {
    // The trace number is the type times ten plus the normalised flag.
    SCOPED_TRACE(k.type * 10 + k.normalized);
    Frame f;
    ShowType(f, k.type, k.normalized);
    f.bars.UserSelect(ids::kSpectrumARange, 1);
    f.bars.UserSelect(ids::kSpectrumBRange, 1);
    const PanelSettings before = f.panel;
    FrameView view;
    view.spectrumType = static_cast<SpectrumType>(k.type);
    view.spectrumNormalized = k.normalized;
    TakePanelFromFrame(f.bars, view, f.panel);
    for (TableId id : eight) {
      // Only the shown pair takes the selected index 1; the other six tables keep their values.
      const int expected = (id == k.a || id == k.b) ? 1 : before.tables[id].current;
      EXPECT_EQ(f.panel.tables[id].current, expected) << f.panel.tables[id].name;
    }
  }
}

TEST(TakePanelFromFrame, WithTheSpectrumHiddenTheRangeTablesTypeAndFlagsStay) {
  Frame f;
  ShowType(f, 1, true);
  f.bars.UserSelect(ids::kSpectrumARange, 1);
  f.bars.UserSelect(ids::kSpectrumBRange, 1);
  f.bars.UserSelect(ids::kSpectrumType, 1);
  f.panel.spectrumLogX = 1;
  f.panel.spectrumDbY = 0;
  f.panel.spectrumNormalized = 0;
  const PanelSettings before = f.panel;
  FrameView view;
  view.spectrumType = static_cast<panel::SpectrumType>(1);
  view.spectrumLogX = false;
  view.spectrumDbY = true;
  view.spectrumNormalized = true;
  // The spectrum is hidden, so the view's type and axis flags must not be taken.
  view.spectrumShown = false;
  TakePanelFromFrame(f.bars, view, f.panel);
  for (TableId id :
       {TableId::SpectrumAVolts, TableId::SpectrumANormalized, TableId::PhaseARange,
        TableId::CorrelationARange, TableId::SpectrumBVolts, TableId::SpectrumBNormalized,
        TableId::PhaseBRange, TableId::CorrelationBRange, TableId::SpectrumTypeTable}) {
    EXPECT_EQ(f.panel.tables[id].current, before.tables[id].current) << f.panel.tables[id].name;
  }
  EXPECT_EQ(f.panel.spectrumLogX, 1);
  EXPECT_EQ(f.panel.spectrumDbY, 0);
  EXPECT_EQ(f.panel.spectrumNormalized, 0);
  // The shown flag itself does follow the view.
  EXPECT_EQ(f.panel.spectrumShown, 0);
}

TEST(TakePanelFromFrame, ShownSpectrumGivesTypeAndAxisFlagsFromTheView) {
  Frame f;
  FrameView view;
  view.spectrumType = static_cast<panel::SpectrumType>(1);
  view.spectrumLogX = true;
  view.spectrumDbY = true;
  view.spectrumNormalized = false;
  TakePanelFromFrame(f.bars, view, f.panel);
  EXPECT_EQ(f.panel.tables[TableId::SpectrumTypeTable].current, 1);
  EXPECT_EQ(f.panel.spectrumLogX, 1);
  EXPECT_EQ(f.panel.spectrumDbY, 1);
  EXPECT_EQ(f.panel.spectrumNormalized, 0);
}

TEST(TakePanelFromFrame, InstrumentFlagsComeFromTheFrameAndTheThirdIsZero) {
  Frame f;
  f.panel.reservedShown = 1;
  FrameView view;
  view.scopeShown = false;
  view.spectrumShown = true;
  view.generatorOpen = true;
  TakePanelFromFrame(f.bars, view, f.panel);
  EXPECT_EQ(f.panel.scopeShown, 0);
  EXPECT_EQ(f.panel.spectrumShown, 1);
  // The third instrument's flag is set to 0 whatever it held before.
  EXPECT_EQ(f.panel.reservedShown, 0);
  EXPECT_EQ(f.panel.generatorOpen, 1);
}

TEST(TakePanelFromFrame, GeneratorTablesAreNotTouched) {
  Frame f;
  f.panel.tables[TableId::WaveformA].current = 5;
  f.panel.tables[TableId::FrequencyA].current = 777;
  // The generator tables are filled by a decode from the generator fields, never from the
  // toolbars.
  TakePanelFromFrame(f.bars, FrameView{}, f.panel);
  EXPECT_EQ(f.panel.tables[TableId::WaveformA].current, 5);
  EXPECT_EQ(f.panel.tables[TableId::FrequencyA].current, 777);
}

// --- description ---------------------------------------------------------------

TEST(DescribePanel, DefaultPanelInLayoutOrder) {
  // The pairs follow the file layout, end with the library file name, and give labels where a
  // table has them and numbers otherwise.
  const auto pairs = DescribePanel(MakeDefaultPanel(), GeneratorSettings{});
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"scope_x_range", "10ms"},
      {"scope_x_multiplier", "x1"},
      {"scope_a_range", "±1v"},
      {"scope_a_multiplier", "Off"},
      {"scope_type", "&"},
      {"scope_b_range", "Off"},
      {"scope_b_multiplier", "Off"},
      {"spectrum_frequency_range", "50kH"},
      {"correlation_x_range", "±10ms"},
      {"spectrum_x_multiplier", "x1"},
      {"spectrum_a_volts", "1v"},
      {"spectrum_a_normalized", "1"},
      {"phase_a_range", "Off"},
      {"correlation_a_range", "Off"},
      {"spectrum_a_multiplier", "Off"},
      {"spectrum_b_volts", "Off"},
      {"spectrum_b_normalized", "Off"},
      {"phase_b_range", "Off"},
      {"correlation_b_range", "Off"},
      {"spectrum_b_multiplier", "Off"},
      {"fft_points", "512"},
      {"window_function", "REC"},
      {"spectrum_type", "AMS"},
      {"spectrum_log_x", "0"},
      {"spectrum_db_y", "0"},
      {"spectrum_normalized", "1"},
      {"trigger_mode", "Repeat"},
      {"trigger_source", "A"},
      {"trigger_edge", "Up"},
      {"trigger_level", "0"},
      {"trigger_delay", "0"},
      {"record_length", "441"},
      {"sampling_frequency", "44100H"},
      {"sampling_channels", "A"},
      {"sampling_resolution", "16B"},
      {"scope_shown", "1"},
      {"spectrum_shown", "1"},
      {"reserved_shown", "0"},
      {"generator_open", "0"},
      {"generator_sample_rate", "44100 Hz"},
      {"generator_resolution", "16 Bit"},
      {"generator_channels", "A"},
      {"generator_waveform_a", "Sine"},
      {"generator_waveform_b", "None"},
      {"generator_frequency_a", "1000"},
      {"generator_frequency_b", "1000"},
      {"generator_amplitude_a", "1000"},
      {"generator_amplitude_b", "1000"},
      {"generator_phase_difference", "0"},
      {"sweep_enabled", "0"},
      {"display_in_oscilloscope", "0"},
      {"sweep_start_a", "100"},
      {"sweep_end_a", "1000"},
      {"sweep_start_b", "100"},
      {"sweep_end_b", "1000"},
      {"sweep_duration", "1"},
      {"sweep_linear_a", "1"},
      {"sweep_linear_b", "1"},
      {"library_file", ""},
  };
  // The whole vector is compared, so the order and the number of pairs matter as well as the
  // values.
  EXPECT_EQ(pairs, expected);
}

TEST(DescribePanel, ChangedPanelShowsItsChoices) {
  const Changed c;
  const auto pairs = DescribePanel(c.panel, c.generator);
  // A map is enough here, because only single entries are looked up.
  const std::map<std::string, std::string> d(pairs.begin(), pairs.end());
  EXPECT_EQ(d.at("scope_x_range"), "500s");
  EXPECT_EQ(d.at("scope_type"), "|");
  EXPECT_EQ(d.at("spectrum_type"), "CCR");
  EXPECT_EQ(d.at("trigger_level"), "-100");
  EXPECT_EQ(d.at("record_length"), "123456");
  EXPECT_EQ(d.at("sampling_frequency"), "96000H");
  EXPECT_EQ(d.at("scope_shown"), "0");
  EXPECT_EQ(d.at("generator_waveform_a"), "WFLibrary");
  EXPECT_EQ(d.at("generator_frequency_a"), "12345");
  EXPECT_EQ(d.at("generator_phase_difference"), "-135");
  EXPECT_EQ(d.at("sweep_linear_a"), "0");
  // The name is listed because waveform A is WFLibrary.
  EXPECT_EQ(d.at("library_file"), "/home/user/waves/chirp.wfl");
}

}  // namespace
}  // namespace quillon::panel
