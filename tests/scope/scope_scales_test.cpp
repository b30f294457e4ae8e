/*
 * Tests how scope_scales turns oscilloscope toolbar selections into ScopeViewState.
 * ReadScopeScales only reads the codes, multipliers and type. ApplyScopeScales also resizes the
 * scroll ranges while keeping the centred time or voltage, updates the host's bars, marks the
 * layout dirty and invalidates the view. OnHScroll and OnVScroll move the scroll positions.
 * UpdateScopeControls enables or forces list entries for the document's channels and the
 * generator. OnScopeTypeChanged and ScopeInitialUpdate reset dependent lists when the type or
 * document changes. Tests select by index with toolbars.Select and then call one of these, so
 * state changes only when that call runs.
 */
#include "scope/scope_scales.h"

#include <gtest/gtest.h>

#include "document/fake_document_host.h"
#include "panel/control_ids.h"
#include "platform/sim/fake_view_host.h"
#include "platform/sim/scripted_ui.h"

namespace quillon::scope {
namespace {

namespace ids = panel::ids;
using platform::ScrollBarId;
using platform::ScrollCode;

// List indices of the oscilloscope toolbars' tables.
constexpr int kOff = 0;
constexpr int kX1 = 0, kX2 = 1, kX10 = 3, kX1000 = 9;  // X multiplier
constexpr int kMultX2 = 2;                             // A/B multiplier
constexpr int kPlusMinus1V = 6, kPlusMinus2V = 7;      // A/B range

// Default toolbars over a document with both channels, their full scale ±1 V.
class ScopeScalesTest : public testing::Test {
 protected:
  // Create fills the lists from the instrument's settings; every Select and Control call depends
  // on it.
  ScopeScalesTest() {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    doc.channelMask = panel::ChannelMask::AB;
    for (document::ChannelScale* channel : {&doc.channelA, &doc.channelB}) {
      channel->fullScaleMax = 1000;
      channel->fullScaleMin = -1000;
      channel->exponentCode = 9;
    }
  }

  // Selecting and then applying is what a user's choice in a list does; a bare Select leaves the
  // state as it was.
  void Choose(int controlId, int index) {
    toolbars.Select(controlId, index);
    ApplyScopeScales(context);
  }
  // A type change goes through OnScopeTypeChanged, which also resets the lists that depend on the
  // type.
  void ChooseType(int type) {
    toolbars.Select(ids::kScopeType, type);
    OnScopeTypeChanged(context);
  }
  const panel::ControlModel& Control(int id) const { return toolbars.Control(id); }
  const platform::sim::FakeViewHost::Bar& Bar(ScrollBarId id) { return host.Of(id); }

