#include "measure/sine_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "measure/normal_equations.h"
#include "measure/phasor.h"

namespace quillon::measure {
namespace {

constexpr int kMaxRounds = 50;
constexpr double kSettledPhase = 1e-9;  // rad over the whole record

double Center(std::size_t count) { return (static_cast<double>(count) - 1) / 2; }

}  // namespace

double SineFit::Amplitude() const { return std::hypot(a, b); }

SineFit FitSineAt(std::span<const double> x, double omega) {
  const double center = Center(x.size());
  NormalEquations<3> equations;
  Phasor phasor(omega, center);
  for (const double v : x) {
    equations.Add({phasor.Cos(), phasor.Sin(), 1.0}, v);
    phasor.Next();
  }
  const auto p = equations.Solve();
  return {omega, p[0], p[1], p[2], center};
}

std::optional<SineFit> FitSine(std::span<const double> x, double omegaStart) {
  SineFit fit = FitSineAt(x, omegaStart);
  const auto count = static_cast<double>(x.size());
  // The derivative's column runs over t/count rather than t, so that all
  // four columns are of one size; the step found is then δ/count.
  const double tScale = 1 / count;
  // A linearised step is trusted for half a bin of the whole record at most:
  // beyond that the model's phase at the ends is off by more than π/2.
  const double maxStep = std::numbers::pi / count;
  for (int round = 0; round < kMaxRounds; ++round) {
    NormalEquations<4> equations;
    Phasor phasor(fit.omega, fit.center);
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double t = (static_cast<double>(i) - fit.center) * tScale;
      const double c = phasor.Cos();
      const double s = phasor.Sin();
      equations.Add({c, s, 1.0, t * (fit.b * c - fit.a * s)}, x[i]);
      phasor.Next();
    }
    const auto p = equations.Solve();
    const double step = std::clamp(p[3] * tScale, -maxStep, maxStep);
    fit.a = p[0];
    fit.b = p[1];
    fit.offset = p[2];
    fit.omega += step;
    if (!(fit.omega > 0 && fit.omega < std::numbers::pi)) return std::nullopt;
    if (std::abs(step) * count < kSettledPhase) break;
  }
  // The amplitudes and offset that belong to the frequency returned.
  return FitSineAt(x, fit.omega);
}

void SubtractSine(std::span<double> x, const SineFit& fit) {
  Phasor phasor(fit.omega, fit.center);
  for (double& v : x) {
    v -= fit.a * phasor.Cos() + fit.b * phasor.Sin() + fit.offset;
    phasor.Next();
  }
}

}  // namespace quillon::measure
