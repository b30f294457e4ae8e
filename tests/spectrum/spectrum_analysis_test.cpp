// The compute pass: result lengths, channels that are off, when it
// recomputes, and records that would make it divide by zero or read past
// its buffers.
#include "spectrum/spectrum_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "spectrum/spectrum_axes.h"
#include "spectrum/spectrum_test_record.h"

namespace quillon::spectrum {
namespace {

using fixtures::Rough;
using fixtures::Signal;
using fixtures::TestRecord;

// Builds settings with DC removal off, so results follow the raw samples, and with a rectangular
// window and only channel A on unless told otherwise.
SpectrumSettings Settings(SpectrumType type, int points, bool a = true, bool b = false,
                          int window = kRec) {
  SpectrumSettings s;
  s.type = type;
  s.points = points;
  s.window = window;
  s.channelAOn = a;
  s.channelBOn = b;
  s.removeDc = false;
  return s;
}

bool AllZero(std::span<const float> values) {
  for (const float v : values) {
    if (v != 0.0f) return false;
  }
  return true;
}

bool AllFinite(std::span<const float> values) {
  for (const float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Amplitude and phase spectra have N/2 + 1 bins and correlations have N − 1 lags, so N = 128 gives
// 65 and 127. One analysis object is reused, so each new setting must resize its results.
TEST(SpectrumAnalysis, ResultLengthFollowsTypeAndPoints) {
  struct Case {
    int points;
    SpectrumType type;
    int length;
  };
  const Case cases[] = {{128, kAms, 65},      {128, kPhs, 65},      {128, kAcr, 127},
                        {128, kCcr, 127},     {32768, kAms, 16385}, {32768, kPhs, 16385},
                        {32768, kAcr, 32767}, {32768, kCcr, 32767}};
  TestRecord r;
  r.SetAB(Rough(1000, 1), Rough(1000, 2));
  SpectrumAnalysis analysis;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.points << ", type " << static_cast<int>(c.type));
    EXPECT_EQ(ResultLength(c.type, c.points), c.length);
    ASSERT_EQ(analysis.Compute(r.doc, Settings(c.type, c.points)), ComputeResult::Ok);
    EXPECT_EQ(analysis.ResultLength(), c.length);
    EXPECT_EQ(analysis.ResultA().size(), static_cast<std::size_t>(c.length));
  }
}

TEST(SpectrumAnalysis, ComputesOnlyTheChannelsThatAreOn) {
  TestRecord r;
  r.SetAB(Rough(600, 1), Rough(600, 2));
  SpectrumAnalysis analysis;
  // A is off and B is on: B gets 256/2 + 1 = 129 bins and A stays empty.
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 256, false, true)), ComputeResult::Ok);
  EXPECT_FALSE(analysis.HasResultA());
  EXPECT_TRUE(analysis.ResultA().empty());
  ASSERT_TRUE(analysis.HasResultB());
  EXPECT_EQ(analysis.ResultB().size(), 129u);
  EXPECT_GT(analysis.PeakB().value, 0.0f);

  // Turning B off as well leaves nothing behind from before.
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 256, false, false)), ComputeResult::Ok);
  EXPECT_FALSE(analysis.HasResultB());
  EXPECT_TRUE(analysis.ResultB().empty());
}

// Compute with unchanged settings keeps the earlier result even after the record changes.
// RequestRecompute or new settings make it compute again, and an unchanged N keeps the same array
// storage.
TEST(SpectrumAnalysis, RecomputesOnlyForANewRecordOrNewSettings) {
  TestRecord r;
  r.SetA(Signal(1000, [](int) { return 0.5; }));
  SpectrumAnalysis analysis;
  const SpectrumSettings settings = Settings(kAms, 256);
  ASSERT_EQ(analysis.Compute(r.doc, settings), ComputeResult::Ok);
  EXPECT_FALSE(analysis.RecomputePending());
  const float* storage = analysis.ResultA().data();
  const float before = analysis.ResultA()[0];

  r.SetA(Signal(1000, [](int) { return 0.25; }));
  ASSERT_EQ(analysis.Compute(r.doc, settings), ComputeResult::Ok);
  EXPECT_EQ(analysis.ResultA()[0], before) << "the same settings and no new record";

  analysis.RequestRecompute();
  ASSERT_EQ(analysis.Compute(r.doc, settings), ComputeResult::Ok);
  // A constant 0.25 under the rectangular window reads 0.25 in bin 0.
  EXPECT_NEAR(analysis.ResultA()[0], 0.25f, 1e-4f);
  EXPECT_EQ(analysis.ResultA().data(), storage) << "the same N keeps its arrays";

  r.SetA(Signal(1000, [](int) { return 0.125; }));
  SpectrumSettings hanning = settings;
  hanning.window = kHan;
  ASSERT_EQ(analysis.Compute(r.doc, hanning), ComputeResult::Ok);
  EXPECT_NE(analysis.ResultA()[0], before) << "new settings recompute";
}

// An empty record still returns Ok, but it computes nothing, leaves the recompute pending and
// takes the new N of 512.
TEST(SpectrumAnalysis, EmptyRecordComputesNothingAndStaysPending) {
  TestRecord r;
  r.SetA({});
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 512)), ComputeResult::Ok);
  EXPECT_TRUE(analysis.RecomputePending());
  EXPECT_FALSE(analysis.HasResultA());
  EXPECT_EQ(analysis.Points(), 512);
}