  instrument::Instrument instrument;
  document::FakeDocumentHost documentHost;
  document::CLumetraDoc doc{instrument, documentHost};
  panel::ParameterToolbars toolbars;
  platform::sim::FakeViewHost host{{320, 240}};
  platform::sim::ScriptedUi ui;
  ScopeViewState state;
  // This context carries the document, so the functions can check its channels, full scales and
  // record.
  ScopeContext context{state, toolbars, instrument, host, ui, &doc};
};

TEST_F(ScopeScalesTest, ReadsCodesMultipliersAndTypeFromTheLists) {
  toolbars.Select(ids::kScopeBRange, kPlusMinus2V);
  toolbars.Select(ids::kScopeAMultiplier, kMultX2);
  toolbars.Select(ids::kScopeType, kSum);
  ReadScopeScales(context);
  // The default list entries before any choice.
  EXPECT_EQ(state.xCode, 0x300A);  // "10ms"
  EXPECT_EQ(state.xMult, 1);
  EXPECT_EQ(state.aCode, 0xC001);
  EXPECT_EQ(state.aMult, 2);
  EXPECT_EQ(state.bCode, 0xC002);
  // B's multiplier stays at its default, Off, which reads as 0.
  EXPECT_EQ(state.bMult, 0);
  EXPECT_EQ(state.scopeType, kSum);
}

TEST_F(ScopeScalesTest, ZoomingInFromX1CentresTheCanvas) {
  Choose(ids::kScopeXMultiplier, kX10);
  // At x10 the range is 100 × (10 − 1) = 900, and the position starts in its middle.
  EXPECT_EQ(state.hMax, 900);
  EXPECT_EQ(state.hPos, 450);
  EXPECT_EQ(Bar(ScrollBarId::Horizontal).max, 900);
  EXPECT_EQ(Bar(ScrollBarId::Horizontal).pos, 450);
  EXPECT_TRUE(state.layoutDirty);
  EXPECT_GT(host.invalidations, 0);

  Choose(ids::kScopeXMultiplier, kX1);
  // x1 uses the fixed range 10 and drops the scroll position.
  EXPECT_EQ(state.hMax, 10);
  EXPECT_EQ(state.hPos, 0);
}

TEST_F(ScopeScalesTest, ZoomingOutKeepsTheTimeAtTheCentre) {
  // At x10 the centre sits at (hPos/900 × 9 + 0.5) / 10 of the canvas; at x2
  // the same fraction needs hPos/100 = 2u − 0.5.
  struct Case {
    int posAtX10;
    int posAtX2;
  };
  // For 600: (600/900 × 9 + 0.5) / 10 = 0.65 gives hPos = 100 × (1.3 − 0.5) = 80.
  for (const Case& c : {Case{450, 50}, Case{600, 80}, Case{300, 20}, Case{0, 0}, Case{900, 100}}) {
    SCOPED_TRACE(c.posAtX10);
    Choose(ids::kScopeXMultiplier, kX10);
    OnHScroll(context, ScrollCode::ThumbTrack, c.posAtX10);
    Choose(ids::kScopeXMultiplier, kX2);
    EXPECT_EQ(state.hMax, 100);
    EXPECT_NEAR(state.hPos, c.posAtX2, 1);  // truncation of a float product
    EXPECT_EQ(Bar(ScrollBarId::Horizontal).pos, state.hPos);
    // Back to x1 each round, so the next x10 starts from x1 and is centred again.
    Choose(ids::kScopeXMultiplier, kX1);
  }
}

TEST_F(ScopeScalesTest, VerticalMultiplierFromOffCentresAndKeepsTheCentreAfterwards) {
  Choose(ids::kScopeAMultiplier, kMultX2);
  // A vertical range is (multiplier + 1) × 100, so x2 gives 300, centred at 150.
  EXPECT_EQ(state.aMax, 300);
  EXPECT_EQ(state.aPos, 150);
  EXPECT_EQ(Bar(ScrollBarId::VerticalA).max, 300);
  EXPECT_EQ(Bar(ScrollBarId::VerticalA).pos, 150);
  EXPECT_EQ(state.bMax, 100);  // B untouched

  // Scrolled up by a quarter of the range at x2 (offset f = −0.75 screens),
  // x5 gives newMax 600 and 600 × (5 × −0.75 / 2) / 6 + 300 = 112.5.
  OnVScroll(context, ScrollCode::ThumbTrack, 75, ScrollBarId::VerticalA);
  Choose(ids::kScopeAMultiplier, 3);  // x5
  EXPECT_EQ(state.aMax, 600);
  EXPECT_EQ(state.aPos, 112);

  Choose(ids::kScopeAMultiplier, kOff);
  // Off gives the x1-sized range 100, centred at 50.
  EXPECT_EQ(state.aMax, 100);
  EXPECT_EQ(state.aPos, 50);
}

TEST_F(ScopeScalesTest, RangeTurnedOffClearsOnlyThatChannelsCursor) {
  toolbars.Select(ids::kScopeBRange, kPlusMinus1V);
  state.cursor1 = Cursor{10, 20, 1, 0.001f, 0.5f};
  state.cursor2 = Cursor{30, 40, 2, 0.002f, -0.5f};
  Choose(ids::kScopeARange, kOff);
  // Only the cursor on channel 1 is cleared to zero; the one on channel 2 keeps all its values.
  EXPECT_EQ(state.cursor1.channel, 0);
  EXPECT_EQ(state.cursor1.x, 0);
  EXPECT_EQ(state.cursor2.channel, 2);
  EXPECT_EQ(state.cursor2.x, 30);
}

TEST_F(ScopeScalesTest, ScrollCodes) {
  Choose(ids::kScopeAMultiplier, kMultX2);  // 0 … 300 at 150
  struct Case {
    ScrollCode code;
    int thumb;
    int expected;
  };
  using enum ScrollCode;
  // A line is 10 and a page 30; thumb values are clamped to 0…300. ThumbPosition and EndScroll
  // leave the position where ThumbTrack put it.
  const Case cases[] = {
      {LineUp, 0, 140},     {LineDown, 0, 160},       {PageUp, 0, 120},     {PageDown, 0, 180},
      {ThumbTrack, 77, 77}, {ThumbTrack, 500, 300},   {ThumbTrack, -3, 0},  {Top, 0, 0},
      {Bottom, 0, 300},     {ThumbPosition, 10, 150}, {EndScroll, 10, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.code));
    // Each case starts from the centre, so its expected value is 150 plus the step.
    OnVScroll(context, ScrollCode::ThumbTrack, 150, ScrollBarId::VerticalA);
    const int paints = host.invalidations;
    // Cleared so that each scroll shows whether it sets the flag itself.
    state.layoutDirty = false;
    OnVScroll(context, c.code, c.thumb, ScrollBarId::VerticalA);
    EXPECT_EQ(state.aPos, c.expected);
    EXPECT_EQ(Bar(ScrollBarId::VerticalA).pos, c.expected);
    const bool ignored = c.code == ThumbPosition || c.code == EndScroll;
    EXPECT_EQ(state.layoutDirty, !ignored);
    EXPECT_EQ(host.invalidations, paints + (ignored ? 0 : 1));
  }
  EXPECT_EQ(state.bPos, 50);  // the other channel's bar stays

