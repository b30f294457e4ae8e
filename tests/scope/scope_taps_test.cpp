/*
 * Drives OnLButtonDown through the fixture and checks what a tap does depending on where it lands.
 * Inside the plot it places a cursor with its time and voltage. In the band above the plot it
 * toggles statistics and clears the cursors. In the upper corners it picks the cursor channel, and
 * anywhere else it clears the cursors. Each tap goes through a ScopeContext built from the
 * fixture's state, toolbars, instrument, fake host and scripted UI, so the tests read results
 * straight from those members afterwards.
 */
#include "scope/scope_taps.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/fake_view_host.h"
#include "platform/sim/scripted_ui.h"
#include "scope/square_plot.h"

namespace quillon::scope {
namespace {

// Plot (40, 30)…(239, 229), both channels ±1 V (0.01 V per row, 0 V on row
// 130) at 10 ms per screen (50 us per column).
class ScopeTapsTest : public testing::Test {
 protected:
  void Tap(int x, int y, bool capsLock = false) {
    // Cleared before every tap, so a test can tell whether this tap, not an earlier one, marked
    // the layout dirty.
    state.layoutDirty = false;
    OnLButtonDown(context, x, y, capsLock);
  }
  void SetBothCursors() {
    // Gives both cursors nonzero channels and coordinates, so a tap that clears them shows up as
    // channel 0 with x and y back at zero.
    state.cursor1.channel = 1;
    state.cursor1.x = 50;
    state.cursor2.channel = 2;
    state.cursor2.y = 60;
  }

  ScopeViewState state = test::SquarePlot();
  panel::ParameterToolbars toolbars;
  instrument::Instrument instrument;
  platform::sim::FakeViewHost host{{280, 260}};
  platform::sim::ScriptedUi ui;
  // Built from the members above, so it must stay declared after them: members are constructed in
  // declaration order.
  ScopeContext context{state, toolbars, instrument, host, ui};
};

TEST_F(ScopeTapsTest, CapsLockChoosesWhichCursorATapPlaces) {
  Tap(60, 80);
  EXPECT_EQ(state.cursor1.channel, 1);
  EXPECT_EQ(state.cursor1.x, 60);
  EXPECT_EQ(state.cursor1.y, 80);
  // Column 60 is 20 columns past the left edge, so 20 × 50 us = 1 ms; row 80 is 50 rows above row
  // 130, so 50 × 0.01 V = 0.5 V.
  EXPECT_NEAR(state.cursor1.t, 0.001f, 1e-7f);
  EXPECT_NEAR(state.cursor1.v, 0.5f, 1e-6f);
  EXPECT_EQ(state.cursor2.channel, 0);
  // One tap both marks the layout dirty and asks the host for exactly one redraw.
  EXPECT_TRUE(state.layoutDirty);
  EXPECT_EQ(host.invalidations, 1);

  Tap(140, 230 - 1, true);  // the plot's corners count as inside
  EXPECT_EQ(state.cursor1.x, 60);
  EXPECT_EQ(state.cursor2.channel, 1);
  // Row 229 is 99 rows below row 130, so the cursor reads 99 × −0.01 V = −0.99 V.
  EXPECT_NEAR(state.cursor2.v, -0.99f, 1e-6f);
}

TEST_F(ScopeTapsTest, TapAbovePlotTogglesStatisticsAndClearsCursors) {
  SetBothCursors();
  Tap(140, 10);
  // statsMode flips between 0 and 1 on each tap in this band, while both cursors go back to
  // channel 0 and zeroed coordinates.
  EXPECT_EQ(state.statsMode, 1);
  EXPECT_EQ(state.cursor1.channel, 0);
  EXPECT_EQ(state.cursor1.x, 0);
  EXPECT_EQ(state.cursor2.channel, 0);
  EXPECT_EQ(state.cursor2.y, 0);
  EXPECT_TRUE(state.layoutDirty);

  Tap(140, 10);
  EXPECT_EQ(state.statsMode, 0);
  // Each of the two taps invalidated the view once.
  EXPECT_EQ(host.invalidations, 2);
}

TEST_F(ScopeTapsTest, TapsOutsideThePlotClearCursorsExceptInTheUpperCorners) {
  struct Case {
    int x, y;
    bool clears;
  };
  for (const Case& c : std::vector<Case>{{10, 10, false},      // above left: channel A
                                         {260, 10, false},     // above right: channel B
                                         {20, 100, true},      // left of the plot
                                         {260, 100, true},     // right of it
                                         {140, 240, true}}) {  // below it
    SetBothCursors();
    Tap(c.x, c.y);
    EXPECT_EQ(state.cursor1.channel == 0, c.clears) << c.x << "," << c.y;
    // Only the band between the two upper corners toggles statistics; none of these taps reaches
    // it.
    EXPECT_EQ(state.statsMode, 0) << c.x << "," << c.y;
  }
}

TEST_F(ScopeTapsTest, UpperCornersChooseTheCursorsChannelWhenItCanCarryThem) {
  Tap(260, 10);
  EXPECT_EQ(state.cursorChannel, 1);
  Tap(60, 80);
  // With channel B chosen, the cursor records channel 2 and takes B's scale, also ±1 V here, so
  // row 80 still reads 0.5 V.
  EXPECT_EQ(state.cursor1.channel, 2);
  EXPECT_NEAR(state.cursor1.v, 0.5f, 1e-6f);

  Tap(10, 10);
  EXPECT_EQ(state.cursorChannel, 0);

  // Channel B in the Lissajous type, or a channel switched Off, is not chosen.
  state.scopeType = kLissajous;
  Tap(260, 10);
  EXPECT_EQ(state.cursorChannel, 0);
  state.scopeType = kWaveform;
  state.bCode = 0;
  Tap(260, 10);
  EXPECT_EQ(state.cursorChannel, 0);
  state.bCode = test::kPlusMinus1V;
  Tap(260, 10);
  state.aCode = 0;
  // A is Off, so the left corner cannot take the choice back and B stays chosen.
  Tap(10, 10);
  EXPECT_EQ(state.cursorChannel, 1);
}

TEST_F(ScopeTapsTest, TapInsideOnAnOffChannelPlacesNothing) {
  state.aCode = 0;
  Tap(60, 80);
  EXPECT_EQ(state.cursor1.channel, 0);

  state.aCode = test::kPlusMinus1V;
  state.cursorChannel = 1;
  state.scopeType = kLissajous;
  Tap(60, 80);
  EXPECT_EQ(state.cursor1.channel, 0);
}

TEST_F(ScopeTapsTest, LissajousCursorHoldsChannelAAcrossAndChannelBUp) {
  state.scopeType = kLissajous;
  state.bCode = test::kPlusMinus500mV;
  Tap(190, 80);  // 50 columns right of the middle, 50 rows above it
  EXPECT_EQ(state.cursor1.channel, 1);
  // A runs across at ±1 V over 200 columns, 0.01 V a column, so 50 columns give 0.5; B runs up at
  // ±500 mV, 0.005 V a row, so 50 rows give 0.25.
  EXPECT_NEAR(state.cursor1.t, 0.5f, 1e-6f);
  EXPECT_NEAR(state.cursor1.v, 0.25f, 1e-6f);
}

}  // namespace
}  // namespace quillon::scope
