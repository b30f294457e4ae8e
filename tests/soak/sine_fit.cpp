#include "sine_fit.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace quillon::soak {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// From the first to the last rising zero crossing around the mean.
double CrossingFrequency(std::span<const double> x, double rate) {
  double mean = 0;
  for (double v : x) mean += v;
  mean /= static_cast<double>(x.size());
  double first = -1;
  double last = -1;
  int periods = -1;
  for (std::size_t i = 1; i < x.size(); ++i) {
    const double p = x[i - 1] - mean;
    const double q = x[i] - mean;
    if (p < 0 && q >= 0) {
      const double at = static_cast<double>(i - 1) + p / (p - q);
      if (first < 0) first = at;
      last = at;
      ++periods;
    }
  }
  return periods > 0 ? periods * rate / (last - first) : 0;
}

// Solves m·s = v for a 4×4 system by elimination with partial pivoting.
bool Solve(std::array<std::array<double, 5>, 4>& m) {
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::abs(m[r][c]) > std::abs(m[pivot][c])) pivot = r;
    }
    if (m[pivot][c] == 0) return false;
    std::swap(m[c], m[pivot]);
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = m[r][c] / m[c][c];
      for (int k = c; k < 5; ++k) m[r][k] -= f * m[c][k];
    }
  }
  for (int r = 0; r < 4; ++r) m[r][4] /= m[r][r];
  return true;
}

double Time(std::size_t i, std::size_t count, double rate) {
  return (static_cast<double>(i) - static_cast<double>(count) / 2) / rate;
}

}  // namespace

double SineFit::Amplitude() const { return std::hypot(a, b); }

double SineFit::At(std::size_t i, std::size_t count, double rate) const {
  const double phase = kTwoPi * frequency * Time(i, count, rate);
  return a * std::cos(phase) + b * std::sin(phase) + offset;
}

SineFit FitSine(std::span<const double> x, double rate, double guess) {
  SineFit fit;
  fit.frequency = guess > 0 ? guess : CrossingFrequency(x, rate);
  if (fit.frequency <= 0) return {};
  // Each middle round fits a, b, offset and a frequency step linearised at
  // the current frequency; a handful settle it to far below a millihertz.
  // The first and the last hold the frequency, so that the amplitudes
  // returned belong to the frequency returned.
  constexpr int kRounds = 7;
  for (int round = 0; round < kRounds; ++round) {
    const bool fixed = round == 0 || round == kRounds - 1;
    std::array<std::array<double, 5>, 4> m{};
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double t = Time(i, x.size(), rate);
      const double phase = kTwoPi * fit.frequency * t;
      const double c = std::cos(phase);
      const double s = std::sin(phase);
      const double d = kTwoPi * t * (fit.b * c - fit.a * s);  // ∂x/∂f
      const std::array<double, 4> row{c, s, 1.0, fixed ? 0.0 : d};
      for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 4; ++k) m[r][k] += row[r] * row[k];
        m[r][4] += row[r] * x[i];
      }
    }
    if (fixed) m[3] = {0, 0, 0, 1, 0};
    if (!Solve(m)) return {};
    fit.a = m[0][4];
    fit.b = m[1][4];
    fit.offset = m[2][4];
    // The linearised model's a and b already hold the new fit; the step
    // moves the frequency for the next round.
    fit.frequency += m[3][4];
  }
  return fit;
}

std::vector<double> BlockResiduals(std::span<const double> x, double rate, const SineFit& fit,
                                   std::size_t block) {
  std::vector<double> rms;
  for (std::size_t from = 0; from + block <= x.size(); from += block) {
    double sum = 0;
    for (std::size_t i = from; i < from + block; ++i) {
      const double r = x[i] - fit.At(i, x.size(), rate);
      sum += r * r;
    }
    rms.push_back(std::sqrt(sum / static_cast<double>(block)));
  }
  return rms;
}

}  // namespace quillon::soak
