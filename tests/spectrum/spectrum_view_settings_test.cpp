// How the spectrum view keeps its settings in step with its lists: type
// changes and the lists they refill, the enable rules, the ranges it picks
// for a record, zooming and scrolling, and the axis commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spectrum_view_rig.h"

namespace quillon::spectrum {
namespace {

namespace ids = panel::ids;
using fixtures::Sine;
using fixtures::SpectrumViewRig;
using platform::ScrollBarId;
using platform::ScrollCode;

// Prefix of every correlation label in the X and volt range lists, written as bytes so each
// comparison matches the list text byte for byte.
const std::string kPlusMinus = "\xC2\xB1";

// Both channels are recorded so that all four types, CCR included, are offered.
TEST(SpectrumTypeChange, CorrelationsSwapTheXListToDelaysAndBack) {
  SpectrumViewRig rig;
  rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 1000, 0.5, 8000));
  // Open runs after the record is filled, because the initial update fits the ranges to the record
  // it finds.
  rig.Open();
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), "5kH");  // the first range above 4000 Hz
  EXPECT_EQ(rig.toolbars.Control(ids::kSpectrumType).items.size(), 4u);

  rig.ChooseLabel(ids::kSpectrumType, "ACR");
  // A reference into the view's state, so the checks further down see each later choice without
  // reading it again.
  const SpectrumViewSettings& v = rig.State().settings;
  EXPECT_EQ(v.type, kAcr);
  EXPECT_EQ(rig.toolbars.Control(ids::kSpectrumXRange).items.front(), kPlusMinus + "100μs");
  // N = 512 at 8000 Hz spans 64 ms: ±50 ms is the first whole span beyond it.
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), kPlusMinus + "50ms");
  EXPECT_EQ(rig.Selected(ids::kSpectrumARange), kPlusMinus + "1");
  EXPECT_EQ(rig.Selected(ids::kSpectrumBRange), kPlusMinus + "1");
  EXPECT_FALSE(rig.toolbars.Control(ids::kWindowFunction).enabled);

  rig.ChooseLabel(ids::kSpectrumXRange, kPlusMinus + "20ms");
  rig.ChooseLabel(ids::kSpectrumType, "CCR");  // between correlations the X list stays
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), kPlusMinus + "20ms");
  EXPECT_EQ(rig.Selected(ids::kSpectrumBRange), "Off");
  EXPECT_FALSE(rig.toolbars.Control(ids::kSpectrumBRange).enabled);
  EXPECT_EQ(v.bCode, 0);

  // Back on a spectrum type, the frequency list returns with its fitted 5kH, not the ±20ms chosen
  // under the correlations.
  rig.ChooseLabel(ids::kSpectrumType, "AMS");
  EXPECT_EQ(rig.toolbars.Control(ids::kSpectrumXRange).items.front(), "100kH");
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), "5kH");
  EXPECT_TRUE(rig.toolbars.Control(ids::kWindowFunction).enabled);
  EXPECT_TRUE(rig.toolbars.Control(ids::kSpectrumBRange).enabled);
  EXPECT_EQ(rig.Selected(ids::kSpectrumBRange), "1");  // normalised, and B is held
}

TEST(SpectrumEnableRules, AOneChannelRecordLosesCrossCorrelation) {
  SpectrumViewRig rig;
  rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 500, 0.5, 8000));
  rig.Open();
  rig.ChooseLabel(ids::kSpectrumType, "CCR");
  // The new data reaches the view only through the enable rules, which the test calls itself on
  // the next line.
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  ApplySpectrumEnableRules(rig.context);
  // CCR needs both channels, so the type falls back to AMS and the type list drops from four
  // entries to three.
  EXPECT_EQ(rig.State().settings.type, kAms);
  EXPECT_EQ(rig.toolbars.Control(ids::kSpectrumType).items,
            (std::vector<std::string>{"AMS", "PHS", "ACR"}));
  EXPECT_EQ(rig.Selected(ids::kSpectrumType), "AMS");
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), "5kH");  // frequencies again
  EXPECT_FALSE(rig.toolbars.Control(ids::kSpectrumBRange).enabled);
  EXPECT_FALSE(rig.toolbars.Control(ids::kSpectrumBMultiplier).enabled);
}

