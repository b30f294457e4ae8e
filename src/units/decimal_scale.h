#pragma once
// DecimalScale: a mantissa and an exponent code biased by 12, the value being
// mantissa × 10^(code − 12). It describes the sample interval and each
// channel's full-scale voltage, and is stored so in WAV documents. It lives
// below the document so that the generator writes its files by the same
// rules.
#include <cstdint>

namespace quillon::units {

struct IntervalScale {
  std::uint16_t mantissa = 0;  // above 6553, at most 65535
  std::uint8_t code = 12;
};

// Sample interval 1/rate normalised to the largest mantissa that fits 16
// bits: 44100 Hz → 22675 × 10^−9 s (code 3). The sampling toolbar's rule.
IntervalScale IntervalFromRate(std::uint32_t samplesPerSecond);

// The same as WAV files carry it: the loop stops at exactly 6553.5, and a
// mantissa that would not fit 16 bits is brought down by tenths. The
// reader of foreign files and the generator's writer use it.
IntervalScale IntervalFromFileRate(std::uint32_t samplesPerSecond);

struct FullScale {
  std::int32_t max = 1;   // mantissa of the voltage at the top count
  std::int32_t min = -1;  // mantissa of the voltage at the bottom count
  std::uint8_t code = 12;
};

// Full scale ±v from a calibration voltage in millivolts, both mantissas
// within ±3276.7: 1000 mV → +1000/−1000, code 9 (that is ±1 V).
FullScale FullScaleFromMillivolts(float millivolts);

// mantissa × 10^(code − 12), in double.
double DecimalValue(double mantissa, int code);

}  // namespace quillon::units
