// Taps and double taps on the spectrum view, the two cursors and their
// readouts, and the peak readouts shown while no cursor is set.
#include <gtest/gtest.h>

#include <string>

#include "spectrum/spectrum_taps.h"
#include "spectrum_view_rig.h"

namespace quillon::spectrum {
namespace {

namespace ids = panel::ids;
using fixtures::Sine;
using fixtures::SpectrumViewRig;
using platform::sim::RecordingCanvas;

// The readout line above the plot, top edge at y0 − ch.
const RecordingCanvas::Text* Readout(const RecordingCanvas& canvas, const SpectrumViewRig& rig) {
  // Returns the first recorded text whose anchor row is exactly 12 above the plot top, or null
  // when nothing was drawn there, so every caller asserts before dereferencing.
  for (const auto& t : canvas.texts) {
    if (t.at.y == rig.Plot().top - 12) return &t;
  }
  return nullptr;
}

// A two-channel record at 8000 Hz on "5kH" over a 500-pixel plot: 10 Hz a column.
class TwoChannelCursors : public testing::Test {
 protected:
  TwoChannelCursors() {
    // Channel A is a 1000 Hz sine of amplitude 0.5 and B a 3000 Hz sine of amplitude 0.25, each
    // 4096 samples at 8000 Hz.
    rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 3000, 0.25, 8000));
    rig.Open();
    // Linear frequency and level axes, unnormalised, so cursor levels are read out in volts.
    rig.SetAxes(false, false, /*normalized=*/false);
    rig.Paint();  // the layout a user taps on
  }
  // Maps a frequency through the painted layout's mapping, so a tap lands on a column whose
  // frequency the tests read back as the cursor's x.
  int Column(float hertz) { return rig.Mapping().ColumnOfXValue(hertz); }
  // Integer midpoint of the plot rows; with top 40 and bottom 340 it gives 190.
  int Middle() const { return (rig.Plot().top + rig.Plot().bottom) / 2; }
  SpectrumViewRig rig;
};

TEST_F(TwoChannelCursors, CursorsOnBothChannelsReadTheirDifferenceInTheTextColour) {
  // Guards the 10 Hz a column assumption: 5000 Hz over 500 inclusive columns.
  ASSERT_EQ(rig.Plot().right - rig.Plot().left + 1, 500);
  OnSpectrumTap(rig.context, Column(1000), Middle(), false);
  // A tap 3 pixels right of and 3 above the plot's top right corner switches the cursor channel to
  // B and places no cursor.
  OnSpectrumTap(rig.context, rig.Plot().right + 3, rig.Plot().top - 3, false);  // B's corner
  EXPECT_EQ(rig.State().cursorChannel, Channel::B);
  // With Caps Lock the tap moves cursor 2, which takes the current cursor channel B; the lower row
  // changes only its level, which is not checked.
  OnSpectrumTap(rig.context, Column(3000), Middle() + 20, /*capsLockOn=*/true);
  const auto& s = rig.State();
  EXPECT_EQ(s.cursor1.channel, Channel::A);
  EXPECT_FLOAT_EQ(s.cursor1.x, 1000.0f);
  EXPECT_EQ(s.cursor2.channel, Channel::B);
  EXPECT_FLOAT_EQ(s.cursor2.x, 3000.0f);

  const RecordingCanvas canvas = rig.Paint();
  const RecordingCanvas::Text* readout = Readout(canvas, rig);
  ASSERT_NE(readout, nullptr);
  // Two cursors give differences: 3000 − 1000 Hz prints as "2.000kHz", followed by a voltage
  // difference whose digits are left open.
  EXPECT_EQ(readout->text.rfind("F2-F1=2.000kHz;V2-V1=", 0), 0u) << readout->text;
  EXPECT_EQ(readout->text.back(), 'V');
  // The text colour, not a channel colour, since the two cursors lie on different channels.
  EXPECT_EQ(readout->colour, rig.instrument.display.textColor);
  // No peak readouts while a cursor is set; the cursors in inverted colours.
  for (const auto& t : canvas.texts) EXPECT_NE(t.text.rfind("FA=", 0), 0u);
  // Counts lines in A's colour with its low 24 bits inverted; the test expects both cursor lines
  // to match.
  int inverted = 0;
  for (const auto& l : canvas.lines)
    inverted += l.colour == (rig.instrument.display.channelAColor ^ 0xFFFFFFu);
  EXPECT_EQ(inverted, 2);
}

