#pragma once
// Records made from a formula for the measurement's tests: 16 bits, a full
// scale of ±1 V (2^−15 V a count, zero at 32768), each sample the formula's
// volts rounded to the nearest count. The tone's parts are kept, so a test
// knows the noise the record holds exactly: everything the rounding and the
// added noise put beside the tones.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "document/decimal_scale.h"
#include "document/wav_record.h"

namespace quillon::measure::test {

inline constexpr double kCount = 1.0 / 32768.0;  // volts a count: one LSB

struct Tone {
  double hz = 0;
  double peakV = 0;
  double phase = 0;  // rad at sample 0
};

struct ToneSignal {
  std::vector<Tone> tones;
  double noiseRmsV = 0;  // Gaussian, before rounding
  std::uint64_t seed = 1;
};

struct ToneRecord {
  document::WavRecord record;
  double noisePower = 0;  // mean square of record − tones, V²
};

inline void SetUpChannel(document::ChannelScale& c, std::size_t count) {
  c.bits = 16;
  c.fullScaleMax = 1000;
  c.fullScaleMin = -1000;
  c.exponentCode = 9;
  c.samples.assign(count, 32768);
}

// Channel A holds the signal; B, when given, another.
inline ToneRecord MakeToneRecord(std::uint32_t rate, std::size_t count, const ToneSignal& a,
                                 const ToneSignal* b = nullptr) {
  ToneRecord out;
  document::WavRecord& r = out.record;
  r.channelMask = b ? panel::ChannelMask::AB : panel::ChannelMask::A;
  r.sampleCount = static_cast<std::uint32_t>(count);
  const auto interval = document::IntervalFromRate(rate);
  r.intervalMantissa = interval.mantissa;
  r.intervalCode = interval.code;
  r.waveHeader.format = platform::MakePcmFormat(b ? 2 : 1, rate, 16);
  SetUpChannel(r.channelA, count);
  SetUpChannel(r.channelB, b ? count : 0);
  r.zeroLevelA = r.channelA.ZeroLevel();
  r.zeroLevelB = r.channelB.ZeroLevel();
  const auto fill = [&](const ToneSignal& s, document::ChannelScale& c) {
    std::mt19937_64 random(s.seed);
    double noisePower = 0;
    for (std::size_t n = 0; n < count; ++n) {
      double clean = 0;
      for (const Tone& t : s.tones) {
        clean += t.peakV *
                 std::cos(2 * std::numbers::pi * t.hz * static_cast<double>(n) / rate + t.phase);
      }
      // Box-Muller by hand: the same numbers from every standard library.
      const double u1 = (static_cast<double>(random() >> 11) + 1) / 9007199254740993.0;
      const double u2 = static_cast<double>(random() >> 11) / 9007199254740992.0;
      const double gauss = std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
      const double counts =
          std::clamp(std::round((clean + s.noiseRmsV * gauss) / kCount), -32768.0, 32767.0);
      c.samples[n] = static_cast<std::uint16_t>(counts + 32768);
      const double error = counts * kCount - clean;
      noisePower += error * error;
    }
    return noisePower / static_cast<double>(count);
  };
  out.noisePower = fill(a, r.channelA);
  if (b) fill(*b, r.channelB);
  return out;
}

inline double Db(double powerRatio) { return 10 * std::log10(powerRatio); }

}  // namespace quillon::measure::test
