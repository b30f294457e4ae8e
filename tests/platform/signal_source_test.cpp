/*
 * Tests the simulated signal sources that fill PCM byte buffers for the fake sound devices.
 * Function sources sample a callback for each frame and channel. Silence sources write each
 * format's zero level. Loop sources repeat a recording while fitting its channel count and sample
 * width to the device format. FillFrames hands each source a span one byte short of its vector, so
 * the trailing 0xEE guard catches any write past the requested frames.
 */
#include "platform/sim/signal_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon::platform::sim {
namespace {

std::vector<std::uint8_t> FillFrames(SignalSource& source, const PcmFormat& format, int frames,
                                     std::uint64_t first = 0) {
  // The vector holds frames × blockAlign bytes, plus one guard byte.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(frames) * format.blockAlign + 1, 0xEE);
  source.Fill(first, format, std::span(bytes.data(), bytes.size() - 1));
  EXPECT_EQ(bytes.back(), 0xEE);  // guard
  bytes.pop_back();
  return bytes;
}

TEST(SignalSource, FunctionValuesMapFullScaleToTheEndCountsAndClip) {
  const std::vector<double> values{0.0, 1.0, -1.0, 2.5, -7.0, 0.5};
  auto source = MakeFunctionSource([&](std::uint64_t frame, int channel, std::uint32_t rate) {
    EXPECT_EQ(rate, 8000u);
    return channel == 0 ? values[frame] : -values[frame];
  });
  const auto bytes8 = FillFrames(*source, MakePcmFormat(2, 8000, 8), 6);
  // Each frame gives channel 0 and then channel 1. 0.0 maps to 128, 1.0 to 255 and -1.0 to 0. 2.5
  // and -7.0, and their negations on channel 1, clip to 255 or 0. 0.5 gives 192 and -0.5 gives 64.
  EXPECT_EQ(bytes8, (std::vector<std::uint8_t>{128, 128, 255, 0, 0, 255, 255, 0, 0, 255, 192, 64}));

  const auto bytes16 = FillFrames(*source, MakePcmFormat(1, 8000, 16), 6);
  std::vector<std::int16_t> s16;
  for (std::size_t i = 0; i < bytes16.size(); i += 2) {
    // Samples are little-endian: the low byte comes first.
    s16.push_back(static_cast<std::int16_t>(bytes16[i] | bytes16[i + 1] << 8));
  }
  // Full scale maps to 32767 and -32768, values beyond it clip there, and 0.5 gives 16384.
  EXPECT_EQ(s16, (std::vector<std::int16_t>{0, 32767, -32768, 32767, -32768, 16384}));
}

TEST(SignalSource, SilenceAndLoopedRecordingsFitTheDevice) {
  EXPECT_EQ(FillFrames(*MakeSilenceSource(), MakePcmFormat(1, 8000, 8), 3),
            (std::vector<std::uint8_t>(3, 128)));
  EXPECT_EQ(FillFrames(*MakeSilenceSource(), MakePcmFormat(2, 8000, 16), 2),
            (std::vector<std::uint8_t>(8, 0)));

  // A stereo recording of three frames, looped from frame 2: a mono 8-bit
  // device takes channel A's top byte.
  auto stereo = MakeLoopSource({0x1234, -1, -0x4000, 5, 0x7FFF, 6}, 2);
  // Starting at device frame 2 of a three-frame recording reads recording frames 2, 0, 1, 2. Each
  // 8-bit value is channel A's top byte with 0x80 added, so 0x7F gives 0xFF, 0x12 gives 0x92 and
  // 0xC0 gives 0x40.
  EXPECT_EQ(FillFrames(*stereo, MakePcmFormat(1, 8000, 8), 4, 2),
            (std::vector<std::uint8_t>{0xFF, 0x92, 0x40, 0xFF}));
  // A mono recording feeds both channels of a stereo device.
  auto mono = MakeLoopSource({0x0102, -2}, 1);
  // 0x0102 is written little-endian as 02 01 on both channels. -2 is 0xFFFE, written FE FF. The
  // two-frame recording then wraps back to 0x0102.
  EXPECT_EQ(FillFrames(*mono, MakePcmFormat(2, 8000, 16), 3),
            (std::vector<std::uint8_t>{0x02, 0x01, 0x02, 0x01, 0xFE, 0xFF, 0xFE, 0xFF, 0x02, 0x01,
                                       0x02, 0x01}));
}

}  // namespace
}  // namespace quillon::platform::sim
