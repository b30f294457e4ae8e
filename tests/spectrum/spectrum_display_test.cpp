// What the spectrum view draws: where a spectrum's peak lands on linear and
// logarithmic axes, the labels of the axes, the dB scale, and what is left
// when both channels are off. Paints go to a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "spectrum/fft_failing_allocation.h"
#include "spectrum/spectrum_x_axis.h"
#include "spectrum_view_rig.h"

namespace quillon::spectrum {
namespace {

namespace ids = panel::ids;
using fixtures::Sine;
using fixtures::SpectrumViewRig;
using platform::Point;
using platform::ScrollBarId;
using platform::sim::RecordingCanvas;

// The point of a trace highest on screen (the smallest row).
Point Highest(const std::vector<Point>& points, int count) {
  return *std::min_element(points.begin(), points.begin() + count,
                           [](Point a, Point b) { return a.y < b.y; });
}

// The texts drawn in a colour, top to bottom.
std::vector<std::string> TextsIn(const RecordingCanvas& canvas, std::uint32_t colour) {
  std::vector<RecordingCanvas::Text> found;
  for (const auto& t : canvas.texts) {
    if (t.colour == colour) found.push_back(t);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.at.y < b.at.y; });
  std::vector<std::string> texts;
  for (const auto& t : found) texts.push_back(t.text);
  return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A 1 kHz sine sampled at 8000 Hz, N = 1024 on "2kH": bin 128 of 513.
class SineAt8000 : public testing::Test {
 protected:
  SineAt8000() {
    rig.record.SetA(Sine(8192, 1000, 0.5, 8000));
    rig.Open();
    rig.ChooseLabel(ids::kFftPoints, "1024");
    rig.ChooseLabel(ids::kSpectrumXRange, "2kH");
  }
  SpectrumViewRig rig;
};

TEST_F(SineAt8000, PeaksAtHalfThePlotWidthOnTheLinearAxis) {
  rig.Paint();
  const auto& s = rig.State();
  ASSERT_GT(s.countA, 100);
  EXPECT_FALSE(s.decimated);  // 513 bins on 2 × W columns: every result is drawn
  const int w = rig.Plot().right - rig.Plot().left + 1;
  EXPECT_NEAR(Highest(s.pointsA, s.countA).x, rig.Plot().left + w / 2, 1);
  EXPECT_EQ(Highest(s.pointsA, s.countA).y, rig.Plot().top);  // normalised: the peak at the top
  EXPECT_NEAR(rig.view.Analysis().PeakA().position, 1000.0f, 0.01f);
}

TEST_F(SineAt8000, OnTheLogarithmicAxisBinOneSitsAtTheLeftEdgeAndThePeakAtLog128) {
  rig.SetAxes(/*logX=*/true, /*dbY=*/false, /*normalized=*/true);
  const RecordingCanvas canvas = rig.Paint();
  const auto& s = rig.State();
  const SpectrumMapping map = rig.Mapping();
  const int x0 = rig.Plot().left;
  const int w = rig.Plot().right - x0 + 1;
  const double delta = (std::log10(2000.0) - std::log10(7.8125)) / w;
  EXPECT_FLOAT_EQ(map.LowestFrequency(), 7.8125f);
  EXPECT_EQ(map.ColumnOfIndex(1), x0);
  EXPECT_NEAR(Highest(s.pointsA, s.countA).x, x0 + static_cast<int>(std::log10(128.0) / delta), 1);
  // Decades labelled at 1, 2 and 5, no title, "Hz" as the unit.
  const auto texts = TextsIn(canvas, rig.instrument.display.textColor);
  for (const char* label : {"10", "20", "50", "100", "200", "500", "1k"}) {
    EXPECT_TRUE(Contains(texts, label)) << label;
  }
  EXPECT_FALSE(Contains(texts, "AMPLITUDE SPECTRUM   "));
  EXPECT_TRUE(Contains(texts, "Hz"));
}

// Both channels' lowest value labels (volts; the dB scale labels no bottom
// line) and the frequency axis' end labels share the plot's bottom corners
// without running into each other.
TEST_F(SineAt8000, BottomCornerLabelsStandClear) {
  rig.record.SetAB(Sine(8192, 1000, 0.5, 8000), Sine(8192, 2000, 0.5, 8000));
  rig.Open();
  const RecordingCanvas canvas = rig.Paint();
  const auto& display = rig.instrument.display;
  const auto lowest = [&](std::uint32_t colour) {
    RecordingCanvas::Text found;
    for (const auto& t : canvas.texts) {
      if (t.colour == colour && t.text == "0.00")
        found = t;  // the last one drawn is the bottom line's
    }
    return found;
  };
  const RecordingCanvas::Text a = lowest(display.channelAColor);
  const RecordingCanvas::Text b = lowest(display.channelBColor);
  const RecordingCanvas::Text* first =
      canvas.FindText("0.00");  // the frequency axis' start, drawn first
  const RecordingCanvas::Text* last = canvas.FindText("5.00");
  ASSERT_TRUE(first != nullptr && last != nullptr);
  ASSERT_EQ(first->colour, display.textColor);
  EXPECT_GT(a.at.y, rig.Plot().bottom - 12);
  EXPECT_FALSE(canvas.Overlap(a, *first));
  EXPECT_FALSE(canvas.Overlap(b, *last));
}

TEST(LogAxisLabel, SpellsHundredthsOfAHertzByTheirDigits) {
  const std::pair<long long, const char*> cases[] = {
      {5, "0.05"},    {50, "0.5"},      {100, "1"},         {2000, "20"},     {50000, "500"},
      {100000, "1k"}, {5000000, "50k"}, {20000000, "200k"}, {200000000, "2M"}};
  for (const auto& [hundredths, text] : cases)
    EXPECT_EQ(LogAxisLabel(hundredths), text) << hundredths;
}

TEST(SpectrumXAxis, ZoomShowsTheHorizontalBarAndTwoPlotWidths) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  rig.Paint();
  EXPECT_FALSE(rig.host.bars[0].shown);
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x2");
  rig.Paint();
  EXPECT_TRUE(rig.host.bars[0].shown);
  EXPECT_EQ(rig.host.bars[0].max, 100);
  EXPECT_EQ(rig.State().scroll.xPos, 50);  // centred
  // Centred at x2 the plot shows the middle half of "5kH": 1250 … 3750 Hz.
  const SpectrumMapping map = rig.Mapping();
  EXPECT_NEAR(map.XValueAt(rig.Plot().left), 1250.0f, 5.0f);
  EXPECT_NEAR(map.XValueAt(rig.Plot().right), 3750.0f, 5.0f);
}

TEST(SpectrumYAxis, LabelsFollowRangeMultiplierAndNormalisation) {
  struct Case {
    const char* name;
    bool normalized;
    const char* range;
    const char* mult;
    std::vector<std::string> labels;  // top to bottom, then the channel label
  };
  const Case cases[] = {
      {"1v at x2 in millivolts", false, "1v", "x2", {"A(mV)", "750", "500", "250"}},
      {"normalised at x2", true, "1", "x2", {"A", "0.750", "0.500", "0.250"}},
      {"1v at x1", false, "1v", "x1", {"A(V)", "1.00", "0.50", "0.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpectrumViewRig rig;
    rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
    rig.Open();
    rig.SetAxes(false, false, c.normalized);
    rig.ChooseLabel(ids::kSpectrumARange, c.range);
    rig.ChooseLabel(ids::kSpectrumAMultiplier, c.mult);
    const auto texts = TextsIn(rig.Paint(), rig.instrument.display.channelAColor);
    for (const std::string& label : c.labels) EXPECT_TRUE(Contains(texts, label)) << label;
  }
}

TEST(SpectrumYAxis, CorrelationRangeReadsPlusOneToMinusOne) {
  SpectrumViewRig rig;
  rig.record.SetA(fixtures::Rough(4096, 3));
  rig.Open();
  rig.ChooseLabel(ids::kSpectrumType, "ACR");
  EXPECT_EQ(rig.Selected(ids::kSpectrumARange),
            "\xC2\xB1"
            "1");
  const auto texts = TextsIn(rig.Paint(), rig.instrument.display.channelAColor);
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "1.00", "0.00", "-1.00"}));
}

