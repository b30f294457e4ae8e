/*
 * Tests what CLumetraView::OnDraw paints, recorded by a RecordingCanvas: the background fill, the
 * dashed grid and solid border inside the laid-out plot, the clipped channel traces, the Lissajous
 * line, the title with notes, and a layout that waits for OnSize. Before each test the fixture
 * attaches a document with two eight-bit ±1 V channels whose samples are constant, A at +64 counts
 * and B at −64. Each test changes the view state, the instrument's display settings or the
 * document, then calls Paint, which draws into a fresh 280 × 260 canvas. LinesOf then picks out
 * the recorded lines by colour and pen style.
 */
#include "scope/lumetra_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/fake_document_host.h"
#include "eight_bit_record.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/sim/fake_view_host.h"
#include "platform/sim/recording_canvas.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::scope {
namespace {

using platform::PenStyle;
using platform::Point;
using platform::Rect;
using platform::sim::RecordingCanvas;
using settings::DrawMode;

constexpr std::uint16_t kPlusMinus1V = 0xC001;
constexpr std::uint16_t k200ms = 0x30C8;

// A 280 × 260 view (6 × 12 pixel characters) showing a two-channel 8-bit
// record at ±1 V full scale, 0.1 ms between samples.
class LumetraViewTest : public testing::Test {
 protected:
  LumetraViewTest() {
    ScopeViewState& s = view.State();
    s.xCode = k200ms;
    s.aCode = kPlusMinus1V;
    s.bCode = kPlusMinus1V;
    UseEightBitOneVoltChannels(doc);
    // With code 6 this gives 0.1 ms between samples, so 10000 samples span 1 s.
    doc.intervalMantissa = 100;
    doc.intervalCode = 6;
    doc.sampleCount = 10000;
    // At zero level 128 and 1/128 V per count, A sits at a steady +0.5 V and B at −0.5 V.
    doc.channelA.samples.assign(10000, 128 + 64);
    doc.channelB.samples.assign(10000, 128 - 64);
    view.AttachDocument(&doc);
  }

  // A new canvas on every call keeps one paint's records from mixing with the next; its size
  // matches the host's client area.
  RecordingCanvas Paint() {
    RecordingCanvas canvas({280, 260});
    view.OnDraw(canvas);
    return canvas;
  }
  // Lines keep the order they were drawn in, so an index into the result means draw order.
  std::vector<RecordingCanvas::Line> LinesOf(const RecordingCanvas& canvas, std::uint32_t colour,
                                             PenStyle style) const {
    std::vector<RecordingCanvas::Line> found;
    for (const auto& line : canvas.lines) {
      if (line.colour == colour && line.style == style) found.push_back(line);
    }
    return found;
  }

