/*
 * Checks BuildValueTables against a hand-written listing of every table: its name, entry count,
 * default, whether current holds a number or an index, and its first and last entries. Further
 * tests pin inner entries and name uniqueness. They also check how CurrentValue and CurrentLabel
 * answer for index tables, numeric tables and indexes outside a table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/value_table.h"

namespace quillon::panel {
namespace {

// One row per table. defaultCurrent is an index into the entries unless isNumber is set, in which
// case it is the value itself, as with 441 points for RecordLength.
struct TableCase {
  TableId id;
  const char* name;
  int count;
  std::int32_t defaultCurrent;
  bool isNumber;
  const char* firstLabel;
  std::int32_t firstValue;
  const char* lastLabel;
  std::int32_t lastValue;
};

// Every table, read off the instrument's table list by hand.
const TableCase kTables[] = {
    {TableId::ScopeXRange, "ScopeXRange", 21, 6, false, "100μs", 0x2064, "500s", 0x41F4},
    {TableId::CorrelationXRange, "CorrelationXRange", 21, 6, false, "±100μs", 0xA064, "±500s",
     0xC1F4},
    {TableId::ScopeXMultiplier, "ScopeXMultiplier", 10, 0, false, "x1", 1, "x1000", 1000},
    {TableId::ScopeARange, "ScopeARange", 12, 6, false, "Off", 0, "±50v", 0xC032},
    {TableId::ScopeAMultiplier, "ScopeAMultiplier", 5, 0, false, "Off", 0, "x10", 10},
    {TableId::ScopeTypeTable, "ScopeTypeTable", 4, 0, false, " & ", 0, " | ", 3},
    {TableId::ScopeBRange, "ScopeBRange", 12, 0, false, "Off", 0, "±50v", 0xC032},
    {TableId::ScopeBMultiplier, "ScopeBMultiplier", 5, 0, false, "Off", 0, "x10", 10},
    {TableId::SpectrumFrequencyRange, "SpectrumFrequencyRange", 10, 1, false, "100kH", 0x5064,
     "100H", 0x4064},
    {TableId::SpectrumXMultiplier, "SpectrumXMultiplier", 10, 0, false, "x1", 1, "x1000", 1000},
    {TableId::SpectrumAVolts, "SpectrumAVolts", 12, 6, false, "Off", 0, "50v", 0x4032},
    {TableId::SpectrumANormalized, "SpectrumANormalized", 2, 1, false, "Off", 0, "1", 0x4001},
    {TableId::SpectrumAMultiplier, "SpectrumAMultiplier", 5, 0, false, "Off", 0, "x10", 10},
    {TableId::SpectrumBVolts, "SpectrumBVolts", 12, 0, false, "Off", 0, "50v", 0x4032},
    {TableId::SpectrumBNormalized, "SpectrumBNormalized", 2, 0, false, "Off", 0, "1", 0x4001},
    {TableId::SpectrumBMultiplier, "SpectrumBMultiplier", 5, 0, false, "Off", 0, "x10", 10},
    {TableId::FftPoints, "FftPoints", 9, 2, false, "128", 128, "32768", 32768},
    {TableId::WindowFunction, "WindowFunction", 5, 0, false, "REC", 0, "BLA", 4},
    {TableId::PhaseARange, "PhaseARange", 2, 0, false, "Off", 0, "±180", 0xC0B4},
    {TableId::PhaseBRange, "PhaseBRange", 2, 0, false, "Off", 0, "±180", 0xC0B4},
    {TableId::CorrelationARange, "CorrelationARange", 2, 0, false, "Off", 0, "±1", 0xC001},
    {TableId::CorrelationBRange, "CorrelationBRange", 2, 0, false, "Off", 0, "±1", 0xC001},
    {TableId::SpectrumTypeTable, "SpectrumTypeTable", 4, 0, false, "AMS", 0, "CCR", 3},
    {TableId::TriggerMode, "TriggerMode", 3, 1, false, "None", 0, "Single", 2},
    {TableId::TriggerSource, "TriggerSource", 2, 0, false, "A", 0, "B", 1},
    {TableId::TriggerEdge, "TriggerEdge", 2, 0, false, "Up", 0, "Dn", 1},
    {TableId::TriggerLevel, "TriggerLevel", 23, 0, true, "100%", 100, "-100%", -100},
    {TableId::TriggerDelay, "TriggerDelay", 23, 0, true, "100%", 100, "-100%", -100},
    {TableId::RecordLength, "RecordLength", 8, 441, true, "50", 50, "10000", 10000},
    {TableId::SamplingFrequency, "SamplingFrequency", 8, 5, false, "2000H", 2000, "96000H", 96000},
    {TableId::SamplingChannels, "SamplingChannels", 2, 0, false, "A", 0, "A&B", 1},
    {TableId::SamplingResolution, "SamplingResolution", 2, 1, false, "8B", 8, "16B", 16},
    {TableId::GeneratorResolution, "GeneratorResolution", 2, 1, false, "8 Bit", 8, "16 Bit", 16},
    {TableId::GeneratorSampleRate, "GeneratorSampleRate", 5, 2, false, "11025 Hz", 11025,
     "96000 Hz", 96000},
    {TableId::GeneratorChannels, "GeneratorChannels", 2, 0, false, "A", 0, "A&B", 1},
    {TableId::WaveformA, "WaveformA", 9, 1, false, "None", 0, "WFLibrary", 8},
    {TableId::WaveformB, "WaveformB", 9, 0, false, "None", 0, "WFLibrary", 8},
    {TableId::FrequencyA, "FrequencyA", 11, 1000, true, "40000", 40000, "50", 50},
    {TableId::FrequencyB, "FrequencyB", 11, 1000, true, "40000", 40000, "50", 50},
    {TableId::AmplitudeA, "AmplitudeA", 5, 1000, true, "1000", 1000, "50", 50},
    {TableId::AmplitudeB, "AmplitudeB", 5, 1000, true, "1000", 1000, "50", 50},
    {TableId::PhaseDifference, "PhaseDifference", 9, 0, true, "-180", -180, "180", 180},
};

TEST(ValueTables, EveryTableMatchesItsListing) {
  // The listing and kTableCount must have the same size, so adding a table without a row fails to
  // compile.
  static_assert(std::size(kTables) == kTableCount);
  const ValueTables tables = BuildValueTables();
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.name);
    const ValueTable& t = tables[c.id];
    EXPECT_EQ(t.name, c.name);
    // ASSERT ends the whole test here, because front and back below would be meaningless on a
    // table of the wrong size or with unequal arrays.
    ASSERT_EQ(t.Count(), c.count);
    ASSERT_EQ(t.values.size(), t.labels.size());
    EXPECT_EQ(t.builtInDefault, c.defaultCurrent);
    EXPECT_EQ(t.current, c.defaultCurrent);
    EXPECT_EQ(t.currentIsNumber, c.isNumber);
    EXPECT_EQ(t.labels.front(), c.firstLabel);
    EXPECT_EQ(t.values.front(), c.firstValue);
    EXPECT_EQ(t.labels.back(), c.lastLabel);
    EXPECT_EQ(t.values.back(), c.lastValue);
  }
}

// Checks entries inside the lists, where both the spelling of labels such as the ± and μ forms and
// their range codes are tested beyond the ends covered above.
TEST(ValueTables, InnerEntriesOfTheDerivedListsKeepTheirExactSpelling) {
  const ValueTables t = BuildValueTables();
  EXPECT_EQ(t[TableId::ScopeXRange].labels[6], "10ms");
  EXPECT_EQ(t[TableId::ScopeXRange].values[6], 0x300A);
  EXPECT_EQ(t[TableId::CorrelationXRange].labels[12], "±1s");
  EXPECT_EQ(t[TableId::CorrelationXRange].values[12], 0xC001);
  EXPECT_EQ(t[TableId::ScopeARange].labels[1], "±20mv");
  EXPECT_EQ(t[TableId::ScopeARange].values[1], 0xB014);
  EXPECT_EQ(t[TableId::SpectrumAVolts].labels[6], "1v");
  EXPECT_EQ(t[TableId::SpectrumFrequencyRange].labels[7], "500H");
  EXPECT_EQ(t[TableId::SpectrumFrequencyRange].values[7], 0x41F4);
  EXPECT_EQ(t[TableId::ScopeTypeTable].labels[2], " - ");
  // Level runs from 100% down to -100% in 23 entries, with 0% at index 11 and -5 next, so the
  // values do not all step evenly.
  EXPECT_EQ(t[TableId::TriggerLevel].labels[11], "0%");
  EXPECT_EQ(t[TableId::TriggerLevel].values[12], -5);
}

// A set drops duplicates, so its size matches kTableCount only when every name differs.
TEST(ValueTables, NamesAreUnique) {
  const ValueTables t = BuildValueTables();
  std::set<std::string> names;
  for (const ValueTable& table : t.All()) names.insert(table.name);
  EXPECT_EQ(names.size(), kTableCount);
}

TEST(ValueTable, CurrentValueAndLabelFollowTheKindOfTable) {
  ValueTables t = BuildValueTables();
  // For an index table CurrentValue is the value at the current index, so default index 5 gives
  // 44100.
  EXPECT_EQ(t[TableId::SamplingFrequency].CurrentValue(), 44100);
  EXPECT_EQ(t[TableId::SamplingFrequency].CurrentLabel(), "44100H");

  // A numeric table answers with its number, and with a label only when one matches.
  ValueTable& length = t[TableId::RecordLength];
  EXPECT_EQ(length.CurrentValue(), 441);
  EXPECT_EQ(length.CurrentLabel(), "");
  length.current = 5000;
  EXPECT_EQ(length.CurrentLabel(), "5000");

  // An index outside the table is no entry at all.
  ValueTable& mode = t[TableId::TriggerMode];
  // The cases cover below zero, exactly one past the three modes, and far beyond, and each answers
  // with value 0 and an empty label.
  for (int bad : {-1, 3, 1000}) {
    mode.current = bad;
    EXPECT_EQ(mode.CurrentValue(), 0) << bad;
    EXPECT_EQ(mode.CurrentLabel(), "") << bad;
  }
}

}  // namespace
}  // namespace quillon::panel