TEST(SpectrumDb, ScaleSpansAHundredDecibelsInTensAtX1) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.01, 8000));
  rig.Open();
  rig.SetAxes(false, /*dbY=*/true, /*normalized=*/false);
  rig.ChooseLabel(ids::kSpectrumARange, "1v");
  const RecordingCanvas canvas = rig.Paint();
  std::vector<int> marks;
  for (const auto& t : canvas.texts) {
    const bool mark =
        t.text != "A(dB)" && t.text.rfind("FA=", 0) != 0;  // not the label or the peak
    if (t.colour == rig.instrument.display.channelAColor && mark)
      marks.push_back(std::stoi(t.text));
  }
  // "1v" puts 20·log10(√2) ≈ 3 dB at the top: the marks run 0 … −90.
  EXPECT_EQ(marks, (std::vector<int>{0, -10, -20, -30, -40, -50, -60, -70, -80, -90}));
  // No dashed horizontal grid in dB mode: the marks' solid lines replace it.
  int dashedHorizontal = 0;
  for (const auto& l : canvas.lines) {
    dashedHorizontal += l.style == platform::PenStyle::Dash && l.points[0].y == l.points[1].y;
  }
  EXPECT_EQ(dashedHorizontal, 0);
  // A zero result lies about 4000 dB down, far below the plot.
  const SpectrumMapping map = rig.Mapping();
  EXPECT_GT(map.RowOfResult(Channel::A, 0.0f),
            rig.Plot().bottom + 30 * (rig.Plot().bottom - rig.Plot().top));
}

