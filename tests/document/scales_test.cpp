/*
 * Checks the decimal scales behind a document. IntervalFromRate turns a sampling rate into a
 * 16-bit mantissa and a code, and FullScaleFromMillivolts turns a calibration into signed
 * full-scale mantissas. ChannelScale turns bits and full scale into volts per count and a zero
 * level. DecimalValue reads a mantissa and code back as mantissa × 10^(code − 12), which several
 * tests use to compare against the true value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "document/channel_scale.h"
#include "document/decimal_scale.h"

namespace quillon::document {
namespace {

TEST(IntervalFromRate, NormalisesToTheLargestSixteenBitMantissa) {
  struct Case {
    std::uint32_t rate;
    std::uint16_t mantissa;
    int code;
  };
  // 1 Hz is an interval of 1 s, whose largest mantissa below 65536 is 10000 at code 8, that is
  // 10000 × 10^-4.
  const Case cases[] = {
      {44100, 22675, 3},  // 22.675 µs, a little shorter than 1/44100 s
      {48000, 20833, 3}, {96000, 10416, 3}, {22050, 45351, 3},
      {11025, 9070, 4},  {8000, 12500, 4},  {1, 10000, 8},
  };
  for (const Case& c : cases) {
    const IntervalScale s = IntervalFromRate(c.rate);
    EXPECT_EQ(s.mantissa, c.mantissa) << c.rate;
    EXPECT_EQ(s.code, c.code) << c.rate;
  }
}

TEST(IntervalFromRate, StaysCloseToTheTrueIntervalAcrossRates) {
  for (std::uint32_t rate = 1; rate < 10'000'000; rate = rate * 3 + 7) {
    const IntervalScale s = IntervalFromRate(rate);
    // Normalising keeps the mantissa above 6553, so dropping the fraction costs less than one part
    // in 6553, the tolerance used below.
    EXPECT_GT(s.mantissa, 6553) << rate;
    const double interval = DecimalValue(s.mantissa, s.code);
    EXPECT_LE(interval, 1.0 / rate * (1 + 1e-5)) << rate;  // truncated, never longer
    EXPECT_NEAR(interval * rate, 1.0, 1.0 / 6553) << rate;
  }
}

TEST(IntervalFromRate, ZeroRateGivesAZeroIntervalInsteadOfLoopingOnInfinity) {
  const IntervalScale s = IntervalFromRate(0);
  EXPECT_EQ(s.mantissa, 0);
  EXPECT_EQ(s.code, 12);
}

TEST(FullScaleFromMillivolts, KeepsBothMantissasWithinSixteenBits) {
  struct Case {
    float millivolts;
    std::int32_t max;
    int code;
  };
  // 3276.7 mV keeps code 9 while 3276.8 mV moves to code 10, and 0.5 mV is stored as 500 × 10^-6
  // V.
  const Case cases[] = {
      {1000.0f, 1000, 9},                      // ±1 V
      {500.0f, 500, 9},   {3276.7f, 3276, 9},  // on the boundary: not scaled down
      {3276.8f, 327, 10}, {5000.0f, 500, 10}, {12345.0f, 1234, 10},
      {100.0f, 1000, 8},  {0.5f, 500, 6},
  };
  for (const Case& c : cases) {
    const FullScale s = FullScaleFromMillivolts(c.millivolts);
    EXPECT_EQ(s.max, c.max) << c.millivolts;
    EXPECT_EQ(s.min, -c.max) << c.millivolts;
    EXPECT_EQ(s.code, c.code) << c.millivolts;
    // The stored full scale must come back within 1/300 of the calibration, compared in
    // millivolts.
    EXPECT_NEAR(DecimalValue(s.max, s.code) * 1000.0, c.millivolts, c.millivolts / 300)
        << c.millivolts;
  }
}

TEST(FullScaleFromMillivolts, UnusableCalibrationFallsBackToOneVolt) {
  // Zero, negative, NaN, infinite and vanishingly small calibrations all give 1 × 10^0, that is ±1
  // V.
  const float bad[] = {0.0f, -1000.0f, std::numeric_limits<float>::quiet_NaN(),
                       std::numeric_limits<float>::infinity(), 1e-30f};
  for (const float v : bad) {
    const FullScale s = FullScaleFromMillivolts(v);
    EXPECT_EQ(s.max, 1) << v;
    EXPECT_EQ(s.min, -1) << v;
    EXPECT_EQ(s.code, 12) << v;
  }
}

TEST(ChannelScale, CountsToVoltsForBothResolutions) {
  struct Case {
    std::uint8_t bits;
    std::int32_t max, min;
    std::uint8_t code;
    double voltsPerCount;
    std::int32_t zero;
  };
  // The cases fit volts per count = (max − min) × 10^(code − 12) / 2^bits and zero level = 2^bits
  // × −min / (max − min). For 3000 and −1000 at 8 bits that is 256 × 1000 / 4000 = 64, and a zero
  // extent falls back to the middle.
  const Case cases[] = {
      {16, 1000, -1000, 9, 2.0 / 65536, 32768},
      {8, 1000, -1000, 9, 2.0 / 256, 128},
      {8, 500, -500, 10, 10.0 / 256, 128},  // ±5 V
      {8, 3000, -1000, 9, 4.0 / 256, 64},   // asymmetric: zero a quarter up
      {16, 1, -1, 12, 2.0 / 65536, 32768},  // the uncalibrated ±1 V
      {8, 7, 7, 9, 0.0, 128},               // no extent: zero in the middle
  };
  for (const Case& c : cases) {
    ChannelScale scale;
    scale.bits = c.bits;
    scale.fullScaleMax = c.max;
    scale.fullScaleMin = c.min;
    scale.exponentCode = c.code;
    EXPECT_FLOAT_EQ(scale.VoltsPerCount(), static_cast<float>(c.voltsPerCount)) << c.max;
    EXPECT_EQ(scale.ZeroLevel(), c.zero) << c.max;
  }
}

}  // namespace
}  // namespace quillon::document