TEST(SpectrumAnalysis, RefusesSettingsOutsideTheChoices) {
  TestRecord r;
  r.SetA(Rough(100, 1));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Settings(kAms, 128)), ComputeResult::Ok);
  // N of 64, 65536 and 384, types 4 and −1, and window 5 each return BadSettings. After each one
  // the earlier settings and A's result must remain.
  for (const SpectrumSettings& s :
       {Settings(kAms, 64), Settings(kAms, 65536), Settings(kAms, 384),
        Settings(static_cast<SpectrumType>(4), 128), Settings(static_cast<SpectrumType>(-1), 128),
        Settings(kAms, 128, true, false, 5)}) {
    EXPECT_EQ(analysis.Compute(r.doc, s), ComputeResult::BadSettings);
    EXPECT_EQ(analysis.Settings(), Settings(kAms, 128));
    EXPECT_TRUE(analysis.HasResultA());
  }
  EXPECT_EQ(analysis.Configure(1000), ComputeResult::BadSettings);
}

// Every sample at the offset leaves nothing to normalise by: every kind of
// result reads 0 instead of dividing by zero, framed or not. So does
// Hanning over a single sample, whose weight is 0.
TEST(SpectrumAnalysis, BlockWithoutEnergyReadsZero) {
  struct Case {
    const char* name;
    SpectrumType type;
    int window, count;
    bool silentA, silentB;
  };
  // Counts of 1000 span several 128-point frames, while 40 and 100 are shorter than one block; in
  // the CCR cases only one channel is silent.
  const Case cases[] = {
      {"AMS framed", kAms, kRec, 1000, true, true},
      {"AMS Hanning", kAms, kHan, 1000, true, true},
      {"PHS", kPhs, kRec, 100, true, true},
      {"ACR framed", kAcr, kRec, 1000, true, true},
      {"ACR single", kAcr, kRec, 40, true, true},
      {"CCR A silent", kCcr, kRec, 1000, true, false},
      {"CCR B silent single", kCcr, kRec, 40, false, true},
      {"AMS Hanning over one sample", kAms, kHan, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> silent(static_cast<std::size_t>(c.count), 0.0);
    const std::vector<double> loud = Rough(c.count, 5);
    TestRecord r;
    r.SetAB(c.silentA ? silent : loud, c.silentB ? silent : loud);
    SpectrumAnalysis analysis;
    ASSERT_EQ(analysis.Compute(r.doc, Settings(c.type, 128, true, true, c.window)),
              ComputeResult::Ok);
    EXPECT_TRUE(AllZero(analysis.ResultA()));
    EXPECT_EQ(analysis.PeakA().value, 0.0f);
    // The cross-correlation is kept in A, so B is checked only for the other types.
    if (c.type != kCcr) {
      EXPECT_TRUE(AllZero(analysis.ResultB()));
    }
  }
}

// Damaged records: more samples claimed than the buffers hold, a channel of
// 0 bits, a scale without extent. Nothing reads past a buffer (the
// sanitizer build watches) and nothing divides by zero.
TEST(SpectrumAnalysis, DamagedRecordsStayWithinTheirBuffers) {
  // Covers four types with three damages each: a sample count far beyond the 300 stored, channel A
  // with 0 bits, and a full scale whose maximum equals its minimum. Only the last must read all
  // zero.
  for (const SpectrumType type : {kAms, kPhs, kAcr, kCcr}) {
    for (int damage = 0; damage < 3; ++damage) {
      SCOPED_TRACE(testing::Message()
                   << "type " << static_cast<int>(type) << ", damage " << damage);
      TestRecord r;
      r.SetAB(Rough(300, 1), Rough(200, 2));
      if (damage == 0) r.doc.sampleCount = 100000;
      if (damage == 1) r.doc.channelA.bits = 0;
      if (damage == 2) r.doc.channelA.fullScaleMax = r.doc.channelA.fullScaleMin;
      SpectrumAnalysis analysis;
      ASSERT_EQ(analysis.Compute(r.doc, Settings(type, 128, true, true, kBla)), ComputeResult::Ok);
      EXPECT_TRUE(AllFinite(analysis.ResultA()));
      EXPECT_TRUE(AllFinite(analysis.ResultB()));
      if (damage == 2) {
        EXPECT_TRUE(AllZero(analysis.ResultA()));
      }
    }
  }
}

TEST(SpectrumAxes, BinsAndLagsInHertzAndSeconds) {
  // A bin's frequency is k/(N·dt): 1·44100/1024 = 43.066 Hz, and 512·8000/1024 = 4000 Hz.
  EXPECT_FLOAT_EQ(BinFrequency(1, 1024, 1.0f / 44100), 43.066406f);
  EXPECT_FLOAT_EQ(BinFrequency(512, 1024, 1.0f / 8000), 4000.0f);
  EXPECT_EQ(BinFrequency(3, 1024, 0.0f), 0.0f) << "a record without an interval";
  // Lag zero sits at N/2 − 1 = 63, and each index is (i − 63)·dt seconds away, so index 0 is
  // −0.063 s.
  EXPECT_EQ(LagZeroIndex(128), 63);
  EXPECT_FLOAT_EQ(LagDelay(0, 128, 0.001f), -0.063f);
  EXPECT_EQ(LagDelay(63, 128, 0.001f), 0.0f);
  EXPECT_FLOAT_EQ(LagDelay(126, 128, 0.001f), 0.063f);
}

}  // namespace
}  // namespace quillon::spectrum
