/*
 * Tests the sweep law and the limits on sweep settings. SweepFrequency takes a buffer index (whole
 * seconds) and a frame within that buffer, and so a position in the sweep. From that position it
 * gives the start frequency plus a linear or logarithmic share of the distance to the end
 * frequency. The limit helpers check or clamp frequencies to between 1 Hz and half the sample
 * rate, and durations to between 1 and the largest int. They also give the matching user messages.
 */
#include "generator/sweep.h"

#include <gtest/gtest.h>

#include <cmath>

#include "generator/sweep_limits.h"

namespace quillon::generator {
namespace {

// Only channel A's sweep fields are set here; channel B keeps the defaults of GeneratorSettings.
GeneratorSettings Sweep(std::uint32_t start, std::uint32_t end, bool linear,
                        std::uint32_t seconds) {
  GeneratorSettings s;
  s.sweepEnabled = true;
  s.sweepStartA = start;
  s.sweepEndA = end;
  s.sweepLinearA = linear;
  s.sweepDuration = seconds;
  return s;
}

TEST(SweepFrequency, LinearRunsFromStartToOneFrameShortOfEnd) {
  const GeneratorSettings rising = Sweep(100, 1000, true, 1);
  EXPECT_EQ(SweepFrequency(rising, Channel::A, 0, 0, 44100), 100.0);
  // Frame 22050 is half of a one-second sweep, so 100 + 900 × 0.5 = 550.
  EXPECT_EQ(SweepFrequency(rising, Channel::A, 0, 22050, 44100), 550.0);
  // The last frame reaches 100 + 900 × 44099/44100, so the end frequency itself is never played
  // within the sweep.
  EXPECT_DOUBLE_EQ(SweepFrequency(rising, Channel::A, 0, 44099, 44100),
                   100.0 + 900.0 * 44099 / 44100);
  const GeneratorSettings falling = Sweep(1000, 100, true, 2);
  // Second 1, frame 0 is the midpoint of a two-second sweep: 1000 − 900 × 0.5 = 550.
  EXPECT_EQ(SweepFrequency(falling, Channel::A, 1, 0, 44100), 550.0);
  const GeneratorSettings steady = Sweep(440, 440, true, 1);
  EXPECT_EQ(SweepFrequency(steady, Channel::A, 0, 12345, 44100), 440.0);
}

TEST(SweepFrequency, LogarithmicPassesTheGeometricMeanHalfway) {
  const GeneratorSettings log = Sweep(100, 1000, false, 2);
  EXPECT_DOUBLE_EQ(SweepFrequency(log, Channel::A, 0, 0, 44100), 100.0);
  // Halfway through a log sweep the frequency is √(100 × 1000) = 10^2.5 ≈ 316.23.
  EXPECT_NEAR(SweepFrequency(log, Channel::A, 1, 0, 44100), 316.23, 0.005);
  EXPECT_NEAR(SweepFrequency(log, Channel::A, 1, 44099, 44100), 1000.0, 0.03);
}

TEST(SweepFrequency, ChannelBFollowsItsOwnLaw) {
  GeneratorSettings s = Sweep(100, 1000, true, 2);
  s.sweepStartB = 1000;
  s.sweepEndB = 100;
  s.sweepLinearB = false;
  // At 48000 Hz, frame 0 of second 1 is still the midpoint, so A gives 550 and B, falling
  // logarithmically from 1000 to 100, passes the same geometric mean.
  EXPECT_EQ(SweepFrequency(s, Channel::A, 1, 0, 48000), 550.0);
  EXPECT_NEAR(SweepFrequency(s, Channel::B, 1, 0, 48000), 316.23, 0.005);
}

TEST(SweepLimits, FrequenciesStayWithinOneToHalfTheRate) {
  struct Case {
    std::int64_t hz;
    bool inRange;
    std::uint32_t clamped;
  };
  // At 44100 Hz the top is 44100 / 2 = 22050; zero and negatives clamp to 1, and 5000000000,
  // beyond 32 bits, clamps to the top.
  const Case cases[] = {{0, false, 1},         {1, true, 1},   {22050, true, 22050},
                        {22051, false, 22050}, {-7, false, 1}, {5000000000, false, 22050}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    EXPECT_EQ(SweepFrequencyInRange(c.hz, 44100), c.inRange);
    EXPECT_EQ(ClampSweepFrequency(c.hz, 44100), c.clamped);
  }
  EXPECT_EQ(SweepFrequencyMessage(44100), "Please input a value within 1~22050 Hz");
  // Half of 11025 rounds down to 5512.
  EXPECT_EQ(SweepFrequencyMessage(11025), "Please input a value within 1~5512 Hz");
}

TEST(SweepLimits, DurationStaysWithinOneToTheLargestInt) {
  // Zero clamps up to 1; 2147483648, one past the largest int, clamps down to it.
  EXPECT_EQ(ClampSweepDuration(0), 1u);
  EXPECT_EQ(ClampSweepDuration(60), 60u);
  EXPECT_EQ(ClampSweepDuration(2147483647), 2147483647u);
  EXPECT_EQ(ClampSweepDuration(2147483648), 2147483647u);
  EXPECT_FALSE(SweepDurationInRange(0));
  EXPECT_TRUE(SweepDurationInRange(2147483647));
  EXPECT_FALSE(SweepDurationInRange(2147483648));
  EXPECT_STREQ(kSweepDurationMessage, "Please enter an integer between 1 and 2147483647.");
}

TEST(SweepLimits, NewSampleRateBringsAllFourFrequenciesIntoRange) {
  GeneratorSettings s;
  s.sweepStartA = 0;
  s.sweepEndA = 10000;
  s.sweepStartB = 300;
  s.sweepEndB = 5513;
  // Each of the four fields is clamped on its own: 0 becomes 1, 10000 and 5513 become 5512, and
  // 300 is already in range, so it stays.
  ClampSweepFrequencies(s, 11025);
  EXPECT_EQ(s.sweepStartA, 1u);
  EXPECT_EQ(s.sweepEndA, 5512u);
  EXPECT_EQ(s.sweepStartB, 300u);
  EXPECT_EQ(s.sweepEndB, 5512u);
}

}  // namespace
}  // namespace quillon::generator
