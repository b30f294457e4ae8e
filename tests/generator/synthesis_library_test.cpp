/*
 * Tests the waveform library path of SynthesizeBuffer. The loaded points of each channel play as
 * one repeating cycle. Frames that fall between points are interpolated linearly, and the cycle
 * wraps back to the first point. Each channel is normalised by its own peak, and no phase
 * difference is applied. With no points loaded, the buffer is left untouched and an error string
 * is returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "synthesis_test_support.h"

namespace quillon::generator {
namespace {

const std::vector<float> kPointsA = {0.0f, 1.0f, -1.0f, 0.5f, 0.25f};
const std::vector<float> kPointsB = {0.5f, -0.25f, 0.0f, 0.125f, -0.5f};

// Both channels use the library in stereo, with five points each; pointCount is what marks the
// library as loaded.
void LoadLibrary(TestRun& run) {
  run.settings.waveformIndexA = run.settings.waveformIndexB = kWFLibrary;
  run.settings.channelsIndex = 1;
  std::copy(kPointsA.begin(), kPointsA.end(), run.library.a.begin());
  std::copy(kPointsB.begin(), kPointsB.end(), run.library.b.begin());
  run.library.pointCount = kPointsA.size();
}

// A point value as the 16-bit sample it becomes at full amplitude.
int Sample(double value, double peak) { return static_cast<int>(value * (1.0 / peak) * 32767.0); }

TEST(SynthesizeBuffer, LibraryWithoutPointsLeavesTheBufferAndSaysSo) {
  TestRun run;
  run.settings.waveformIndexA = kWFLibrary;
  run.Start();
  std::optional<std::string> error;
  const std::vector<std::uint8_t> buffer = run.Next(&error);
  // The error comes back through Next, and the buffer still holds TestRun's fill byte 0xAB.
  EXPECT_EQ(error, "Waveform Library File have not been loaded.");
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t v) { return v == 0xAB; }));
}

TEST(SynthesizeBuffer, LibraryAtRateOverPointsRepeatsThePoints) {
  TestRun run;
  LoadLibrary(run);
  // 44100 / 5 = 8820 Hz plays the five points once every five frames, so each frame lands exactly
  // on a point.
  run.settings.frequencyA = run.settings.frequencyB = 44100 / 5;
  run.Start();
  for (int k = 0; k < 2; ++k) {
    const std::vector<std::uint8_t> buffer = run.Next();
    const std::vector<int> a = ChannelSamples(buffer, run.Format(), 0);
    const std::vector<int> b = ChannelSamples(buffer, run.Format(), 1);
    for (std::size_t i = 0; i < 12; ++i) {
      EXPECT_EQ(a[i], Sample(kPointsA[i % 5], 1.0)) << i;
      // B's largest magnitude is 0.5, so its points are scaled by 1 / 0.5; A peaks at 1.0.
      EXPECT_EQ(b[i], Sample(kPointsB[i % 5], 0.5)) << i;
    }
  }
}

TEST(SynthesizeBuffer, LibraryAtHalfThatRateInterpolatesAndWrapsToTheFirstPoint) {
  TestRun run;
  LoadLibrary(run);
  run.settings.channelsIndex = 0;
  // 4410 Hz stretches the cycle over ten frames, two per point; odd frames fall midway between
  // point j and point j + 1.
  run.settings.frequencyA = 44100 / 10;
  run.Start();
  const std::vector<int> a = ChannelSamples(run.Next(), run.Format(), 0);
  for (std::size_t j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    const double next = kPointsA[(j + 1) % 5];
    EXPECT_EQ(a[2 * j], Sample(kPointsA[j], 1.0));
    EXPECT_EQ(a[2 * j + 1], Sample((kPointsA[j] + next) / 2, 1.0));
  }
  // Frame 9 is midway between the last point, 0.25, and the first, 0.0.
  EXPECT_EQ(a[9], Sample(0.125, 1.0));  // halfway from the last point to the first
  // Frame 10 begins the next cycle, at point 0.
  EXPECT_EQ(a[10], 0);
}

TEST(SynthesizeBuffer, LibraryHasNoPhaseOffset) {
  TestRun run;
  LoadLibrary(run);
  std::copy(kPointsA.begin(), kPointsA.end(), run.library.b.begin());
  run.settings.frequencyA = run.settings.frequencyB = 1234;
  // B is given A's points, so a 90-degree phase difference would show as the channels differing;
  // they must be equal.
  run.settings.phaseDifference = 90;
  run.Start();
  const std::vector<std::uint8_t> buffer = run.Next();
  EXPECT_EQ(ChannelSamples(buffer, run.Format(), 0), ChannelSamples(buffer, run.Format(), 1));
}

}  // namespace
}  // namespace quillon::generator
