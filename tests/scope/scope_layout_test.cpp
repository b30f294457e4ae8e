/*
 * Tests ComputeLayout on a 300 × 200 client area with 6 × 12 pixel characters. From the scope
 * type, the ranges and the multipliers it decides which scroll bars the host shows. It shrinks the
 * client rectangle by the 16-column vertical bars and sets the plot rectangle inside the label
 * margins. The horizontal bar depends on the X multiplier, and at x1 the horizontal scroll state
 * is reset.
 */
#include "scope/scope_layout.h"

#include <gtest/gtest.h>

#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/sim/fake_view_host.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::scope {
namespace {

using platform::Rect;
using platform::ScrollBarId;

constexpr std::uint16_t kPlusMinus1V = 0xC001;

struct LayoutCase {
  const char* name;
  int type, aMult, bMult;
  std::uint16_t aCode, bCode;
  bool barA, barB;
  Rect client, plot;
};

// A 300 × 200 client area with 6 × 12 pixel characters.
class ScopeLayoutTest : public testing::Test {
 protected:
  ScopeViewState state;
  panel::ParameterToolbars toolbars;
  instrument::Instrument instrument;
  platform::sim::FakeViewHost host{{300, 200}};
  platform::sim::ScriptedUi ui;
  ScopeContext context{state, toolbars, instrument, host, ui};
};

TEST_F(ScopeLayoutTest, ScrollBarsAndPlotFollowRangesAndMultipliers) {
  // In these cases A's bar shows only with both a range and a nonzero multiplier, and B's only
  // with a nonzero multiplier. The plot's top is 18 when both ranges are set and 14 otherwise.
  // Each side gets 24 pixels of labels when that channel has a range and 3 when it has none, so
  // with both on the width is 300 − 16 − 16 − 24 − 24.
  const LayoutCase cases[] = {
      {"both channels",
       kWaveform,
       1,
       1,
       kPlusMinus1V,
       kPlusMinus1V,
       true,
       true,
       {16, 0, 284, 200},
       {40, 18, 260, 183}},
      // B's bar follows its multiplier alone; its labels' margin goes with the range.
      {"B range off",
       kWaveform,
       1,
       1,
       kPlusMinus1V,
       0,
       true,
       true,
       {16, 0, 284, 200},
       {40, 14, 281, 183}},
      {"A range off",
       kWaveform,
       1,
       1,
       0,
       kPlusMinus1V,
       false,
       true,
       {0, 0, 284, 200},
       {3, 14, 260, 183}},
      {"sum", kSum, 2, 0, kPlusMinus1V, 0, true, false, {16, 0, 300, 200}, {40, 14, 297, 183}},
      {"lissajous",
       kLissajous,
       0,
       0,
       kPlusMinus1V,
       kPlusMinus1V,
       false,
       false,
       {0, 0, 300, 200},
       {24, 18, 297, 183}},
  };
  for (const LayoutCase& c : cases) {
    state.scopeType = c.type;
    state.aMult = c.aMult;
    state.bMult = c.bMult;
    state.aCode = c.aCode;
    state.bCode = c.bCode;
    // The margins are counted in characters, so the character size must be set before each layout.
    state.charWidth = 6;
    state.charHeight = 12;
    ComputeLayout(context);
    EXPECT_EQ(host.Of(ScrollBarId::VerticalA).shown, c.barA) << c.name;
    EXPECT_EQ(host.Of(ScrollBarId::VerticalB).shown, c.barB) << c.name;
    EXPECT_EQ(state.clientRect, c.client) << c.name;
    EXPECT_EQ(state.plotRect, c.plot) << c.name;
  }
  // After the loop the bars keep the places they were last given: full height, 16 wide, at each
  // edge of the 300-wide area.
  EXPECT_EQ(host.Of(ScrollBarId::VerticalA).where, (Rect{0, 0, 16, 200}));
  EXPECT_EQ(host.Of(ScrollBarId::VerticalB).where, (Rect{284, 0, 300, 200}));
}

TEST_F(ScopeLayoutTest, HorizontalBarShowsOnlyWhenZoomedAndX1ForgetsTheScroll) {
  state.xMult = 10;
  state.hPos = 450;
  state.hMax = 900;
  ComputeLayout(context);
  EXPECT_TRUE(host.Of(ScrollBarId::Horizontal).shown);
  // Zooming keeps the scroll position; layout only shows the bar.
  EXPECT_EQ(state.hPos, 450);

  state.xMult = 1;
  ComputeLayout(context);
  EXPECT_FALSE(host.Of(ScrollBarId::Horizontal).shown);
  EXPECT_EQ(state.hPos, 0);
  // At x1 the position goes to 0 and the range to 10, whatever they were before.
  EXPECT_EQ(state.hMax, 10);
}

}  // namespace
}  // namespace quillon::scope
