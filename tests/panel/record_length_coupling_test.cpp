/*
 * Tests CoupleRecordLength, which keeps record length, scope X range and sampling frequency
 * consistent on a created toolbar model. In X-range mode the length is the range times the
 * frequency, at least one point, and is written into the length box. In the two length modes the
 * scope range moves to the first entry not shorter than the length's duration. The spectrum
 * frequency range is also moved to follow half the sampling frequency.
 */
#include "panel/record_length_coupling.h"

#include <gtest/gtest.h>

#include <string>

#include "panel/control_ids.h"
#include "settings/display_settings.h"

namespace quillon::panel {
namespace {

// Default toolbars: 44100 Hz, "10ms", 441 points, spectrum "AMS" at "50kH".
class CouplingTest : public testing::Test {
 protected:
  // Setting recordLengthViaPoint before Create enables the record length box.
  CouplingTest() {
    display.recordLengthViaPoint = true;
    toolbars.Create(panel, display, trigger, sampling);
  }
  // Selects by label rather than by index, so the cases read as the labels shown; an absent label
  // fails the test.
  void SelectLabel(int controlId, const std::string& label) {
    const auto& items = toolbars.Control(controlId).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == label) {
        toolbars.Select(controlId, static_cast<int>(i));
        return;
      }
    }
    FAIL() << "no " << label;
  }
  std::uint32_t Couple(CouplingMode mode) { return CoupleRecordLength(mode, toolbars, panel); }
  std::string Text(int controlId) const { return toolbars.SelectedText(controlId); }

  PanelSettings panel = MakeDefaultPanel();
  settings::DisplaySettings display;
  TriggerParameters trigger;
  SamplingParameters sampling;
  ParameterToolbars toolbars;
};

TEST_F(CouplingTest, XRangeAndFrequencyGiveTheRecordLength) {
  struct Case {
    const char* xRange;
    const char* rate;
    std::uint32_t points;
  };
  // 500s at 96000 Hz gives 48000000, well past the longest listed length of 10000, so the result
  // has no such cap.
  const Case cases[] = {
      {"10ms", "44100H", 441},      {"100ms", "44100H", 4410},
      {"100μs", "44100H", 4},       {"100μs", "2000H", 1},  // 0.2 points: at least one
      {"500s", "96000H", 48000000}, {"500μs", "96000H", 48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xRange) + " at " + c.rate);
    SelectLabel(ids::kScopeXRange, c.xRange);
    SelectLabel(ids::kSamplingFrequency, c.rate);
    EXPECT_EQ(Couple(CouplingMode::XRange), c.points);
    EXPECT_EQ(toolbars.Control(ids::kRecordLength).text, std::to_string(c.points));
  }
}

TEST_F(CouplingTest, LengthShownInTheBoxMarksTheListEntryHoldingIt) {
  SelectLabel(ids::kSamplingFrequency, "2000H");
  SelectLabel(ids::kScopeXRange, "50ms");  // 100 points at 2000 Hz
  Couple(CouplingMode::XRange);
  EXPECT_EQ(Text(ids::kRecordLength), "100");
  // Index 1 of the length list holds 100, so the computed text also selects that entry.
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).selection, 1);

  SelectLabel(ids::kScopeXRange, "10ms");  // 20 points: not in the list
  Couple(CouplingMode::XRange);
  EXPECT_EQ(toolbars.Control(ids::kRecordLength).selection, -1);
  EXPECT_EQ(Text(ids::kRecordLength), "20");
}

TEST_F(CouplingTest, SpectrumRangeFollowsTheNyquistFrequency) {
  struct Case {
    const char* rate;
    const char* range;
  };
  // The range becomes the smallest listed entry not below half the sampling frequency. For
  // example, 22050 Hz has half of 11025, so it gets 20kH.
  for (const Case& c : {Case{"44100H", "50kH"}, Case{"22050H", "20kH"}, Case{"96000H", "50kH"},
                        Case{"2000H", "1kH"}, Case{"11025H", "10kH"}}) {
    SCOPED_TRACE(c.rate);
    SelectLabel(ids::kSamplingFrequency, c.rate);
    SelectLabel(ids::kSpectrumXRange, "100kH");
    Couple(CouplingMode::XRange);
    EXPECT_EQ(Text(ids::kSpectrumXRange), c.range);
  }

  // Correlations show time spans: their list is left alone.
  toolbars.Select(ids::kSpectrumType, 2);
  toolbars.Select(ids::kSpectrumXRange, 0);
  SelectLabel(ids::kSamplingFrequency, "2000H");
  Couple(CouplingMode::XRange);
  EXPECT_EQ(toolbars.Control(ids::kSpectrumXRange).selection, 0);
}

TEST_F(CouplingTest, RecordLengthPicksTheFirstXRangeNotBelowItsDuration) {
  struct Case {
    const char* typed;
    const char* rate;
    const char* xRange;
  };
  const Case cases[] = {
      {"441", "22050H", "20ms"},    // 441/22050 in float lies just below 0.02
      {"4410", "44100H", "200ms"},  // 4410/44100 in float lies just above 0.1
      {"441", "44100H", "10ms"},   {"1", "96000H", "100μs"}, {"0", "44100H", "100μs"},
  };
  // A typed 0 comes back as 0 and picks the shortest range, 100μs.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " at " + c.rate);
    SelectLabel(ids::kSamplingFrequency, c.rate);
    toolbars.SetText(ids::kRecordLength, c.typed);
    EXPECT_EQ(Couple(CouplingMode::TypedLength), std::stoul(c.typed));
    EXPECT_EQ(Text(ids::kScopeXRange), c.xRange);
  }

  // Longer than the longest range: the selection stays.
  SelectLabel(ids::kSamplingFrequency, "2000H");
  // 2000000 points at 2000 Hz last 1000 s, beyond 500s, so the 100μs selection from the last case
  // stays.
  toolbars.SetText(ids::kRecordLength, "2000000");
  Couple(CouplingMode::TypedLength);
  EXPECT_EQ(Text(ids::kScopeXRange), "100μs");
}

TEST_F(CouplingTest, ListedLengthTakesTheChosenEntry) {
  // ListedLength reads the selected list entry rather than the box text.
  SelectLabel(ids::kRecordLength, "5000");
  EXPECT_EQ(Couple(CouplingMode::ListedLength), 5000u);
  EXPECT_EQ(Text(ids::kScopeXRange), "200ms");  // 5000/44100 = 113 ms
}

}  // namespace
}  // namespace quillon::panel