TEST(SpectrumEnableRules, AChannelComingBackBorrowsTheOthersChoice) {
  SpectrumViewRig rig;
  rig.record.SetB(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  EXPECT_EQ(rig.Selected(ids::kSpectrumARange), "Off");
  EXPECT_FALSE(rig.toolbars.Control(ids::kSpectrumARange).enabled);
  EXPECT_EQ(rig.Selected(ids::kSpectrumBRange), "1");
  rig.ChooseLabel(ids::kSpectrumBMultiplier, "x2");
  // Once A is recorded again, its range and multiplier are copied from B's current choice, the x2
  // included.
  rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 500, 0.5, 8000));
  ApplySpectrumEnableRules(rig.context);
  EXPECT_TRUE(rig.toolbars.Control(ids::kSpectrumARange).enabled);
  EXPECT_EQ(rig.Selected(ids::kSpectrumARange), "1");
  EXPECT_EQ(rig.Selected(ids::kSpectrumAMultiplier), "x2");
}

TEST(SpectrumDefaults, VoltRangesCoverEachChannelsFullScale) {
  SpectrumViewRig rig(44100);
  rig.record.SetAB(Sine(4096, 1000, 0.5, 44100), Sine(4096, 500, 0.5, 44100));
  rig.Open();
  // At 44100 Hz the highest frequency is 22050 Hz, so the fitted X range is the first list entry
  // above it, 50kH.
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), "50kH");
  // Turning normalisation off refills both range lists with volts, and each selects the entry that
  // covers its channel's full scale.
  rig.SetAxes(false, false, /*normalized=*/false);
  EXPECT_EQ(rig.Selected(ids::kSpectrumARange), "1v");  // ±1 V full scale
  EXPECT_EQ(rig.Selected(ids::kSpectrumBRange), "1v");
  EXPECT_EQ(rig.toolbars.Control(ids::kSpectrumARange).items.size(), 12u);
}

TEST(SpectrumZoom, TheCentreStaysAcrossXMultipliers) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x2");
  // At x2 the thumb range is 100 and the thumb starts at its middle, 50, which keeps the axis
  // centre in view.
  EXPECT_EQ(rig.State().scroll.xMax, 100);
  EXPECT_EQ(rig.State().scroll.xPos, 50);
  // Bottom puts the thumb at xMax, so the upper half of the axis is shown and its centre lies at
  // 3/4 of the axis, the u used below.
  OnSpectrumScroll(rig.context, ScrollBarId::Horizontal, ScrollCode::Bottom, 0);
  EXPECT_EQ(rig.State().scroll.xPos, 100);
  // The centre at 3/4 of the axis: u = 0.75, p = int((3.75 − 0.5) / 4 × 400).
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x5");
  EXPECT_EQ(rig.State().scroll.xMax, 400);
  EXPECT_EQ(rig.State().scroll.xPos, 325);
  EXPECT_EQ(rig.host.bars[0].pos, 325);
  // At x1 the thumb goes to 0, whatever the centre was.
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x1");
  EXPECT_EQ(rig.State().scroll.xPos, 0);
  EXPECT_EQ(rig.State().scroll.xMax, 10);
}

TEST(SpectrumZoom, ChannelMultipliersCentreFromOffAndKeepTheCentreAfterwards) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  // Coming from Off, the A thumb is placed at the middle of its range: 150 of 300.
  rig.ChooseLabel(ids::kSpectrumAMultiplier, "x2");
  EXPECT_EQ(rig.State().scroll.aMax, 300);
  EXPECT_EQ(rig.State().scroll.aPos, 150);
  OnSpectrumScroll(rig.context, ScrollBarId::VerticalA, ScrollCode::ThumbTrack, 75);
  rig.ChooseLabel(ids::kSpectrumAMultiplier, "x5");  // 300 + 5/2 × (75 − 150)
  EXPECT_EQ(rig.State().scroll.aMax, 600);
  EXPECT_EQ(rig.State().scroll.aPos, 112);
  // Going to Off puts the A thumb at 50 instead of keeping the earlier centre.
  rig.ChooseLabel(ids::kSpectrumAMultiplier, "Off");
  EXPECT_EQ(rig.State().scroll.aPos, 50);
}

