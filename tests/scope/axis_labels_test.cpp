#include "scope/axis_labels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scope/square_plot.h"

namespace quillon::scope {
namespace {

using platform::Point;
using platform::sim::RecordingCanvas;

struct Drawn {
  RecordingCanvas canvas = test::Canvas();
  // The first text drawn that equals text (in colour, when given); a blank
  // record when there is none, so that a missing label fails the comparison.
  RecordingCanvas::Text Text(const std::string& text, std::uint32_t colour = kAny) const {
    for (const auto& t : canvas.texts) {
      if (t.text == text && (colour == kAny || t.colour == colour)) return t;
    }
    return {{-1, -1}, "", kAny};
  }
  bool Has(const std::string& text, std::uint32_t colour = kAny) const {
    return !Text(text, colour).text.empty();
  }
  static constexpr std::uint32_t kAny = 0xFFFFFFFF;
};

Drawn Draw(ScopeViewState& state, const settings::DisplaySettings& display = {}) {
  Drawn drawn;
  DrawAxisLabels(drawn.canvas, state, ScopeMapping(state), display);
  return drawn;
}

TEST(AxisLabels, HalfVoltRangeAtTwoTimesReadsQuarterVoltsInMillivolts) {
  ScopeViewState s = test::SquarePlot();
  s.aCode = test::kPlusMinus500mV;
  s.aMult = 2;
  const settings::DisplaySettings display;
  const Drawn d = Draw(s, display);

  EXPECT_EQ(s.aLabelSpan, 500);
  EXPECT_EQ(s.aLabelPrefix, 3);
  // Right-aligned a quarter character before the plot, centred on the grid rows.
  EXPECT_EQ(d.Text("250").at, (Point{20, 24}));
  EXPECT_EQ(d.Text("0", display.channelAColor).at, (Point{32, 123}));
  EXPECT_EQ(d.Text("-250").at, (Point{14, 223}));
  EXPECT_EQ(d.Text("A(mV)").at, (Point{8, 13}));
  EXPECT_EQ(d.Text("250").colour, display.channelAColor);
}

TEST(AxisLabels, SpanThatDoesNotDivideMovesToTheSmallerPrefix) {
  ScopeViewState s = test::SquarePlot();
  s.aMult = 5;  // ±1 V: 2 V / 5 is not whole, so 2000 mV / 5
  const Drawn d = Draw(s);

  EXPECT_EQ(s.aLabelSpan, 400);
  EXPECT_EQ(s.aLabelPrefix, 3);
  EXPECT_TRUE(d.Has("200"));
  EXPECT_TRUE(d.Has("-200"));
  EXPECT_TRUE(d.Has("A(mV)"));
  // Channel B at x1 keeps whole volts.
  EXPECT_EQ(s.bLabelSpan, 2);
  EXPECT_EQ(s.bLabelPrefix, 4);
  EXPECT_EQ(d.Text("1.00").at, (Point{240, 24}));
  EXPECT_EQ(d.Text("B( V)").at, (Point{240, 13}));
}

TEST(AxisLabels, LabelsBeyondFullScaleAreLeftOutWhenScrolled) {
  ScopeViewState s = test::SquarePlot();
  s.aCode = test::kPlusMinus500mV;
  s.aPos = 0;  // the labels now run from +1000 mV at the top down to 0
  const settings::DisplaySettings display;
  const Drawn d = Draw(s, display);

  EXPECT_FALSE(d.Has("1000"));
  EXPECT_TRUE(d.Has("500", display.channelAColor));
  EXPECT_TRUE(d.Has("0", display.channelAColor));
}

TEST(AxisLabels, ZoomedTimeAxisAtItsStartReadsMicroseconds) {
  ScopeViewState s = test::SquarePlot();
  s.xCode = test::kOne_ms;
  s.xMult = 200;
  s.hPos = 0;
  const settings::DisplaySettings display;
  const Drawn d = Draw(s, display);

  EXPECT_EQ(s.xLabelSpan, 5);
  EXPECT_EQ(s.xLabelPrefix, 2);
  // Below the plot: the end labels inside its width, the middle one centred.
  EXPECT_EQ(d.Text("0.00").at, (Point{40, 228}));
  EXPECT_EQ(d.Text("2.50").at, (Point{127, 228}));
  EXPECT_EQ(d.Text("5.00").at, (Point{215, 228}));
  EXPECT_EQ(d.Text("us").at, (Point{233, 235}));
  EXPECT_EQ(d.Text("2.50").colour, display.textColor);
}

// The end labels keep clear of the value labels at the plot's corners, with
// or without a value axis there; the unit moves under B's labels.
TEST(AxisLabels, TimeLabelsAtTheEdgesStayInsideThePlot) {
  struct Case {
    bool aOn;
    bool bOn;
    int firstX;
    int lastX;
    int unitX;
  };
  // 10 ms at x1: "0.0", "5.0" and "10.0" ms.
  for (const Case& c : std::vector<Case>{{true, true, 40, 215, 233},
                                         {false, true, 40, 215, 233},
                                         {true, false, 40, 215, 227},
                                         {false, false, 40, 215, 227}}) {
    ScopeViewState s = test::SquarePlot();
    s.aCode = c.aOn ? test::kPlusMinus1V : 0;
    s.bCode = c.bOn ? test::kPlusMinus1V : 0;
    const Drawn d = Draw(s);
    EXPECT_EQ(d.Text("0.0").at.x, c.firstX) << c.aOn << c.bOn;
    EXPECT_EQ(d.Text("10.0").at.x, c.lastX) << c.aOn << c.bOn;
    EXPECT_EQ(d.Text("ms").at.x, c.unitX) << c.aOn << c.bOn;
  }
}

// The value labels of the bottom grid line and the time axis' end labels
// share the plot's bottom corners without running into each other.
TEST(AxisLabels, BottomCornerLabelsStandClear) {
  ScopeViewState s = test::SquarePlot();
  const settings::DisplaySettings display;
  const Drawn d = Draw(s, display);
  EXPECT_FALSE(d.canvas.Overlap(d.Text("-1.00", display.channelAColor), d.Text("0.0")));
  EXPECT_FALSE(d.canvas.Overlap(d.Text("-1.00", display.channelBColor), d.Text("10.0")));
}

TEST(AxisLabels, LeftUnitNamesWhatTheLeftAxisCarries) {
  struct Case {
    int type;
    const char* unit;
    int x;
  };
  for (const Case& c : std::vector<Case>{{kWaveform, "A( V)", 8},
                                         {kSum, "A+B( V)", 5},
                                         {kDifference, "A-B( V)", 5},
                                         {kLissajous, "B( V)", 8}}) {
    ScopeViewState s = test::SquarePlot();
    s.scopeType = c.type;
    const Drawn d = Draw(s);
    EXPECT_EQ(d.Text(c.unit).at, (Point{c.x, 13})) << c.unit;
  }
}

TEST(AxisLabels, LissajousPutsChannelAAcrossAndChannelBUp) {
  ScopeViewState s = test::SquarePlot();
  s.scopeType = kLissajous;
  s.aCode = test::kPlusMinus500mV;
  s.aMult = 2;
  const settings::DisplaySettings display;
  const Drawn d = Draw(s, display);

  // Across: channel A from −250 mV to +250 mV, the end labels inside the plot's width.
  EXPECT_EQ(d.Text("-250").at, (Point{40, 228}));
  EXPECT_EQ(d.Text("250").at, (Point{221, 228}));
  EXPECT_EQ(d.Text("A(mV)").at, (Point{209, 235}));
  EXPECT_EQ(d.Text("-250").colour, display.channelAColor);
  EXPECT_EQ(s.xLabelSpan, 500);
  // Up: channel B's ±1 V on the left, nothing on the right.
  EXPECT_EQ(d.Text("1.00").at, (Point{14, 24}));
  EXPECT_EQ(d.Text("1.00").colour, display.channelAColor);
  EXPECT_EQ(s.aLabelSpan, 2);
  for (const auto& t : d.canvas.texts) EXPECT_LT(t.at.x, 239) << t.text;
}

}  // namespace
}  // namespace quillon::scope
