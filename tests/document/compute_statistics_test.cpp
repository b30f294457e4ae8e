/*
 * Tests CLumetraDoc::ComputeStatistics against a double-precision oracle. Each test loads signed
 * offsets around the 16-bit zero of 32768, calls it with a scope type, and reads doc.statistics
 * and the per-channel DC levels. The cases cover extremes that include zero, sum and difference
 * folded into channel A, Lissajous agreeing with both-channel results, a channel left out of the
 * mask, an empty record and the 8-bit scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "document/fake_document_host.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"

namespace quillon::document {
namespace {

// 16 bits at ±1 V: zero at 32768, 2/65536 V per count.
constexpr double kVoltsPerCount = 2.0 / 65536;
// Load adds this to each signed offset to get the stored unsigned count: -32768 becomes 0 and
// 32767 becomes 65535.
constexpr std::int32_t kZero = 32768;

class StatisticsTest : public ::testing::Test {
 protected:
  // Loads offsets from zero, in counts, as the record of both channels.
  void Load(const std::vector<int>& a, const std::vector<int>& b, std::uint8_t mask = 3) {
    // Both buffers are cleared so that repeated Load calls inside a loop replace the record
    // instead of appending to it.
    doc.channelA.samples.clear();
    doc.channelB.samples.clear();
    for (int v : a) doc.channelA.samples.push_back(static_cast<std::uint16_t>(kZero + v));
    for (int v : b) doc.channelB.samples.push_back(static_cast<std::uint16_t>(kZero + v));
    // The count follows a's length, so every caller passes b with the same length.
    doc.sampleCount = static_cast<std::uint32_t>(a.size());
    // Mask 3 records both channels. OnlyTheRecordedChannelIsMeasured shows that 1 measures only A
    // and 2 only B.
    doc.channelMask = static_cast<panel::ChannelMask>(mask);
  }

  instrument::Instrument instrument;
  FakeDocumentHost host;
  // Declared after instrument and host, so both are constructed before the document that is given
  // them.
  CLumetraDoc doc{instrument, host};
};

struct Expected {
  double max, min, mean, rms;
};

// The statistics of offsets in counts, computed in double.
Expected Oracle(const std::vector<int>& counts) {
  // Max and min start at 0, so the oracle's extremes always include zero. For example,
  // all-positive counts give min 0, as in the DC test.
  Expected e{0, 0, 0, 0};
  for (int c : counts) {
    const double v = c * kVoltsPerCount;
    e.max = std::max(e.max, v);
    e.min = std::min(e.min, v);
    // Each term is divided by n as it is added, so the sums are already the mean and the mean
    // square. The square root is taken once at the end.
    e.mean += v / counts.size();
    e.rms += v * v / counts.size();
  }
  e.rms = std::sqrt(e.rms);
  return e;
}

void ExpectStatistics(float max, float min, float mean, float rms, const Expected& e) {
  // One count is about 3.05e-5 V, so 1e-6 V lets float rounding pass but still catches a one-count
  // error.
  constexpr double kTolerance = 1e-6;
  EXPECT_NEAR(max, e.max, kTolerance);
  EXPECT_NEAR(min, e.min, kTolerance);
  EXPECT_NEAR(mean, e.mean, kTolerance);
  EXPECT_NEAR(rms, e.rms, kTolerance);
}

TEST_F(StatisticsTest, DcOnlyRecordReportsAMinimumOfZeroVolts) {
  Load({1000, 1200, 800, 1000}, {-400, -600, -500, -500});
  doc.ComputeStatistics(kScopeBoth);

  const AmplitudeStatistics& s = doc.statistics;
  EXPECT_FLOAT_EQ(s.minA, 0.0f);  // not the smallest sample
  EXPECT_NEAR(s.maxA, 1200 * kVoltsPerCount, 1e-7);
  EXPECT_NEAR(s.meanA, 1000 * kVoltsPerCount, 1e-7);
  // Mean square of 1000, 1200, 800 and 1000 counts: (2e6 + 1.44e6 + 0.64e6) / 4 = 1.02e6, so rms
  // is about 1010 counts.
  EXPECT_NEAR(s.rmsA, std::sqrt((1e6 * 2 + 1200.0 * 1200 + 800 * 800) / 4) * kVoltsPerCount, 1e-7);
  EXPECT_FLOAT_EQ(s.maxB, 0.0f);
  EXPECT_NEAR(s.minB, -600 * kVoltsPerCount, 1e-7);
  // The DC level is the mean in counts: 4000 / 4 = 1000 for A and -2000 / 4 = -500 for B.
  EXPECT_EQ(doc.dcLevelA, 1000);
  EXPECT_EQ(doc.dcLevelB, -500);
}

TEST_F(StatisticsTest, SumAndDifferenceDescribeTheCombinedSignalInChannelA) {
  const std::vector<int> a = {100, -300, 500, 7};
  const std::vector<int> b = {60, 60, -90, 2};
  struct Case {
    int type;
    int sign;
  };
  // Sum adds B to A and difference subtracts it. The first samples give 100 + 60 = 160 and 100 -
  // 60 = 40.
  for (const Case c : {Case{kScopeSum, 1}, Case{kScopeDifference, -1}}) {
    Load(a, b);
    doc.ComputeStatistics(c.type);

    std::vector<int> combined;
    for (std::size_t i = 0; i < a.size(); ++i) combined.push_back(a[i] + c.sign * b[i]);
    const AmplitudeStatistics& s = doc.statistics;
    ExpectStatistics(s.maxA, s.minA, s.meanA, s.rmsA, Oracle(combined));
    EXPECT_EQ(s.maxB, 0.0f);
    EXPECT_EQ(s.minB, 0.0f);
    EXPECT_EQ(s.meanB, 0.0f);
    EXPECT_EQ(s.rmsB, 0.0f);
    // DC levels stay per channel, truncated toward zero: 307 / 4 and 32 / 4.
    EXPECT_EQ(doc.dcLevelA, 76);
    EXPECT_EQ(doc.dcLevelB, 8);
  }
}

TEST_F(StatisticsTest, LissajousReadsLikeBothChannels) {
  const std::vector<int> a = {100, -300, 500, -1};
  const std::vector<int> b = {-60, 60, 90, -7};
  Load(a, b);
  doc.ComputeStatistics(kScopeLissajous);
  // Copied, because the kScopeBoth call below overwrites doc.statistics.
  const AmplitudeStatistics lissajous = doc.statistics;
  const AmplitudeStatistics& s = lissajous;
  ExpectStatistics(s.maxA, s.minA, s.meanA, s.rmsA, Oracle(a));
  ExpectStatistics(s.maxB, s.minB, s.meanB, s.rmsB, Oracle(b));

  doc.ComputeStatistics(kScopeBoth);
  EXPECT_EQ(doc.statistics.maxA, lissajous.maxA);
  EXPECT_EQ(doc.statistics.rmsA, lissajous.rmsA);
  EXPECT_EQ(doc.statistics.minB, lissajous.minB);
  EXPECT_EQ(doc.statistics.meanB, lissajous.meanB);
  EXPECT_EQ(doc.dcLevelA, 74);  // 299 / 4
  EXPECT_EQ(doc.dcLevelB, 20);  // 83 / 4
}

TEST_F(StatisticsTest, OnlyTheRecordedChannelIsMeasured) {
  struct Case {
    std::uint8_t mask;
    bool a, b;
  };
  for (const Case c : {Case{1, true, false}, Case{2, false, true}}) {
    Load({400, -200}, {-1000, 3000}, c.mask);
    // 77 marks a level the call did not touch. The measured channel changes its own: A gets (400 -
    // 200) / 2 = 100 and B gets (-1000 + 3000) / 2 = 1000.
    doc.dcLevelA = doc.dcLevelB = 77;
    doc.ComputeStatistics(kScopeBoth);

    const AmplitudeStatistics& s = doc.statistics;
    EXPECT_EQ(s.maxA != 0.0f, c.a);
    EXPECT_EQ(s.rmsA != 0.0f, c.a);
    EXPECT_EQ(s.maxB != 0.0f, c.b);
    EXPECT_EQ(s.rmsB != 0.0f, c.b);
    // A channel not measured keeps its previous DC level.
    EXPECT_EQ(doc.dcLevelA, c.a ? 100 : 77);
    EXPECT_EQ(doc.dcLevelB, c.b ? 1000 : 77);
  }
}

TEST_F(StatisticsTest, EmptyRecordReadsZeroEverywhere) {
  for (int type : {kScopeBoth, kScopeSum, kScopeDifference, kScopeLissajous}) {
    Load({5000, 5000}, {5000, 5000});
    doc.ComputeStatistics(type);  // fill everything with non-zero results
    // Only the count is zeroed and the samples stay in the buffers, so all-zero results show the
    // count alone decides what is measured.
    doc.sampleCount = 0;
    doc.ComputeStatistics(type);

    const AmplitudeStatistics& s = doc.statistics;
    for (float v : {s.maxA, s.minA, s.meanA, s.rmsA, s.maxB, s.minB, s.meanB, s.rmsB}) {
      EXPECT_EQ(v, 0.0f) << type;
    }
    EXPECT_EQ(doc.dcLevelA, 0) << type;
    EXPECT_EQ(doc.dcLevelB, 0) << type;
  }
}

TEST_F(StatisticsTest, EightBitRecordUsesItsOwnScale) {
  doc.channelA.bits = doc.channelB.bits = 8;
  // At 8 bits the zero is 128 and one count is 2/256 V, so 255 reads 127/128 V and 0 reads -1 V.
  doc.zeroLevelA = doc.zeroLevelB = 128;
  doc.channelA.samples = {255, 0, 128};
  doc.sampleCount = 3;
  doc.channelMask = panel::ChannelMask::A;
  doc.ComputeStatistics(kScopeBoth);
  EXPECT_FLOAT_EQ(doc.statistics.maxA, 127 * 2.0f / 256);
  EXPECT_FLOAT_EQ(doc.statistics.minA, -1.0f);
  EXPECT_EQ(doc.dcLevelA, 0);  // -1 / 3 truncates toward zero
}

}  // namespace
}  // namespace quillon::document