// The same sine reads the same level on a millivolt and a volt range: the
// trace, the scale marks and the readouts use one dB offset on every range.
TEST(SpectrumDb, ASineReadsTheSameLevelOnMillivoltAndVoltRanges) {
  for (const char* range : {"20mv", "1v"}) {
    SCOPED_TRACE(range);
    SpectrumViewRig rig;
    // 10 mV peak on bin 128 at N = 1024: RMS 7.07 mV, 20·log10(√2 · 7.07 mV) = −40 dB.
    rig.record.SetA(Sine(8192, 1000, 0.01, 8000));
    rig.Open();
    rig.ChooseLabel(ids::kFftPoints, "1024");
    rig.SetAxes(false, true, false);
    rig.ChooseLabel(ids::kSpectrumARange, range);
    const RecordingCanvas canvas = rig.Paint();
    const SpectrumMapping map = rig.Mapping();
    const int peakRow = Highest(rig.State().pointsA, rig.State().countA).y;
    const float level =
        (map.ZeroRow(Channel::A) - static_cast<float>(peakRow)) / map.PixelsPerUnit(Channel::A);
    EXPECT_NEAR(level, -40.0f, 0.5f);
    const RecordingCanvas::Text* mark = canvas.FindText("-40");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->at.y + 8, peakRow, 2);
  }
}

TEST(SpectrumDisplay, BothChannelsOffStillDrawGridFrameLabelsAndTitle) {
  SpectrumViewRig rig;
  rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 500, 0.5, 8000));
  rig.Open();
  rig.Choose(ids::kSpectrumARange, 0);
  rig.Choose(ids::kSpectrumBRange, 0);
  const RecordingCanvas canvas = rig.Paint();
  EXPECT_EQ(rig.State().countA + rig.State().countB, 0);
  const auto& display = rig.instrument.display;
  int dashed = 0, solid = 0;
  for (const auto& l : canvas.lines) {
    EXPECT_EQ(l.colour, display.gridColor);  // no trace, no cursor
    (l.style == platform::PenStyle::Dash ? dashed : solid)++;
  }
  EXPECT_EQ(dashed, 10);
  EXPECT_EQ(solid, 4);
  const auto texts = TextsIn(canvas, display.textColor);
  for (const char* t : {"0.00", "2.50", "5.00", "kHz", "AMPLITUDE SPECTRUM   "})
    EXPECT_TRUE(Contains(texts, t)) << t;
}

TEST(SpectrumDisplay, TitleNamesTheTypeAndCarriesShownNotes) {
  SpectrumViewSettings v;
  v.normalized = false;
  EXPECT_EQ(SpectrumTitle(v, nullptr), "RMS AMPLITUDE SPECTRUM         ");
  fixtures::TestRecord record;
  record.doc.notes = "bench 3";
  record.doc.notesShown = 1;
  v.type = kCcr;
  EXPECT_EQ(SpectrumTitle(v, &record.doc), "CROSS CORRELATION:bench 3");
}

// Scrolling, resizing and repainting reuse the results; a new record, a
// setting or an axis option computes once.
TEST(SpectrumDisplay, TheComputationRunsOncePerChangeNotPerRepaint) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  const SpectrumAnalysis& analysis = rig.view.Analysis();
  rig.Paint();
  const int first = analysis.Passes();
  EXPECT_EQ(first, 1);
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x5");
  rig.Paint();
  EXPECT_EQ(analysis.Passes(), first + 1);
  OnSpectrumScroll(rig.context, ScrollBarId::Horizontal, platform::ScrollCode::PageDown, 0);
  rig.view.OnSize();
  rig.Paint();
  rig.Paint();
  EXPECT_EQ(analysis.Passes(), first + 1);
  rig.view.OnNewRecord();
  rig.Paint();
  rig.Paint();
  EXPECT_EQ(analysis.Passes(), first + 2);
}

// Trace arrays that cannot grow: one point per column from then on, and the
// message once the paint is over, never from inside it.
TEST(SpectrumDisplay, ArraysThatCannotGrowFallBackToOnePointPerColumn) {
  SpectrumViewRig rig(96000, {3100, 400});
  rig.record.SetA(fixtures::Rough(40000, 9));
  rig.Open();
  rig.ChooseLabel(ids::kFftPoints, "32768");
  rig.Paint();  // computed; one point per column needs no more than 8192
  ASSERT_TRUE(rig.State().decimated);
  rig.instrument.display.drawMode = settings::DrawMode::AllPoints;
  rig.view.OnSize();
  {
    // Every result on 3000 columns wants 12000 points an array; 8192 fit.
    const fixtures::FailingAllocation outOfMemory(8192 * sizeof(platform::Point));
    rig.Paint();
  }
  EXPECT_EQ(rig.instrument.display.drawMode, settings::DrawMode::OnePointPerColumn);
  EXPECT_TRUE(rig.State().decimated);
  EXPECT_EQ(rig.State().capacity, SpectrumViewState::kDefaultCapacity);
  EXPECT_GT(rig.State().countA, 2000);
  EXPECT_TRUE(rig.ui.messages.empty());  // not from inside the paint
  rig.host.RunPosted();
  EXPECT_EQ(rig.ui.messages, std::vector<std::string>{"Out of memory."});
  EXPECT_TRUE(rig.host.commands.empty());
}

}  // namespace
}  // namespace quillon::spectrum
