/*
 * Tests cursor drawing and the statistics lines on a recording canvas over the square test plot.
 * The fixture holds the view state, display colours and a document built on an instrument and a
 * fake host. Each test edits state, or doc.statistics, before drawing. It then finds texts by
 * content and checks their colour and position, or counts the lines drawn.
 */
#include "scope/cursor_readout.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/fake_document_host.h"
#include "instrument/instrument.h"
#include "scope/square_plot.h"
#include "scope/statistics_lines.h"

namespace quillon::scope {
namespace {

using platform::Point;
using platform::sim::RecordingCanvas;

// Both channels ±1 V (0.01 V per row, 0 V on row 130) at 10 ms per screen
// (50 us per column).
class CursorReadoutTest : public testing::Test {
 protected:
  RecordingCanvas DrawCursorsOnly() {
    // The mapping is rebuilt from state on each call, so edits a test makes first are taken into
    // account.
    RecordingCanvas canvas = test::Canvas();
    DrawCursors(canvas, state, ScopeMapping(state), display);
    return canvas;
  }
  RecordingCanvas DrawStatistics() {
    RecordingCanvas canvas = test::Canvas();
    DrawStatisticsLines(canvas, state, doc, display);
    return canvas;
  }
  // t is in seconds and v in volts, read as 1.010ms and 505.000mV in the readout.
  static void Set(Cursor& c, int channel, float t, float v) {
    c.channel = channel;
    c.t = t;
    c.v = v;
  }

  ScopeViewState state = test::SquarePlot();
  settings::DisplaySettings display;
  instrument::Instrument instrument;
  document::FakeDocumentHost host;
  document::CLumetraDoc doc{instrument, host};
};

TEST_F(CursorReadoutTest, CursorFollowsItsTimeAndValueInTheInversePen) {
  // 0.00101 s at 50 us a column is 20.2 columns right of column 40. 0.505 V at 0.01 V a row is
  // 50.5 rows above row 130.
  Set(state.cursor1, 1, 0.00101f, 0.505f);  // column 60.2, row 79.5
  // Zeroing x and y shows that drawing writes back the truncated positions 60 and 79.
  state.cursor1.x = state.cursor1.y = 0;
  RecordingCanvas canvas = DrawCursorsOnly();

  EXPECT_EQ(state.cursor1.x, 60);
  EXPECT_EQ(state.cursor1.y, 79);
  ASSERT_EQ(canvas.lines.size(), 2u);
  // The vertical line spans plot rows 30 to 229, and the horizontal one spans columns 40 to 239.
  EXPECT_EQ(canvas.lines[0].points, (std::vector<Point>{{60, 30}, {60, 229}}));
  EXPECT_EQ(canvas.lines[1].points, (std::vector<Point>{{40, 79}, {239, 79}}));
  // The inverse pen is the channel colour with its low 24 bits flipped.
  EXPECT_EQ(canvas.lines[0].colour, display.channelAColor ^ 0xFFFFFFu);
  const RecordingCanvas::Text* number = canvas.FindText("1");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->at, (Point{60, 79}));
  EXPECT_EQ(number->colour, display.channelAColor);

