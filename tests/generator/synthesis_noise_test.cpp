/*
 * Tests the random source, the pink noise state, and how noise fills a buffer. NextRandom gives a
 * fixed sequence from a default RandomSource. Each PinkNoiseNext step advances a counter and
 * refreshes the row chosen by the counter's lowest set bit. It then adds one white draw to the
 * running sum of rows and scales the result. In SynthesizeBuffer the noise follows the run's
 * calendar-second clock. Buffers within one second repeat, and channel B plays the noise of the
 * following second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "generator/pink_noise.h"
#include "generator/random_source.h"
#include "synthesis_test_support.h"

namespace quillon::generator {
namespace {

TEST(NextRandom, StartsFromItsInitialValue) {
  RandomSource random;
  // A default-constructed source always yields this same start of the sequence.
  EXPECT_EQ(NextRandom(random), 4009202705u);
  EXPECT_EQ(NextRandom(random), 2593574640u);
}

TEST(PinkNoise, InitSetsTheMidValuesOfThirtyRows) {
  PinkNoise noise;
  PinkNoiseInit(noise, 30);
  EXPECT_EQ(noise.offset, 260046832);
  // The mask is 2^30 − 1 for 30 rows, just as 2 rows give a mask of 3.
  EXPECT_EQ(noise.mask, 1073741823u);
  EXPECT_EQ(noise.runningSum, 251658210);
  EXPECT_EQ(noise.index, 0u);
  EXPECT_EQ(noise.scalar, 1.0f / 260046832.0f);
  for (std::int32_t row : noise.rows) EXPECT_EQ(row, 8388607);
}

TEST(PinkNoise, RefreshesTheRowOfTheCountersLowestSetBit) {
  PinkNoise noise;
  PinkNoiseInit(noise, 30);
  RandomSource random;
  RandomSource expected;  // the same draws, predicted
  // The counter runs 1 to 8, and the lowest set bits of these values sit at positions 0, 1, 0, 2,
  // 0, 1, 0, 3.
  const int refreshedRow[] = {0, 1, 0, 2, 0, 1, 0, 3};
  for (int row : refreshedRow) {
    const auto before = noise.rows;
    // Each step draws the new row value first and the white value second, each masked to 24 bits;
    // the expected source mirrors that order.
    const auto r = static_cast<std::int32_t>(NextRandom(expected) & 0xFFFFFF);
    const auto w = static_cast<std::int32_t>(NextRandom(expected) & 0xFFFFFF);
    const float value = PinkNoiseNext(noise, random);
    SCOPED_TRACE(row);
    EXPECT_EQ(noise.rows[static_cast<std::size_t>(row)], r);
    for (std::size_t z = 0; z < before.size(); ++z) {
      if (static_cast<int>(z) != row) {
        EXPECT_EQ(noise.rows[z], before[z]);
      }
    }
    std::int32_t sum = 0;
    for (std::int32_t v : noise.rows) sum += v;
    EXPECT_EQ(noise.runningSum, sum);
    // The output is (white + sum of rows − offset) × scalar, which the next check bounds to ±1.
    EXPECT_EQ(value, static_cast<float>(w + sum - noise.offset) * noise.scalar);
    EXPECT_LE(std::abs(value), 1.0f);
  }
}

TEST(PinkNoise, CounterWrapsAtTheMaskWithoutRefreshingARow) {
  PinkNoise noise;
  PinkNoiseInit(noise, 2);  // mask 3: the counter runs 1, 2, 3, 0
  RandomSource random;
  // Three steps bring the counter to 3; the fourth wraps it to 0, which has no set bit.
  for (int i = 0; i < 3; ++i) PinkNoiseNext(noise, random);
  const auto rows = noise.rows;
  const RandomSource before = random;
  PinkNoiseNext(noise, random);
  EXPECT_EQ(noise.index, 0u);
  EXPECT_EQ(noise.rows, rows);
  RandomSource once = before;
  NextRandom(once);
  EXPECT_EQ(random.value, once.value);  // only the white value was drawn
}

TEST(SynthesizeBuffer, NoiseReachesFullScaleAndRepeatsWithinOneSecond) {
  // Stereo, so that the noise of A and B can be compared.
  for (int code : {kWhiteNoise, kPinkNoise}) {
    SCOPED_TRACE(code);
    TestRun run;
    run.settings.channelsIndex = 1;
    run.settings.waveformIndexA = run.settings.waveformIndexB = code;
    run.Start();
    const std::vector<std::uint8_t> first = run.Next();
    const std::vector<int> a = ChannelSamples(first, run.Format(), 0);
    const std::vector<int> b = ChannelSamples(first, run.Format(), 1);
    const auto [low, high] = std::minmax_element(a.begin(), a.end());
    EXPECT_EQ(std::max(-*low, *high), 32767);  // normalised per buffer
    // Only the larger extreme reaches full scale; the other stays short of it.
    EXPECT_LT(std::min(-*low, *high), 32767);
    EXPECT_NE(a, b);               // B starts one second later
    EXPECT_EQ(run.Next(), first);  // the same calendar second
    // One calendar second later, the noise changes, and A plays what B played before.
    run.clock += 1;
    const std::vector<std::uint8_t> next = run.Next();
    EXPECT_NE(next, first);
    EXPECT_EQ(ChannelSamples(next, run.Format(), 0), b);  // A now starts where B did
  }
}

TEST(SynthesizeBuffer, NoiseLeavesThePhaseOfTheChannelAlone) {
  TestRun plain;
  plain.settings.waveformIndexA = kMultiTones;
  plain.tones.a.tones[0] = {kSine, 1000, 1.0f};
  plain.tones.a.count = 1;
  TestRun noisy;
  noisy.settings.waveformIndexA = kMultiTones;
  noisy.tones.a.tones[0] = {kSine, 1000, 1.0f};
  noisy.tones.a.tones[1] = {kWhiteNoise, 1000, 0.0f};  // weight 0: only its phase could matter
  noisy.tones.a.count = 2;
  plain.Start();
  noisy.Start();
  // Over two buffers the output matches the plain sine exactly, so the zero-weight noise entry
  // disturbs neither the sum nor the sine's carried phase.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(noisy.Next(), plain.Next());
}

}  // namespace
}  // namespace quillon::generator
