#include "units/decimal_scale.h"

#include <cmath>

namespace quillon::units {
namespace {

// Both mantissas of a full scale stay within ±kFullScaleLimit so they fit 16 bits.
constexpr double kFullScaleLimit = 3276.7;
// The interval mantissa is pushed above this so it uses all 16 bits.
constexpr float kIntervalLimit = 6553.5f;

}  // namespace

IntervalScale IntervalFromRate(std::uint32_t samplesPerSecond) {
  // A rate of 0 has no interval; report a zero interval rather than let the
  // loop below run on infinity.
  if (samplesPerSecond == 0) return {0, 12};
  float t = 1.0f / static_cast<float>(samplesPerSecond);
  int code = 12;
  // Code 0 is the smallest the u8 field can hold; only rates above about
  // 150 MHz would want a lower one.
  while (t <= kIntervalLimit && code > 0) {
    t *= 10.0f;
    --code;
  }
  return {static_cast<std::uint16_t>(t), static_cast<std::uint8_t>(code)};
}

IntervalScale IntervalFromFileRate(std::uint32_t samplesPerSecond) {
  if (samplesPerSecond == 0) return {0, 12};
  float t = 1.0f / static_cast<float>(samplesPerSecond);
  int code = 12;
  while (t < kIntervalLimit && code > 0) {
    t *= 10.0f;
    --code;
  }
  while (t > 65535.0f && code < 255) {
    t *= 0.1f;
    ++code;
  }
  return {static_cast<std::uint16_t>(t), static_cast<std::uint8_t>(code)};
}

FullScale FullScaleFromMillivolts(float millivolts) {
  const FullScale unit{1, -1, 12};  // ±1 V: what a document without calibration uses
  // Zero, negative and non-finite calibrations would never leave the loops.
  if (!(millivolts > 0.0f) || !std::isfinite(millivolts)) return unit;
  float v = millivolts;
  int code = 9;
  // The comparisons are made in double and the scale-down by 0.1 is computed
  // in double and rounded back to float: the stored mantissas depend on it
  // (3276.7 mV must stay 3276, code 9).
  while (v < kFullScaleLimit) {
    v *= 10.0f;
    --code;
  }
  while (v > kFullScaleLimit) {
    v = static_cast<float>(v * 0.1);
    ++code;
  }
  // Below about 1e-9 mV the code would leave the u8 field.
  if (code < 0) return unit;
  const auto mantissa = static_cast<std::int32_t>(v);
  return {mantissa, static_cast<std::int32_t>(-v), static_cast<std::uint8_t>(code)};
}

double DecimalValue(double mantissa, int code) { return mantissa * std::pow(10.0, code - 12); }

}  // namespace quillon::units