  // The horizontal bar takes full positions beyond 16 bits at x1000.
  Choose(ids::kScopeXMultiplier, kX1000);
  // At x1000 the range is 100 × 999 = 99900, above 16 bits, and positions are taken whole.
  OnHScroll(context, ScrollCode::ThumbTrack, 99000);
  EXPECT_EQ(state.hPos, 99000);
  OnHScroll(context, ScrollCode::PageDown, 0);
  // PageDown from 99000 lands at 99900, the top of the range.
  EXPECT_EQ(state.hPos, 99900);
  OnHScroll(context, ScrollCode::Top, 0);
  EXPECT_EQ(state.hPos, 0);
  // None of these scrolls shows a message to the user.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScopeScalesTest, OneChannelDocumentForcesWaveformAndTurnsTheAbsentChannelOff) {
  toolbars.Select(ids::kScopeBRange, kPlusMinus1V);
  toolbars.Select(ids::kScopeBMultiplier, kMultX2);
  toolbars.Select(ids::kScopeType, kSum);
  ReadScopeScales(context);
  doc.channelMask = panel::ChannelMask::A;
  // Channel A alone forces the Waveform entry, disables the type list and turns B's lists Off and
  // disabled, which clears bCode.
  UpdateScopeControls(context);

  EXPECT_EQ(Control(ids::kScopeType).selection, kWaveform);
  EXPECT_EQ(toolbars.SelectedText(ids::kScopeType), " & ");
  EXPECT_FALSE(Control(ids::kScopeType).enabled);
  EXPECT_EQ(state.scopeType, kWaveform);
  for (int id : {ids::kScopeBRange, ids::kScopeBMultiplier}) {
    EXPECT_EQ(Control(id).selection, kOff);
    EXPECT_FALSE(Control(id).enabled);
  }
  EXPECT_TRUE(Control(ids::kScopeARange).enabled);
  EXPECT_EQ(state.bCode, 0);