TEST_F(TwoChannelCursors, CapsLockMovesCursorTwoAndAloneItReadsItsOwnPosition) {
  // With no cursor 1, a Caps Lock tap places cursor 2 alone.
  OnSpectrumTap(rig.context, Column(2000), Middle(), /*capsLockOn=*/true);
  EXPECT_FALSE(rig.State().cursor1.set);
  // A second Caps Lock tap moves cursor 2 from 2000 to 2500 Hz and still leaves cursor 1 unset.
  OnSpectrumTap(rig.context, Column(2500), Middle(), /*capsLockOn=*/true);
  EXPECT_FALSE(rig.State().cursor1.set);
  EXPECT_FLOAT_EQ(rig.State().cursor2.x, 2500.0f);
  const RecordingCanvas canvas = rig.Paint();
  const RecordingCanvas::Text* readout = Readout(canvas, rig);
  ASSERT_NE(readout, nullptr);
  // A lone cursor reads its own frequency, 2500 Hz as "2.500kHz ", then its level.
  EXPECT_EQ(readout->text.rfind("2.500kHz ", 0), 0u) << readout->text;
  // A's colour, because no corner tap moved the cursor channel off A.
  EXPECT_EQ(readout->colour, rig.instrument.display.channelAColor);
  OnSpectrumTap(rig.context, Column(1500), Middle(), false);  // Caps Lock off: cursor 1 again
  EXPECT_FLOAT_EQ(rig.State().cursor1.x, 1500.0f);
  EXPECT_FLOAT_EQ(rig.State().cursor2.x, 2500.0f);
}

TEST_F(TwoChannelCursors, TapsOutsideThePlotClearAndAChannelTurnedOffLosesItsCursors) {
  OnSpectrumTap(rig.context, Column(1000), Middle(), false);
  // Counts host invalidations so that the repaint requested by the next tap can be checked.
  const int paints = rig.host.invalidations;
  // Five rows below the plot bottom is outside it: cursor 1 is cleared and exactly one repaint is
  // requested.
  OnSpectrumTap(rig.context, Column(1000), rig.Plot().bottom + 5, false);  // below the plot
  EXPECT_FALSE(rig.State().cursor1.set);
  EXPECT_EQ(rig.host.invalidations, paints + 1);

  OnSpectrumTap(rig.context, Column(1000), Middle(), false);
  // Range entry 0 turns channel A off, and its cursor goes with it.
  rig.Choose(ids::kSpectrumARange, 0);
  EXPECT_FALSE(rig.State().cursor1.set);
  // With A Off a tap in the plot places nothing but still repaints.
  const int before = rig.host.invalidations;
  OnSpectrumTap(rig.context, Column(1000), Middle(), false);
  EXPECT_FALSE(rig.State().cursor1.set);
  EXPECT_EQ(rig.host.invalidations, before + 1);
}

TEST(SpectrumCursors, InDbModeACursorOnTheMinus40MarkReadsMinus40Decibels) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  rig.SetAxes(false, /*dbY=*/true, /*normalized=*/false);
  const RecordingCanvas marks = rig.Paint();
  // Finds the "-40" scale label in the first paint, before any cursor exists.
  const RecordingCanvas::Text* mark = marks.FindText("-40");
  ASSERT_NE(mark, nullptr);
  // Eight rows below the label's anchor is the row of its scale mark.
  OnSpectrumTap(rig.context, rig.Mapping().ColumnOfXValue(1000), mark->at.y + 8, false);
  const RecordingCanvas canvas = rig.Paint();
  const RecordingCanvas::Text* readout = Readout(canvas, rig);
  ASSERT_NE(readout, nullptr);
  // Within the row's own resolution of 100 dB over the plot height.
  const std::string text = readout->text;  // frequency "Hz ", level "dB"
  const std::size_t hz = text.find("Hz ");
  ASSERT_NE(hz, std::string::npos) << text;
  ASSERT_EQ(text.substr(text.size() - 2), "dB");
  // The length drops the 3 characters of "Hz " and the 2 of "dB": in "1000.0Hz -40.2dB", hz = 6
  // and the size is 16, so 5 characters from index 9 give "-40.2".
  const float level = std::stof(text.substr(hz + 3, text.size() - hz - 5));
  // The tolerance is one row's worth of decibels: 100 dB divided by the plot height in rows.
  EXPECT_NEAR(level, -40.0f, 100.0f / static_cast<float>(rig.Plot().bottom - rig.Plot().top));
}