  instrument::Instrument instrument;
  panel::ParameterToolbars toolbars;
  platform::sim::FakeViewHost host{{280, 260}};
  platform::sim::ScriptedUi ui;
  document::FakeDocumentHost docHost;
  // Members are built in declaration order, so instrument, the hosts and the toolbars must be
  // declared above doc and view, which take references to them.
  document::CLumetraDoc doc{instrument, docHost};
  CLumetraView view{toolbars, instrument, host, ui};
};

TEST_F(LumetraViewTest, PaintsBackgroundGridAndBorderInsideTheLaidOutPlot) {
  const RecordingCanvas canvas = Paint();
  const settings::DisplaySettings& d = instrument.display;
  ASSERT_FALSE(canvas.fills.empty());
  // The first fill covers the whole canvas, not just the plot.
  EXPECT_EQ(canvas.fills[0].rect, (Rect{0, 0, 280, 260}));
  EXPECT_EQ(canvas.fills[0].colour, d.backgroundColor);

  // Both vertical bars take 16 columns; labels take four characters a side.
  const Rect p = view.State().plotRect;
  // Left 16 + 4 × 6 = 40, right 280 − 16 − 24 = 240.
  EXPECT_EQ(p, (Rect{40, 18, 240, 243}));
  // The paint itself computed the layout and cleared the flag.
  EXPECT_FALSE(view.State().layoutDirty);

  // Five horizontal lines, then five vertical ones, at quarters of the plot with both edges
  // included.
  const auto dashed = LinesOf(canvas, d.gridColor, PenStyle::Dash);
  ASSERT_EQ(dashed.size(), 10u);
  for (int i = 0; i <= 4; ++i) {
    // For i = 1: y = 18 + 225 / 4 = 74 and x = 40 + 200 / 4 = 90.
    const int y = p.top + (p.bottom - p.top) * i / 4;
    const int x = p.left + (p.right - p.left) * i / 4;
    EXPECT_EQ(dashed[i].points, (std::vector<Point>{{p.left, y}, {p.right, y}}));
    EXPECT_EQ(dashed[5 + i].points, (std::vector<Point>{{x, p.top}, {x, p.bottom}}));
  }
  const auto border = LinesOf(canvas, d.gridColor, PenStyle::Solid);
  ASSERT_GE(border.size(), 4u);
  // The border's top edge is drawn first and its left edge, from bottom to top, fourth.
  EXPECT_EQ(border[0].points, (std::vector<Point>{{p.left, p.top}, {p.right, p.top}}));
  EXPECT_EQ(border[3].points, (std::vector<Point>{{p.left, p.bottom}, {p.left, p.top}}));
}

TEST_F(LumetraViewTest, TracesAreClippedToThePlotInTheirChannelsColours) {
  const settings::DisplaySettings& d = instrument.display;
  {
    const RecordingCanvas canvas = Paint();  // decimated: one polyline per channel
    ASSERT_GE(canvas.clips.size(), 2u);
    EXPECT_EQ(canvas.clips[0], view.State().plotRect);
    // An empty rectangle follows the plot clip, lifting the clip after the traces.
    EXPECT_EQ(canvas.clips[1], Rect{});
    const auto a = LinesOf(canvas, d.channelAColor, PenStyle::Solid);
    const auto b = LinesOf(canvas, d.channelBColor, PenStyle::Solid);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(a[0].polyline);
    // In the default mode one polyline carries every point that countA reports for channel A.
    EXPECT_EQ(a[0].points.size(), static_cast<std::size_t>(view.State().countA));
    EXPECT_TRUE(b[0].polyline);
  }
  // d refers to instrument.display, so its colours stay current after this change.
  instrument.display.drawMode = DrawMode::AllPoints;
  const RecordingCanvas canvas = Paint();  // every sample, point to point
  const auto a = LinesOf(canvas, d.channelAColor, PenStyle::Solid);
  ASSERT_FALSE(a.empty());
  EXPECT_FALSE(a[0].polyline);
  // Point-to-point mode draws separate segments, at least one between each pair of neighbouring
  // samples.
  EXPECT_GE(a.size(), static_cast<std::size_t>(view.State().countA - 1));
}

TEST_F(LumetraViewTest, LissajousDrawsOneLineOfAAgainstB) {
  ScopeViewState& s = view.State();
  s.scopeType = kLissajous;
  // A multiplier of 0 (Off) scales like x1, so each channel's ±1 V spans the whole plot.
  s.aMult = 0;
  s.bMult = 0;
  const RecordingCanvas canvas = Paint();
  const auto a = LinesOf(canvas, instrument.display.channelAColor, PenStyle::Solid);
  ASSERT_FALSE(a.empty());
  // +64 counts: half a screen right of the middle column; −64: half down.
  const Rect p = s.plotRect;
  const int w = p.right - p.left + 1;
  const int h = p.bottom - p.top + 1;
  // With plot {40, 18, 240, 243}: w = 201 and h = 226, so A's +0.5 V gives 40 + 100 + 50 = 190 and
  // B's −0.5 V gives 18 + 113 + 56 = 187.
  EXPECT_EQ(a[0].points[1], (Point{p.left + w / 2 + w / 4, p.top + h / 2 + h / 4}));
  // The one A-against-B line is in A's colour, and nothing is drawn in B's.
  EXPECT_TRUE(LinesOf(canvas, instrument.display.channelBColor, PenStyle::Solid).empty());
  EXPECT_NE(canvas.FindText("LISSAJOUS PATTERN"), nullptr);
}

TEST_F(LumetraViewTest, TitleCarriesTheNotesOnlyWhenShownAndNotEmpty) {
  struct Case {
    const char* notes;
    int shown;
    const char* title;
  };
  // Empty notes are dropped even when shown. In the last case a single high byte in the notes must
  // appear in the title as the two-byte sequence given.
  const Case cases[] = {{"", 1, "WAVEFORM"},
                        {"hum at 50 Hz", 0, "WAVEFORM"},
                        {"hum at 50 Hz", 1, "WAVEFORM:hum at 50 Hz"},
                        {"caf\xe9", 1, "WAVEFORM:caf\xc3\xa9"}};
  for (const Case& c : cases) {
    doc.notes = c.notes;
    doc.notesShown = c.shown;
    const RecordingCanvas canvas = Paint();
    const auto* title = canvas.FindText(c.title);
    ASSERT_NE(title, nullptr) << c.title;
    const Rect p = view.State().plotRect;
    const int width = canvas.TextExtent(c.title).width;
    // The title is centred on the plot's middle column, and its top is 1.15 × 12 + 243 − 7 =
    // 249.8, truncated to 249.
    EXPECT_EQ(title->at, (Point{(p.left + p.right) / 2 - width / 2,
                                static_cast<int>(1.15 * 12 + p.bottom - 7)}));
    EXPECT_EQ(title->colour, instrument.display.textColor);
  }
}

TEST_F(LumetraViewTest, LayoutWaitsForTheNextPaintAfterAResize) {
  Paint();
  const Rect before = view.State().plotRect;
  host.client = {400, 300};
  Paint();
  EXPECT_EQ(view.State().plotRect, before);  // not told of the resize yet
  // Only OnSize marks the layout for recomputing; the next paint then uses the new client area.
  view.OnSize();
  Paint();
  // The plot grows by the whole 120 × 40 increase of the client area, since the margins stay
  // fixed.
  EXPECT_EQ(view.State().plotRect.right, before.right + 120);
  EXPECT_EQ(view.State().plotRect.bottom, before.bottom + 40);
}

TEST_F(LumetraViewTest, WithoutADocumentOnlyTheFrameworkIsDrawn) {
  view.AttachDocument(nullptr);
  const RecordingCanvas canvas = Paint();
  // With no document, the sample counts are zero and no trace is drawn, but the grid and title
  // still are.
  EXPECT_EQ(view.State().countA + view.State().countB, 0);
  EXPECT_TRUE(LinesOf(canvas, instrument.display.channelAColor, PenStyle::Solid).empty());
  EXPECT_NE(canvas.FindText("WAVEFORM"), nullptr);
}

}  // namespace
}  // namespace quillon::scope