  // Channel B alone: channel A's lists go Off instead.
  doc.channelMask = panel::ChannelMask::B;
  UpdateScopeControls(context);
  for (int id : {ids::kScopeARange, ids::kScopeAMultiplier}) {
    EXPECT_EQ(Control(id).selection, kOff);
    EXPECT_FALSE(Control(id).enabled);
  }
  // Only the absent channel's lists are disabled.
  EXPECT_TRUE(Control(ids::kScopeBRange).enabled);
  EXPECT_TRUE(Control(ids::kScopeBMultiplier).enabled);

  // Both channels again: the type list is free.
  doc.channelMask = panel::ChannelMask::AB;
  UpdateScopeControls(context);
  EXPECT_TRUE(Control(ids::kScopeType).enabled);
  EXPECT_TRUE(Control(ids::kScopeARange).enabled);
}

TEST_F(ScopeScalesTest, XRangeIsDisabledWhileTheGeneratorShowsItsSignal) {
  context.generatorShowsSignal = true;
  UpdateScopeControls(context);
  // While the generator's signal is shown, the X range can't be chosen.
  EXPECT_FALSE(Control(ids::kScopeXRange).enabled);
  context.generatorShowsSignal = false;
  UpdateScopeControls(context);
  EXPECT_TRUE(Control(ids::kScopeXRange).enabled);
}

TEST_F(ScopeScalesTest, LissajousFitsAnOffRangeToTheChannelsFullScale) {
  doc.channelA.fullScaleMax = 1500;  // ±1.5 V: ±1v is too small
  doc.channelA.fullScaleMin = -1500;
  Choose(ids::kScopeARange, kOff);
  // Selected without applying; Lissajous still forces it to Off.
  toolbars.Select(ids::kScopeAMultiplier, kMultX2);
  Choose(ids::kScopeXMultiplier, kX10);
  state.cursor1 = Cursor{1, 2, 2, 0, 0};

  ChooseType(kLissajous);
  // A's ±1.5 V full scale doesn't fit ±1 V, so the next list range, ±2 V, is chosen.
  EXPECT_EQ(Control(ids::kScopeARange).selection, kPlusMinus2V);
  EXPECT_EQ(Control(ids::kScopeBRange).selection, kPlusMinus1V);  // B was Off by default
  EXPECT_EQ(Control(ids::kScopeXMultiplier).selection, kX1);
  EXPECT_FALSE(Control(ids::kScopeXMultiplier).enabled);
  for (int id : {ids::kScopeAMultiplier, ids::kScopeBMultiplier}) {
    EXPECT_EQ(Control(id).selection, kOff);
    EXPECT_FALSE(Control(id).enabled);
  }
  // Fixing x1 and Off returns the scroll ranges to 10 and 100; the cursor on channel 2 is cleared.
  EXPECT_EQ(state.hMax, 10);
  EXPECT_EQ(state.aMax, 100);
  EXPECT_EQ(state.cursor1.channel, 0);
}

TEST_F(ScopeScalesTest, SumBackToWaveformGivesBTheARangeAndMultiplier) {
  toolbars.Select(ids::kScopeARange, kPlusMinus2V);
  toolbars.Select(ids::kScopeAMultiplier, kMultX2);
  ApplyScopeScales(context);

  ChooseType(kSum);
  // Sum leaves B without its own range: its lists go Off and are disabled, and bCode is 0.
  EXPECT_EQ(Control(ids::kScopeBRange).selection, kOff);
  EXPECT_FALSE(Control(ids::kScopeBRange).enabled);
  EXPECT_FALSE(Control(ids::kScopeBMultiplier).enabled);
  EXPECT_EQ(state.bCode, 0);

  ChooseType(kWaveform);
  // Returning to Waveform copies A's range and multiplier into B's lists and applies them, so bMax
  // becomes 300 for x2.
  EXPECT_EQ(Control(ids::kScopeBRange).selection, kPlusMinus2V);
  EXPECT_EQ(Control(ids::kScopeBMultiplier).selection, kMultX2);
  EXPECT_TRUE(Control(ids::kScopeBRange).enabled);
  EXPECT_TRUE(Control(ids::kScopeBMultiplier).enabled);
  EXPECT_EQ(state.bCode, 0xC002);
  EXPECT_EQ(state.bMult, 2);
  EXPECT_EQ(state.bMax, 300);
}

TEST_F(ScopeScalesTest, TypeChangeRecomputesTheStatisticsOnlyWhenTheTypeChanges) {
  doc.sampleCount = 2;
  doc.channelA.samples = {40000, 40000};
  doc.channelB.samples = {40000, 40000};
  doc.zeroLevelA = doc.zeroLevelB = 32768;
  // The state starts as Waveform, so choosing it again changes nothing and computes no statistics.
  ChooseType(kWaveform);  // unchanged: nothing computed
  EXPECT_EQ(doc.statistics.maxA, 0.0f);
  ChooseType(kSum);
  // Samples 7232 counts above the zero level make maxA nonzero once the statistics run.
  EXPECT_NE(doc.statistics.maxA, 0.0f);
}

TEST_F(ScopeScalesTest, InitialUpdateFittedToTheRecordResetsTheScales) {
  doc.channelMask = panel::ChannelMask::A;
  // 0.015 s doesn't fit the shorter ranges, so fitting picks the "20ms" entry.
  doc.recordDuration = 0.015f;  // needs "20ms"
  toolbars.Select(ids::kScopeXMultiplier, kX10);
  toolbars.Select(ids::kScopeBRange, kPlusMinus1V);
  toolbars.Select(ids::kScopeAMultiplier, kMultX2);
  ApplyScopeScales(context);
  state.hPos = 123;

  // Fitting to the record resets the multipliers to x1 and Off, A's range from its full scale and
  // B to Off, since the document has only channel A.
  ScopeInitialUpdate(context, plot::ViewStart::FitToRecord);
  EXPECT_EQ(toolbars.SelectedText(ids::kScopeXRange), "20ms");
  EXPECT_EQ(Control(ids::kScopeXMultiplier).selection, kX1);
  EXPECT_EQ(Control(ids::kScopeARange).selection, kPlusMinus1V);
  EXPECT_EQ(Control(ids::kScopeAMultiplier).selection, kOff);
  EXPECT_EQ(Control(ids::kScopeBRange).selection, kOff);
  EXPECT_EQ(state.scopeType, kWaveform);
  EXPECT_EQ(state.hPos, 0);
  EXPECT_EQ(state.hMax, 10);
  EXPECT_EQ(state.aPos, 50);
  EXPECT_EQ(state.aMax, 100);
  // Both vertical bars are hidden at Off, but A's still holds the centred position 50.
  EXPECT_FALSE(Bar(ScrollBarId::VerticalA).shown);
  EXPECT_FALSE(Bar(ScrollBarId::VerticalB).shown);
  EXPECT_EQ(Bar(ScrollBarId::VerticalA).pos, 50);
}

TEST_F(ScopeScalesTest, InitialUpdateFromThePanelTakesItsType) {
  instrument.panel.tables[panel::TableId::ScopeTypeTable].current = kDifference;
  toolbars.Select(ids::kScopeXRange, 0);  // kept: no fitting from the panel

  // From the panel, the type is taken from the panel table's current entry and the X range isn't
  // fitted.
  ScopeInitialUpdate(context, plot::ViewStart::FromPanel);
  EXPECT_EQ(state.scopeType, kDifference);
  EXPECT_EQ(Control(ids::kScopeType).selection, kDifference);
  EXPECT_EQ(Control(ids::kScopeXRange).selection, 0);
  // With the Difference type, as with Sum, B's range list is disabled.
  EXPECT_FALSE(Control(ids::kScopeBRange).enabled);
}

}  // namespace
}  // namespace quillon::scope