TEST(SpectrumScroll, AtX1000TheThumbMovesPast65535) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  // At x1000 the thumb range of 99900 exceeds 65535, and the steps check that positions above it
  // pass through unclipped.
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x1000");
  EXPECT_EQ(rig.State().scroll.xMax, 99900);
  const struct {
    ScrollCode code;
    int thumb;
    int expected;
  } steps[] = {{ScrollCode::ThumbTrack, 65535, 65535},
               {ScrollCode::ThumbTrack, 70000, 70000},
               {ScrollCode::LineDown, 0, 70010},
               {ScrollCode::PageDown, 0, 80000},
               {ScrollCode::ThumbTrack, 131072, 99900},
               {ScrollCode::EndScroll, 5, 99900},
               {ScrollCode::Top, 0, 0}};
  // Each step checks the state, the host's bar and the repaint count: every code repaints once
  // except EndScroll, which changes nothing, and a thumb of 131072 is held at xMax.
  for (const auto& step : steps) {
    const int paints = rig.host.invalidations;
    OnSpectrumScroll(rig.context, ScrollBarId::Horizontal, step.code, step.thumb);
    EXPECT_EQ(rig.State().scroll.xPos, step.expected);
    EXPECT_EQ(rig.host.bars[0].pos, step.expected);
    EXPECT_EQ(rig.host.invalidations, paints + (step.code == ScrollCode::EndScroll ? 0 : 1));
  }
  // None of these positions puts up a message.
  EXPECT_TRUE(rig.ui.messages.empty());
}

TEST(SpectrumAxisCommands, DialogsOpenOnTheFlagsAndAChangeClearsTheCursors) {
  SpectrumViewRig rig;
  rig.record.SetAB(Sine(4096, 1000, 0.5, 8000), Sine(4096, 500, 0.5, 8000));
  rig.Open();
  rig.Paint();
  // Sets cursor 1 directly in the view's state, so each command's effect on it can be seen.
  const auto placeCursor = [&] { rig.view.State().cursor1 = {true, Channel::A, 1000.0f, 0.1f}; };
  // Cancel changes nothing.
  placeCursor();
  // The x queue is empty here, so the dialog answers cancel.
  OnSpectrumXScale(rig.context, rig.dialogs);
  EXPECT_EQ(rig.dialogs.shownX.back().xScale, 0);
  EXPECT_TRUE(rig.State().cursor1.set);

  rig.dialogs.x.push_back({1});
  OnSpectrumXScale(rig.context, rig.dialogs);
  EXPECT_TRUE(rig.State().settings.logX);
  EXPECT_FALSE(rig.State().cursor1.set);

  // Normalised off refills both range lists with volts that fit the record.
  placeCursor();
  rig.dialogs.y.push_back({1, 0});
  OnSpectrumYScale(rig.context, rig.dialogs);
  // The dialog opened on the current flags, linear and normalised, before the queued answer
  // replaced them.
  EXPECT_EQ(rig.dialogs.shownY.back().yScale, 0);
  EXPECT_EQ(rig.dialogs.shownY.back().normalized, 1);
  EXPECT_TRUE(rig.State().settings.dbY);
  EXPECT_FALSE(rig.State().settings.normalized);
  EXPECT_EQ(rig.Selected(ids::kSpectrumARange), "1v");
  EXPECT_EQ(rig.Selected(ids::kSpectrumBRange), "1v");
  EXPECT_EQ(rig.State().settings.aCode, 0x4001);
  EXPECT_FALSE(rig.State().cursor1.set);
}

TEST(SpectrumReset, RestoresTheDefaultsForTheRecord) {
  SpectrumViewRig rig;
  rig.record.SetA(Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  // Five settings are moved away from their defaults, each through its list as a user would move
  // it.
  rig.ChooseLabel(ids::kSpectrumXMultiplier, "x5");
  rig.ChooseLabel(ids::kSpectrumAMultiplier, "x2");
  rig.ChooseLabel(ids::kFftPoints, "4096");
  rig.ChooseLabel(ids::kWindowFunction, "HAN");
  rig.ChooseLabel(ids::kSpectrumXRange, "1kH");
  // Reset refits to the record, so the X range comes back to the 5kH fitted at Open.
  ResetSpectrumView(rig.context);
  const SpectrumViewSettings& v = rig.State().settings;
  EXPECT_EQ(rig.Selected(ids::kSpectrumXRange), "5kH");
  EXPECT_EQ(v.xMult, 1);
  EXPECT_EQ(v.aMult, 0);
  EXPECT_EQ(v.points, 512);
  // Checked on the analysis as well: the reset point count has to reach the analyzer, not only the
  // settings.
  EXPECT_EQ(rig.view.Analysis().Points(), 512);
  EXPECT_EQ(v.window, kRec);
  EXPECT_EQ(rig.State().scroll.xPos, 0);
}

}  // namespace
}  // namespace quillon::spectrum
