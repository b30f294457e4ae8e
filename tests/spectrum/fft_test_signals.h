#pragma once
// Inputs for the transform tests: reproducible noise, and values that stress
// the float arithmetic (signed zeros, subnormals, a wide range, infinities
// and NaNs).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

namespace quillon::spectrum::fixtures {

inline std::vector<float> Noise(std::size_t n, std::uint32_t startingValue) {
  std::mt19937 generator(startingValue);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  std::vector<float> samples(n);
  for (float& s : samples) s = value(generator);
  return samples;
}

// Noise with each sample replaced, at the given rate in percent, by one of values.
inline std::vector<float> Sprinkled(std::size_t n, std::uint32_t startingValue, int percent,
                                    std::initializer_list<float> values) {
  std::vector<float> samples = Noise(n, startingValue);
  std::mt19937 generator(startingValue + 1000);
  for (float& s : samples) {
    if (static_cast<int>(generator() % 100) < percent)
      s = values.begin()[generator() % values.size()];
  }
  return samples;
}

using limits = std::numeric_limits<float>;

// Zeros of both signs: results whose signs come from the order of the operations.
inline std::vector<float> Zeros(std::size_t n, std::uint32_t startingValue) {
  return Sprinkled(n, startingValue, 100, {0.0f, -0.0f});
}

// Signed zeros and subnormals only: results with zero signs and rounding at the bottom of the
// range.
inline std::vector<float> Tiny(std::size_t n, std::uint32_t startingValue) {
  const float d = limits::denorm_min();
  return Sprinkled(n, startingValue, 100,
                   {0.0f, -0.0f, d, -d, 3 * d, -7 * d, limits::min(), -limits::min()});
}

// Half noise, half extremes of the finite range that stay finite through the transform.
inline std::vector<float> Awkward(std::size_t n, std::uint32_t startingValue) {
  const float d = limits::denorm_min();
  return Sprinkled(n, startingValue, 50,
                   {0.0f, -0.0f, d, -d, limits::min(), 1e-30f, 1e30f, -1e30f, 1.0f, -1.0f});
}

// Infinities, NaNs and sums that overflow among the awkward values.
inline std::vector<float> NonFinite(std::size_t n, std::uint32_t startingValue) {
  return Sprinkled(n, startingValue, 20,
                   {limits::infinity(), -limits::infinity(), limits::quiet_NaN(), limits::max(),
                    -limits::max(), 0.0f, -0.0f, 1e30f});
}

}  // namespace quillon::spectrum::fixtures
