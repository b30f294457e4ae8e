#include "scope/trace_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "document/fake_document_host.h"
#include "eight_bit_record.h"
#include "instrument/instrument.h"
#include "platform/sim/fake_view_host.h"
#include "platform/sim/scripted_ui.h"
#include "plot/pixel.h"
#include "scope/scope_mapping.h"
#include "support/line_raster.h"

namespace quillon::scope {
namespace {

using settings::DrawMode;

constexpr std::uint16_t kPlusMinus1V = 0xC001;
constexpr std::uint16_t kPlusMinus500mV = 0xB1F4;
constexpr std::uint16_t k200ms = 0x30C8;
constexpr std::uint16_t k5s = 0x4005;

// A 200 × 200 plot at (40, 30)…(239, 229) showing 200 ms, and a record of
// 8-bit channels at ±1 V full scale (zero level 128, 1/128 V per count), so
// that at ±1 V one count is 0.78125 rows and 64 counts are 50 rows.
class TracePointsTest : public ::testing::Test {
 protected:
  TracePointsTest() {
    state.plotRect = {40, 30, 239, 229};
    state.xCode = k200ms;
    state.aCode = kPlusMinus1V;
    state.bCode = kPlusMinus1V;
    UseEightBitOneVoltChannels(doc);
    SetRecord(1000, 128 + 64, 128 - 64);
  }

  // n samples 0.1 ms apart (ten per column at x1), each channel constant.
  void SetRecord(std::uint32_t n, std::uint16_t a, std::uint16_t b) {
    doc.intervalMantissa = 100;
    doc.intervalCode = 6;
    doc.sampleCount = n;
    doc.channelA.samples.assign(n, a);
    doc.channelB.samples.assign(n, b);
  }

  void Compute() { ComputeTracePoints(state, &doc, instrument.display, ui, host); }