  // The only cursor: its position, centred 1 character above the plot.
  const RecordingCanvas::Text* readout = canvas.FindText("1.010ms 505.000mV");
  ASSERT_NE(readout, nullptr);
  EXPECT_EQ(readout->at, (Point{139 - 51, 18}));
  EXPECT_EQ(readout->colour, display.channelAColor);
}

TEST_F(CursorReadoutTest, CursorScrolledOutOfViewKeepsOnlyItsReadout) {
  // 0.02 s is 400 columns, past column 239, and 1.5 V is above the +1 V top row.
  Set(state.cursor2, 2, 0.02f, 1.5f);  // beyond the right end and above the top
  RecordingCanvas canvas = DrawCursorsOnly();
  EXPECT_TRUE(canvas.lines.empty());
  EXPECT_EQ(canvas.FindText("2"), nullptr);
  ASSERT_NE(canvas.FindText("20.000ms 1.500V"), nullptr);
  EXPECT_EQ(canvas.FindText("20.000ms 1.500V")->colour, display.channelBColor);
}

TEST_F(CursorReadoutTest, DifferenceReadoutColourTellsWhetherTheChannelsMatch) {
  struct Case {
    int channel2;
    std::uint32_t colour;
  };
  // Matching channels take that channel's colour, and mixed channels take the text colour.
  for (const Case& c : std::vector<Case>{{1, display.channelAColor}, {2, display.textColor}}) {
    Set(state.cursor1, 1, 0.001f, 0.5f);
    Set(state.cursor2, c.channel2, 0.003f, -0.25f);
    RecordingCanvas canvas = DrawCursorsOnly();
    // 0.003 − 0.001 gives 2 ms, and −0.25 − 0.5 gives −750 mV.
    const RecordingCanvas::Text* readout = canvas.FindText("T2-T1=2.000ms;B2-B1=-750.000mV");
    ASSERT_NE(readout, nullptr) << c.channel2;
    EXPECT_EQ(readout->colour, c.colour) << c.channel2;
    EXPECT_EQ(readout->at.y, 18);
  }
}

TEST_F(CursorReadoutTest, LissajousReadoutsSpeakOfVoltsOnBothAxes) {
  state.scopeType = kLissajous;
  Set(state.cursor1, 1, 0.25f, 0.5f);
  // In Lissajous mode t holds volts across the plot, so 0.25 reads as 250.000mV.
  EXPECT_NE(DrawCursorsOnly().FindText("250.000mV 500.000mV"), nullptr);

  Set(state.cursor2, 1, -0.25f, 0.5f);
  // −0.25 − 0.25 gives −500 mV across, and equal values up give 0.000V.
  EXPECT_NE(DrawCursorsOnly().FindText("A2-A1=-500.000mV;B2-B1=0.000V"), nullptr);
}

TEST_F(CursorReadoutTest, StatisticsOfAConstantVoltShowEitherPairAboveThePlot) {
  // Four values per channel, read as max, min, mean and RMS: A is 1, 0, 1, 1 and B is 0.25, −0.5,
  // −0.125, 0.375.
  doc.statistics = {1.0f, 0.0f, 1.0f, 1.0f, 0.25f, -0.5f, -0.125f, 0.375f};
  state.countA = state.countB = 2;

  RecordingCanvas meanRms = DrawStatistics();
  ASSERT_EQ(meanRms.texts.size(), 2u);
  EXPECT_EQ(meanRms.texts[0].text, "Mean=1.000V RMS=1.000V");
  EXPECT_EQ(meanRms.texts[0].colour, display.channelAColor);
  EXPECT_EQ(meanRms.texts[0].at, (Point{139 - 66, 30 - 24 + 4}));
  EXPECT_EQ(meanRms.texts[1].text, "Mean=-0.125V RMS=0.375V");
  EXPECT_EQ(meanRms.texts[1].colour, display.channelBColor);
  EXPECT_EQ(meanRms.texts[1].at.y, 30 - 12 + 1);

  // Mode 1 shows max and min. With B switched off, one line is left and it sits at a different
  // height.
  state.statsMode = 1;
  state.bCode = 0;
  state.countB = 0;
  RecordingCanvas maxMin = DrawStatistics();
  ASSERT_EQ(maxMin.texts.size(), 1u);
  EXPECT_EQ(maxMin.texts[0].text, "Max=1.000V Min=0.000V");
  EXPECT_EQ(maxMin.texts[0].at.y, 30 - 12 - 2);
}

TEST_F(CursorReadoutTest, StatisticsGiveWayToCursorsAndNeedTwoPoints) {
  // A single point on A draws no line, so only B's line in B's colour remains.
  state.countA = 1;
  state.countB = 2;
  RecordingCanvas canvas = DrawStatistics();
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].colour, display.channelBColor);

  // A cursor on channel 2 suppresses every statistics line.
  state.cursor2.channel = 2;
  EXPECT_TRUE(DrawStatistics().texts.empty());
}

}  // namespace
}  // namespace quillon::scope
