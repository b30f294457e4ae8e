/*
 * Writes one channel into interleaved PCM: WriteChannel finds the peak, picks float or double
 * arithmetic and hands Place a per-frame lambda, whose results Place truncates and stores at the
 * channel's slot in each frame.
 */
#include "generator/pcm_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/little_endian.h"

namespace quillon::generator {

namespace {

// Truncation toward zero that stays defined for any value (a calibration of
// 0 mV makes the scale infinite): beyond 32 bits it saturates, NaN gives 0.
std::int32_t Truncate(double v) {
  // The open bounds keep the cast defined; -2147483648.0 itself falls through to the saturation
  // below, giving INT32_MIN either way.
  if (v > -2147483648.0 && v < 2147483648.0) return static_cast<std::int32_t>(v);
  if (std::isnan(v)) return 0;
  return v < 0 ? INT32_MIN : INT32_MAX;
}

float Peak(std::span<const float> acc) {
  if (acc.empty()) return 1.0f;
  const auto [low, high] = std::minmax_element(acc.begin(), acc.end());
  const float peak = std::max(std::fabs(*high), std::fabs(*low));
  // An empty or all-zero channel divides by 1, so it stays zero instead of producing NaN.
  return peak == 0 ? 1.0f : peak;
}

template <class Sample>
void Place(std::size_t frames, const OutputFormat& format, int slot, std::span<std::uint8_t> buffer,
           Sample sample) {
  const std::size_t step = format.blockAlign;
  if (format.bitsPerSample <= 8) {
    std::uint8_t* out = buffer.data() + slot;
    for (std::size_t i = 0; i < frames; ++i, out += step) {
      *out = static_cast<std::uint8_t>(Truncate(sample(i, true)));
    }
    return;
  }
  // For 8 bits the slot is a byte offset within the frame; for 16 bits it doubles, e.g. slot 1 of
  // a stereo 16-bit frame (blockAlign 4) starts at byte 2.
  std::uint8_t* out = buffer.data() + 2 * slot;
  for (std::size_t i = 0; i < frames; ++i, out += step) {
    platform::le::Store16(out, static_cast<std::uint16_t>(Truncate(sample(i, false))));
  }
}

}  // namespace

void WriteChannel(std::span<const float> accumulator, const SynthesisChannel& channel,
                  Precision precision, const OutputFormat& format, int slot,
                  std::span<std::uint8_t> buffer) {
  const float peak = Peak(accumulator);
  const std::size_t frames = accumulator.size();
  if (precision == Precision::Float) {
    const float inverse = 1.0f / peak;
    Place(frames, format, slot, buffer, [&](std::size_t i, bool eightBit) -> double {
      const float s = accumulator[i] * inverse;
      // 8-bit samples are offset by 127 so that silence lands mid-range; e.g. s = -1 with a scale8
      // of 127 gives 0.
      return eightBit ? s * channel.scale8 + 127.0 : s * channel.scale16;
    });
    return;
  }
  const double inverse = 1.0 / peak;
  Place(frames, format, slot, buffer, [&](std::size_t i, bool eightBit) -> double {
    const double s = accumulator[i] * inverse;
    return eightBit ? s * channel.scale8 + 127.0 : s * channel.scale16;
  });
}

}  // namespace quillon::generator
