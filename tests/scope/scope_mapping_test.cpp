#include "scope/scope_mapping.h"

#include <gtest/gtest.h>

namespace quillon::scope {
namespace {

constexpr std::uint16_t kPlusMinus1V = 0xC001;
constexpr std::uint16_t kPlusMinus500mV = 0xB1F4;
constexpr std::uint16_t k200ms = 0x30C8;

// A 200 × 200 plot at (40, 30)…(239, 229): the middle row is 130.
ScopeViewState Plot() {
  ScopeViewState s;
  s.plotRect = {40, 30, 239, 229};
  s.xCode = k200ms;
  s.aCode = kPlusMinus1V;
  s.bCode = kPlusMinus500mV;
  return s;
}

TEST(ScopeMappingTest, SymmetricRangeFillsTheHeightAndAMultiplierZoomsIn) {
  struct Case {
    int mult;
    float volts;
    int row;
  };
  // ±1 V at x1 spans top to bottom; at x2 the screen shows ±0.5 V, at x5 ±0.2 V.
  // The multiplier Off scales like x1; rows off screen truncate toward zero.
  const Case cases[] = {{1, 1.0f, 30},  {1, 0.0f, 130}, {1, -1.0f, 230},
                        {0, 1.0f, 30},  {2, 0.5f, 30},  {2, -0.5f, 230},
                        {2, 1.0f, -69}, {5, 0.2f, 30},  {5, -0.2f, 230}};
  for (const Case& c : cases) {
    ScopeViewState s = Plot();
    s.aMult = c.mult;
    s.aMax = (c.mult + 1) * 100;
    s.aPos = s.aMax / 2;
    const ScopeMapping map(s);
    EXPECT_EQ(map.VoltsToY(1, c.volts), c.row) << c.mult << " " << c.volts;
    EXPECT_NEAR(map.YToVolts(1, c.row), c.volts, map.VoltsPerPixel(1)) << c.mult;
  }
}

TEST(ScopeMappingTest, VerticalPositionMovesTheTraceByScreenFractions) {
  ScopeViewState s = Plot();
  s.aPos = 0;  // half a screen down at x1: 0 V sits 200 rows below the middle
  EXPECT_EQ(ScopeMapping(s).VoltsToY(1, 0.0f), 330);
  s.bMult = 2;
  s.bMax = 300;
  s.bPos = 200;  // 50 of 300 units past the centre, of 3 screens: half a screen up
  EXPECT_EQ(ScopeMapping(s).VoltsToY(2, 0.0f), 30);
}

TEST(ScopeMappingTest, TimeAxisAtX1IgnoresTheScrollPosition) {
  ScopeViewState s = Plot();
  s.xMult = 1;
  s.hPos = 7;
  s.hMax = 10;
  const ScopeMapping map(s);
  EXPECT_EQ(map.Offset(), 0.0f);
  EXPECT_EQ(map.Width(), 200);
  EXPECT_EQ(map.Height(), 200);
  EXPECT_EQ(map.TimeToX(0.0f), 40);
  EXPECT_EQ(map.TimeToX(0.1f), 140);
  EXPECT_EQ(map.TimeToX(0.2f), 240);
  EXPECT_NEAR(map.XToTime(140), 0.1f, 1e-6);
}

TEST(ScopeMappingTest, ZoomedTimeAxisScrollsThroughTheRecordCanvas) {
  ScopeViewState s = Plot();
  s.xMult = 10;
  s.hMax = 900;
  s.hPos = 450;  // the middle of a canvas ten screens wide
  const ScopeMapping map(s);
  EXPECT_FLOAT_EQ(map.Offset(), 900.0f);
  EXPECT_EQ(map.TimeToX(0.1f), 140);  // the record's middle is the screen's
  EXPECT_NEAR(map.XToTime(40), 0.09f, 1e-6);
}

TEST(ScopeMappingTest, SymmetricTimeCodeCountsBothSides) {
  ScopeViewState s = Plot();
  s.xCode = 0x8000 | k200ms;
  EXPECT_FLOAT_EQ(ScopeMapping(s).RangeX(), 0.4f);
  EXPECT_EQ(RangeValue(0), 0.0);
}

TEST(ScopeMappingTest, LissajousPutsChannelAAcrossAndChannelBUp) {
  ScopeViewState s = Plot();
  s.scopeType = kLissajous;
  const ScopeMapping map(s);
  // A: ±1 V across 200 columns about column 140; B: ±0.5 V about row 130.
  EXPECT_EQ(map.TimeToX(0.5f), 190);
  EXPECT_EQ(map.TimeToX(-1.0f), 40);
  EXPECT_NEAR(map.XToTime(190), 0.5f, 1e-6);
  EXPECT_EQ(map.VoltsToY(1, 0.25f), 80);  // either channel asks the vertical axis: B
  EXPECT_EQ(map.VoltsToY(2, 0.25f), 80);
  EXPECT_NEAR(map.YToVolts(1, 80), 0.25f, 1e-6);
}

}  // namespace
}  // namespace quillon::scope
