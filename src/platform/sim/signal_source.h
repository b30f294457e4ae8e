#pragma once
// What a simulated input hears: PCM frames as a function of the frame
// index counted from the device's Start. Sources are called on the device's
// thread, one call at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/pcm_format.h"

namespace quillon::platform::sim {

class SignalSource {
 public:
  virtual ~SignalSource() = default;
  // Writes the frames firstFrame, firstFrame + 1, … into bytes (a whole
  // number of frames of format).
  virtual void Fill(std::uint64_t firstFrame, const PcmFormat& format,
                    std::span<std::uint8_t> bytes) = 0;
};

// value(frame, channel, samplesPerSec) in full-scale units, −1 … 1 (clipped):
// 1 is the top count (255, 32767), −1 the bottom (0, −32768), 0 silence.
using SignalFunction =
    std::function<double(std::uint64_t frame, int channel, std::uint32_t samplesPerSec)>;
std::unique_ptr<SignalSource> MakeFunctionSource(SignalFunction value);

// Silence at every frame (128 for 8 bits, 0 for 16).
std::unique_ptr<SignalSource> MakeSilenceSource();

// A recording played in a loop at the device's rate: samples are 16-bit
// signed, interleaved over channels (1 or 2). A mono recording feeds both
// channels; channel A of a stereo one feeds a mono device. 8-bit devices
// take the top byte.
std::unique_ptr<SignalSource> MakeLoopSource(std::vector<std::int16_t> samples, int channels);

}  // namespace quillon::platform::sim
