#include "scope/trace_points.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/fake_document_host.h"
#include "eight_bit_record.h"
#include "panel/instrument.h"
#include "platform/sim/fake_view_host.h"
#include "platform/sim/scripted_ui.h"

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
class TracePointsTest : public testing::Test {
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
  panel::Instrument instrument;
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
  for (const Case c : {Case{DrawMode::OnePointPerColumn, 1, 100}, Case{DrawMode::AllPoints, 0, 1000}}) {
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

TEST_F(TracePointsTest, AllPointsRunFromTheLeftEdgeToTheRightEdge) {
  instrument.display.drawMode = DrawMode::AllPoints;
  // A ramp up from the zero level: one count per 20 samples, ten samples a column.
  SetRecord(10000, 0, 0);
  for (int i = 0; i < 10000; ++i) doc.channelA.samples[i] = static_cast<std::uint16_t>(128 + i / 20);
  state.bCode = 0;
  Compute();
  EXPECT_EQ(state.decimate, 0);
  EXPECT_EQ(state.countB, 0);
  ASSERT_GT(state.countA, 2000);
  EXPECT_EQ(state.pointsA[0], (platform::Point{40, 130}));
  EXPECT_EQ(state.pointsA[1].x, 40);  // sample 1 at column 40.1
  // The right edge: 2000 samples in, 100 counts above zero: 78.125 rows up.
  EXPECT_EQ(state.pointsA[state.countA - 1], (platform::Point{239, 51}));
  for (int i = 1; i < state.countA; ++i) {
    ASSERT_LE(state.pointsA[i - 1].x, state.pointsA[i].x) << i;
    ASSERT_LE(state.pointsA[i].x, 239) << i;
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
  state.xCode = k5s;  // 20000 samples (2 s) fit on the screen
  SetRecord(20000, 128, 128);
  instrument.display.drawMode = DrawMode::AllPoints;
  Compute();
  EXPECT_EQ(state.capacity, 20000);
  EXPECT_EQ(state.pointsA.size(), 20000u);
  EXPECT_EQ(state.pointsB.size(), 20000u);
  EXPECT_EQ(state.countA, 20000);

  instrument.display.drawMode = DrawMode::OnePointPerColumn;
  Compute();
  EXPECT_EQ(state.countA, 80);  // 250 samples a column: the record ends at column 80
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
