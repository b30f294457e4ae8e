#pragma once
// The four-parameter least-squares sine fit (frequency, the cosine and sine
// amplitudes, offset), refined by Gauss-Newton from a zero-crossing estimate,
// and the residual it leaves block by block: a clean tone leaves noise at the
// converter's floor everywhere, a gap or a stretch of silence leaves a block
// far above it.
#include <cstddef>
#include <span>
#include <vector>

namespace quillon::soak {

struct SineFit {
  double frequency = 0;  // Hz
  double a = 0;          // x(t) = a cos(2πft) + b sin(2πft) + offset, t from the middle
  double b = 0;
  double offset = 0;
  double Amplitude() const;
  double At(std::size_t i, std::size_t count, double rate) const;
};

// Starts from `guess` Hz, or when 0 from the zero crossings (which a gap
// can mislead). No fit (frequency 0) when the samples hold no full period.
SineFit FitSine(std::span<const double> x, double rate, double guess = 0);

// The residual's RMS in consecutive blocks of `block` samples.
std::vector<double> BlockResiduals(std::span<const double> x, double rate, const SineFit& fit,
                                   std::size_t block);

}  // namespace quillon::soak