TEST(SpectrumPeaks, CrossCorrelationShowsTheDelayOfOneSampleAt48000Hz) {
  SpectrumViewRig rig(48000);
  const std::vector<double> a = fixtures::Rough(8192, 5);
  std::vector<double> b(a.size());
  // b is a delayed by one sample; b[0] stays 0.
  for (std::size_t t = 1; t < a.size(); ++t) b[t] = a[t - 1];
  rig.record.SetAB(a, b);
  rig.Open();
  rig.ChooseLabel(ids::kSpectrumType, "CCR");
  const RecordingCanvas canvas = rig.Paint();
  const RecordingCanvas::Text* readout = nullptr;
  for (const auto& t : canvas.texts) {
    // Keeps the last text drawn that starts with "dT=".
    if (t.text.rfind("dT=", 0) == 0) readout = &t;
  }
  ASSERT_NE(readout, nullptr);
  // A one-sample delay at 48000 Hz is 0.0208 ms, printed to three decimals as 0.021ms.
  EXPECT_EQ(readout->text.substr(0, 13), "dT=0.021ms, R");
  // The text from index 15 parses as the correlation value, near 1 for a shifted copy.
  EXPECT_NEAR(std::stof(readout->text.substr(15)), 1.0f, 0.05f);
  EXPECT_EQ(readout->at.y, rig.Plot().top - 12 - 2);  // one channel on: just above the plot
}

TEST(SpectrumPeaks, AmplitudeSpectraNameEachChannelsPeakFrequency) {
  SpectrumViewRig rig;
  rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 2500, 0.5, 8000));
  rig.Open();
  const RecordingCanvas canvas = rig.Paint();
  const RecordingCanvas::Text* a = canvas.FindText("FA=1000.0Hz");
  const RecordingCanvas::Text* b = canvas.FindText("FB=2500.0Hz");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The peak readouts stack: A's 20 rows above the plot top (top + 4 − 24), B's one row below the
  // readout line.
  EXPECT_EQ(a->at.y, rig.Plot().top + 4 - 24);
  EXPECT_EQ(b->at.y, rig.Plot().top - 12 + 1);
}

TEST(SpectrumTaps, DoubleTapsOpenTheAxisDialogsForAmsOnly) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  rig.Paint();
  const platform::Rect p = rig.Plot();
  // Below the plot middle: the frequency axis dialog.
  OnSpectrumDoubleTap(rig.context, (p.left + p.right) / 2, p.bottom + 5, true);
  // Left of the plot: the level axis dialog.
  OnSpectrumDoubleTap(rig.context, p.left - 5, p.top + 5, true);
  // With spectrumShown false this tap right of the plot issues no command.
  OnSpectrumDoubleTap(rig.context, p.right + 5, p.top + 5, /*spectrumShown=*/false);
  // A double tap inside the plot issues no command.
  OnSpectrumDoubleTap(rig.context, (p.left + p.right) / 2, (p.top + p.bottom) / 2, true);  // inside
  // Exactly two commands, in tap order.
  EXPECT_EQ(rig.host.commands, (std::vector<int>{ids::kSpectrumXScale, ids::kSpectrumYScale}));

  rig.ChooseLabel(ids::kSpectrumType, "PHS");
  // On a phase spectrum the same double tap below the plot adds nothing.
  OnSpectrumDoubleTap(rig.context, (p.left + p.right) / 2, p.bottom + 5, true);
  EXPECT_EQ(rig.host.commands.size(), 2u);
}

}  // namespace
}  // namespace quillon::spectrum
