#include "scope/trigger_markers.h"

#include <gtest/gtest.h>

#include <vector>

#include "scope/square_plot.h"

namespace quillon::scope {
namespace {

using platform::Point;
using platform::sim::RecordingCanvas;

std::vector<std::vector<Point>> Segments(const RecordingCanvas& canvas) {
  std::vector<std::vector<Point>> segments;
  for (const auto& line : canvas.lines) segments.push_back(line.points);
  return segments;
}

// Both channels ±1 V at 10 ms per screen; a level 33 counts above zero at
// 8 bits on a 1000 mV input: 257.8 mV, 25.8 rows above the middle on ±1 V.
class TriggerMarkersTest : public testing::Test {
 protected:
  TriggerMarkersTest() {
    instrument.trigger.mode = panel::TriggerMode::Repeat;
    instrument.trigger.levelCounts = 161;
    instrument.trigger.levelMarkerShown = true;
    instrument.sampling.resolution = 8;
    instrument.sampling.samplesPerSecond = 44100;
  }
  RecordingCanvas Draw() {
    RecordingCanvas canvas = test::Canvas();
    DrawTriggerMarkers(canvas, state, ScopeMapping(state), instrument);
    return canvas;
  }

  ScopeViewState state = test::SquarePlot();
  instrument::Instrument instrument;
};

TEST_F(TriggerMarkersTest, RisingAndFallingArrowsPointFromTheLevelAtTheLeftEdge) {
  RecordingCanvas up = Draw();
  EXPECT_EQ(Segments(up), (std::vector<std::vector<Point>>{{{37, 104}, {43, 104}},
                                                           {{40, 104}, {40, 92}},
                                                           {{37, 98}, {40, 92}},
                                                           {{40, 92}, {43, 98}}}));
  for (const auto& line : up.lines) EXPECT_EQ(line.colour, instrument.display.channelAColor);

  instrument.trigger.edge = panel::TriggerEdge::Down;
  EXPECT_EQ(Segments(Draw()), (std::vector<std::vector<Point>>{{{43, 104}, {37, 104}},
                                                               {{40, 104}, {40, 116}},
                                                               {{43, 110}, {40, 116}},
                                                               {{40, 116}, {37, 110}}}));
}

TEST_F(TriggerMarkersTest, SourceBPutsTheArrowOnChannelBsScale) {
  state.bCode = test::kPlusMinus500mV;  // 257.8 mV is 51.6 rows up on ±500 mV
  instrument.trigger.source = panel::TriggerSource::B;
  RecordingCanvas canvas = Draw();
  ASSERT_FALSE(canvas.lines.empty());
  EXPECT_EQ(canvas.lines[0].points[0], (Point{37, 78}));
  EXPECT_EQ(canvas.lines[0].colour, instrument.display.channelBColor);

  state.bCode = 0;  // no scale to put the level on
  EXPECT_TRUE(Draw().lines.empty());
}

TEST_F(TriggerMarkersTest, NothingWithoutTriggeringATypedLevelOrTheWaveformType) {
  struct Case {
    panel::TriggerMode mode;
    bool typed;
    int type;
  };
  using enum panel::TriggerMode;
  for (const Case& c : std::vector<Case>{{None, true, kWaveform},
                                         {Repeat, false, kWaveform},
                                         {Single, true, kSum},
                                         {Repeat, true, kDifference},
                                         {Repeat, true, kLissajous}}) {
    instrument.trigger.mode = c.mode;
    instrument.trigger.levelMarkerShown = c.typed;
    instrument.trigger.delaySamples = -100;
    state.scopeType = c.type;
    EXPECT_TRUE(Draw().lines.empty()) << static_cast<int>(c.mode) << c.typed << c.type;
  }
}

TEST_F(TriggerMarkersTest, PreTriggerMarksThePositionOnTheTopEdge) {
  instrument.trigger.delaySamples = 0;
  EXPECT_EQ(Draw().lines.size(), 4u);  // the arrow only

  // 10 ms over 200 columns at 44.1 kHz: 2.205 samples per column, so 100
  // samples before the record's start is column 40 + 45.35.
  instrument.trigger.delaySamples = -100;
  RecordingCanvas canvas = Draw();
  ASSERT_EQ(canvas.lines.size(), 6u);
  EXPECT_EQ(state.triggerX, 85);
  EXPECT_EQ(canvas.lines[4].points, (std::vector<Point>{{85, 30}, {85, 36}}));
  EXPECT_EQ(canvas.lines[5].points, (std::vector<Point>{{88, 30}, {82, 30}}));
  EXPECT_EQ(canvas.lines[5].colour, instrument.display.channelAColor);

  // Beyond the plot after scrolling the start out of view: stored, not drawn.
  state.xMult = 2;
  state.hPos = 10;  // scrolled on by a screen: 100 samples are 90.7 columns
  canvas = Draw();
  EXPECT_EQ(state.triggerX, -69);
  EXPECT_EQ(canvas.lines.size(), 4u);
}

}  // namespace
}  // namespace quillon::scope
