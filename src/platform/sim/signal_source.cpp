/*
 * Three SignalSource kinds sit behind factory functions: a function sampled per frame and channel,
 * constant silence, and a looped 16-bit recording. Each Fill writes as many whole frames as bytes
 * holds at blockAlign, walking frame by frame and channel by channel and stepping by the sample
 * size. Frame indices continue from firstFrame, so successive calls join without a seam.
 */
#include "platform/sim/signal_source.h"

#include <algorithm>
#include <cmath>

#include "platform/sim/pcm_sample.h"

namespace quillon::platform::sim {
namespace {

// Full scale is asymmetric in two's complement: +1 reaches the top count
// and −1 the bottom one, with 0 exactly on silence.
std::uint8_t ToUnsigned8(double v) {
  v = std::clamp(v, -1.0, 1.0);
  // For example, v = 1 gives 128 + 127 = 255, v = −1 gives 0, and v = 0.5 gives 128 + lround(63.5)
  // = 192.
  return static_cast<std::uint8_t>(128 + std::lround(v >= 0 ? v * 127.0 : v * 128.0));
}

std::int16_t ToSigned16(double v) {
  v = std::clamp(v, -1.0, 1.0);
  // For example, 1 gives 32767, −1 gives −32768, and −0.5 gives −16384.
  return static_cast<std::int16_t>(std::lround(v >= 0 ? v * 32767.0 : v * 32768.0));
}

class FunctionSource : public SignalSource {
 public:
  explicit FunctionSource(SignalFunction value) : value_(std::move(value)) {}

  void Fill(std::uint64_t firstFrame, const PcmFormat& format,
            std::span<std::uint8_t> bytes) override {
    const int bits = format.bitsPerSample;
    const int step = BytesPerSample(bits);
    const std::size_t frames = bytes.size() / format.blockAlign;
    std::uint8_t* at = bytes.data();
    for (std::size_t f = 0; f < frames; ++f) {
      for (int ch = 0; ch < format.channels; ++ch, at += step) {
        const double v = value_(firstFrame + f, ch, format.samplesPerSec);
        // 8-bit samples are rounded straight from v to the unsigned byte, with 127 steps above
        // silence and 128 below.
        if (bits <= 8) {
          at[0] = ToUnsigned8(v);
        } else {
          WriteSample(at, bits, ToSigned16(v));
        }
      }
    }
  }

 private:
  SignalFunction value_;
};

class SilenceSource : public SignalSource {
 public:
  void Fill(std::uint64_t, const PcmFormat& format, std::span<std::uint8_t> bytes) override {
    // 128 is silence for unsigned 8-bit samples and 0 for signed 16-bit ones.
    std::fill(bytes.begin(), bytes.end(), format.bitsPerSample <= 8 ? 128 : 0);
  }
};

class LoopSource : public SignalSource {
 public:
  LoopSource(std::vector<std::int16_t> samples, int channels)
      : samples_(std::move(samples)), channels_(std::clamp(channels, 1, 2)) {}

  void Fill(std::uint64_t firstFrame, const PcmFormat& format,
            std::span<std::uint8_t> bytes) override {
    // This is the length in frames. A trailing odd sample of stereo data is never read.
    const std::uint64_t length = samples_.size() / channels_;
    if (length == 0) {
      SilenceSource().Fill(firstFrame, format, bytes);
      return;
    }
    const int bits = format.bitsPerSample;
    const int step = BytesPerSample(bits);
    const std::size_t frames = bytes.size() / format.blockAlign;
    std::uint8_t* at = bytes.data();
    for (std::size_t f = 0; f < frames; ++f) {
      // The frame index wraps by modulo: with length 100, firstFrame 250 starts at recording frame
      // 50.
      const std::size_t base = ((firstFrame + f) % length) * channels_;
      for (int ch = 0; ch < format.channels; ++ch, at += step) {
        // min maps every device channel to sample 0 of a mono recording. A mono device only asks
        // for channel 0, so it reads channel A of a stereo one.
        WriteSample(at, bits, samples_[base + std::min(ch, channels_ - 1)]);
      }
    }
  }

 private:
  std::vector<std::int16_t> samples_;
  int channels_;
};

}  // namespace

std::unique_ptr<SignalSource> MakeFunctionSource(SignalFunction value) {
  return std::make_unique<FunctionSource>(std::move(value));
}

std::unique_ptr<SignalSource> MakeSilenceSource() { return std::make_unique<SilenceSource>(); }

std::unique_ptr<SignalSource> MakeLoopSource(std::vector<std::int16_t> samples, int channels) {
  return std::make_unique<LoopSource>(std::move(samples), channels);
}

}  // namespace quillon::platform::sim