  ScopeViewState state;
  instrument::Instrument instrument;
  document::FakeDocumentHost docHost;
  document::CLumetraDoc doc{instrument, docHost};
  platform::sim::ScriptedUi ui;
  platform::sim::FakeViewHost host{{280, 260}};
};

TEST_F(TracePointsTest, ShortRecordEndsWhereTheDataEndsInBothModes) {
  // 1000 samples cover 100 ms: half the screen, up to column 40 + 99.9.
  struct Case {
    DrawMode mode;
    int decimate;
    int count;
  };
  // Every sample, ten a column: each flat column keeps one point.
  for (const Case c :
       {Case{DrawMode::OnePointPerColumn, 1, 100}, Case{DrawMode::AllPoints, 0, 100}}) {
    instrument.display.drawMode = c.mode;
    Compute();
    EXPECT_EQ(state.decimate, c.decimate);
    ASSERT_EQ(state.countA, c.count);
    ASSERT_EQ(state.countB, c.count);
    EXPECT_EQ(state.pointsA[0], (platform::Point{40, 80}));
    EXPECT_EQ(state.pointsB[0], (platform::Point{40, 180}));
    EXPECT_EQ(state.pointsA[c.count - 1], (platform::Point{139, 80}));
    EXPECT_EQ(state.pointsB[c.count - 1], (platform::Point{139, 180}));
  }
}

TEST_F(TracePointsTest, DecimationGivesOnePointPerColumnWhateverTheLength) {
  for (std::uint32_t n : {10000u, 1000000u}) {
    SetRecord(n, 128 + 64, 128 - 64);
    Compute();
    EXPECT_EQ(state.decimate, 1);
    ASSERT_EQ(state.countA, 200) << n;
    ASSERT_EQ(state.countB, 200) << n;
    for (int k = 0; k < 200; ++k) {
      ASSERT_EQ(state.pointsA[k], (platform::Point{40 + k, 80})) << k;
    }
    EXPECT_EQ(state.capacity, 200);  // grown from nothing to W, not to the record
  }
}

// The trace through every sample as the list would hold it point by point:
// the left edge, one point a sample, the right edge, with the view's own
// arithmetic (channel A, no multiplier, unscrolled).
std::vector<platform::Point> EverySampleOfA(const ScopeViewState& s,
                                            const document::CLumetraDoc& doc) {
  const ScopeMapping map(s);
  const float spp = map.RangeX() / static_cast<float>(map.Width()) / 1.0f / doc.SampleInterval();
  const float ppc = -(1.0f * doc.channelA.VoltsPerCount() * static_cast<float>(map.Height()) /
                      static_cast<float>(2 * RangeValue(s.aCode)));
  const auto row = [&](float counts) { return plot::TruncateToInt(map.Origin(1) + counts * ppc); };
  const auto counts = [&](int i) {
    return static_cast<float>(doc.channelA.samples[i] - doc.zeroLevelA);
  };
  std::vector<platform::Point> points{{s.plotRect.left, row(counts(0))}};
  for (int i = 1; i < static_cast<int>(doc.sampleCount); ++i) {
    const int x =
        plot::TruncateToInt(static_cast<float>(i) / spp + static_cast<float>(s.plotRect.left));
    if (x > s.plotRect.right) {
      const float end = static_cast<float>(map.Width()) * spp;
      const float v =
          counts(i - 1) + (end - static_cast<float>(i - 1)) * (counts(i) - counts(i - 1));
      points.push_back({s.plotRect.right, row(v)});
      break;
    }
    points.push_back({x, row(counts(i))});
  }
  return points;
}

// However many samples share a column, the trace keeps at most four points
// there and lights exactly the pixels of the line through every sample.
TEST_F(TracePointsTest, AllPointsDrawTheSamePixelsAsTheLineThroughEverySample) {
  instrument.display.drawMode = DrawMode::AllPoints;
  state.bCode = 0;
  struct Case {
    const char* name;
    std::uint32_t n;
    std::uint16_t xCode;  // the screen's span: W columns of n / W samples
    std::function<int(int)> counts;
    bool sixteenBit = false;
  };
  const Case cases[] = {
      {"a ramp, ten samples a column", 10000, k200ms, [](int i) { return i / 20; }},
      {"noise, 200 samples a column", 400000, 0x4004,
       [](int i) {
         return static_cast<int>((static_cast<std::uint32_t>(i) * 2654435761u) >> 26) - 32;
       }},
      {"a slow sine, 50 samples a column", 100000, 0x4001,
       [](int i) { return static_cast<int>(60 * std::sin(i / 3000.0)); }},
      // Extremes either side of the middle of the 16-bit range.
      {"16-bit noise, 20 samples a column", 4000, 0x3190,
       [](int i) {
         return static_cast<int>((static_cast<std::uint32_t>(i) * 2654435761u) >> 16) - 32768;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.xCode = c.xCode;
    SetRecord(c.n, 0, 0);
    const int zero = c.sixteenBit ? 32768 : 128;
    doc.channelA.bits = c.sixteenBit ? 16 : 8;
    doc.zeroLevelA = zero;
    for (std::uint32_t i = 0; i < c.n; ++i)
      doc.channelA.samples[i] = static_cast<std::uint16_t>(zero + c.counts(static_cast<int>(i)));
    Compute();
    EXPECT_EQ(state.decimate, 0);
    const std::vector<platform::Point> reduced(state.pointsA.begin(),
                                               state.pointsA.begin() + state.countA);
    const std::vector<platform::Point> full = EverySampleOfA(state, doc);
    ASSERT_GE(full.size(), 2000u);  // the screen holds ten samples a column or more
    EXPECT_LE(reduced.size(), 4u * 200u + 8u);
    EXPECT_EQ(reduced.front(), full.front());
    EXPECT_EQ(reduced.back(), full.back());
    EXPECT_EQ(quillon::testing::RasterizeChain(reduced), quillon::testing::RasterizeChain(full));
  }
}

TEST_F(TracePointsTest, SumAndDifferenceUseChannelAsScaleAndBKeepsItsOwn) {
  // A at +32 counts, B at +16 counts; B shown at ±500 mV, twice A's gain.
  SetRecord(10000, 128 + 32, 128 + 16);
  state.bCode = kPlusMinus500mV;
  struct Case {
    int type;
    int rowA;
  };
  // Waveform: 32 × 0.78125 = 25 rows; Sum 48 counts, 37.5 rows; Difference 16 counts, 12.5 rows.
  for (const Case c : {Case{kWaveform, 105}, Case{kSum, 92}, Case{kDifference, 117}}) {
    state.scopeType = c.type;
    for (DrawMode mode : {DrawMode::OnePointPerColumn, DrawMode::AllPoints}) {
      instrument.display.drawMode = mode;
      Compute();
      ASSERT_GT(state.countA, 0);
      EXPECT_EQ(state.pointsA[state.countA / 2].y, c.rowA) << c.type;
      EXPECT_EQ(state.pointsB[state.countB / 2].y, 105) << c.type;  // 16 × 1.5625 rows
    }
  }
}

TEST_F(TracePointsTest, LissajousKeepsEverySampleWithChannelAAcross) {
  SetRecord(100000, 128 + 64, 128 - 64);
  state.scopeType = kLissajous;
  Compute();
  EXPECT_EQ(state.decimate, 0);
  ASSERT_GT(state.countA, 1000);
  ASSERT_EQ(state.countA, state.countB);
  // +64 counts: 50 columns right of column 140; −64 counts: 50 rows down.
  EXPECT_EQ(state.pointsA[5].y, 190);
  EXPECT_EQ(state.pointsB[5].y, 180);
}

TEST_F(TracePointsTest, ArraysGrowForAllPointsAndShrinkBackTo8192) {
  // A plot 3000 columns wide holds up to four points a column: 12008.
  state.plotRect = {40, 30, 3039, 229};
  state.xCode = k5s;  // 50000 samples fit on the screen, 16 a column
  SetRecord(50000, 128, 128);
  for (std::uint32_t i = 0; i < 50000; ++i)
    doc.channelA.samples[i] = static_cast<std::uint16_t>(128 + i % 7);
  instrument.display.drawMode = DrawMode::AllPoints;
  Compute();
  EXPECT_EQ(state.capacity, 12008);
  EXPECT_EQ(state.pointsA.size(), 12008u);
  EXPECT_EQ(state.pointsB.size(), 12008u);
  EXPECT_GT(state.countA, 8192);

  instrument.display.drawMode = DrawMode::OnePointPerColumn;
  state.plotRect = {40, 30, 239, 229};
  Compute();
  EXPECT_EQ(state.capacity, ScopeViewState::kDefaultCapacity);
  EXPECT_EQ(state.pointsA.size(), 8192u);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(host.commands.empty());
}

TEST_F(TracePointsTest, NothingToDrawLeavesBothListsEmpty) {
  Compute();
  ASSERT_GT(state.countA, 0);
  state.aCode = 0;
  state.bCode = 0;
  Compute();
  EXPECT_EQ(state.countA + state.countB, 0);

  state.aCode = kPlusMinus1V;
  doc.sampleCount = 0;
  Compute();
  EXPECT_EQ(state.countA + state.countB, 0);
  ComputeTracePoints(state, nullptr, instrument.display, ui, host);
  EXPECT_EQ(state.countA + state.countB, 0);
}

}  // namespace
}  // namespace quillon::scope
