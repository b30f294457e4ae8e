#pragma once
// Least-squares sine fits of IEEE Std 1057: the three-parameter fit at a
// known frequency and the four-parameter fit that finds the frequency too.
// Frequencies are in rad per sample (2π·f/fs, 0 … π); the phase counts from
// the record's middle sample, which keeps the frequency's column of the
// four-parameter fit uncorrelated with the others.
#include <optional>
#include <span>

namespace quillon::measure {

struct SineFit {
  double omega = 0;  // rad per sample
  // x[n] ≈ a·cos(ω(n − center)) + b·sin(ω(n − center)) + offset
  double a = 0;
  double b = 0;
  double offset = 0;
  double center = 0;  // samples: (count − 1) / 2

  double Amplitude() const;  // peak, in x's unit
};

// The three-parameter fit (a, b, offset) at ω.
SineFit FitSineAt(std::span<const double> x, double omega);

// The four-parameter fit, refined by Gauss-Newton from omegaStart until the
// frequency settles (its step moves the phase at the record's ends by less
// than 1e-9 rad), or for at most 50 rounds. nullopt when the frequency
// leaves (0, π): there is no tone near omegaStart to follow.
std::optional<SineFit> FitSine(std::span<const double> x, double omegaStart);

// x[n] −= the fitted sine, offset included.
void SubtractSine(std::span<double> x, const SineFit& fit);

}  // namespace quillon::measure
