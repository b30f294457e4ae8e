#pragma once
// What a measurement is asked for: which channel of the record, how many
// harmonics count as distortion, and an optional band that the residual
// (everything but the fundamental) is read in, as audio practice reads
// THD+N over 20 Hz–20 kHz.
#include <optional>

namespace quillon::measure {

enum class MeasuredChannel { A, B };

// Hz, 0 ≤ lowHz < highHz ≤ half the sampling frequency.
struct Band {
  double lowHz = 0;
  double highHz = 0;
};

inline constexpr int kMinHarmonics = 2;
inline constexpr int kMaxHarmonics = 100;

struct MeasureOptions {
  int harmonics = 10;  // K: harmonics 2..K are fitted, kMinHarmonics ≤ K ≤ kMaxHarmonics
  std::optional<Band> band;
};

}  // namespace quillon::measure
