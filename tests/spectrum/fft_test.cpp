// What the transforms compute: impulses, tones on a bin, a plain DFT in
// double as the oracle, the real-input transform against the complex one,
// and the refused inverse.
#include "spectrum/fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

#include "spectrum/fft_test_signals.h"

namespace quillon::spectrum {
namespace {

using Spectrum = std::vector<std::complex<double>>;

// X[k] = Σ x[t]·e^(∓j2πkt/n), and for the inverse 1/n of it.
Spectrum Dft(const std::vector<float>& re, const std::vector<float>& im, bool inverse) {
  // Taking k·t modulo n keeps each angle inside one turn before the double multiply, so large
  // products lose no precision; for example, n = 8, k = 3, t = 5 gives 15 % 8 = 7, so the angle is
  // ∓2π·7/8.
  const std::size_t n = re.size();
  const double sign = inverse ? 1.0 : -1.0;
  Spectrum out(n);
  for (std::size_t k = 0; k < n; ++k) {
    std::complex<double> sum;
    for (std::size_t t = 0; t < n; ++t) {
      const double angle =
          sign * 2.0 * std::numbers::pi * static_cast<double>(k * t % n) / static_cast<double>(n);
      sum += std::complex<double>(re[t], im[t]) * std::polar(1.0, angle);
    }
    // Only the inverse is scaled by 1/n, which matches the scaling the tests expect from Fft's
    // inverse.
    out[k] = inverse ? sum / static_cast<double>(n) : sum;
  }
  return out;
}

// Takes its vectors by value, so Fft transforms copies in place and the callers' inputs stay
// unchanged. It then packs the float results into complex doubles for comparison.
Spectrum ComplexFft(std::vector<float> re, std::vector<float> im, bool inverse) {
  Fft(re, im, inverse);
  Spectrum out(re.size());
  for (std::size_t k = 0; k < re.size(); ++k) out[k] = {re[k], im[k]};
  return out;
}

// The imaginary input starts zero-filled and the same length as x. RealFft writes the real parts
// back into x and the imaginary parts into im, giving all n bins. A failed EXPECT_EQ is recorded
// but the result is still returned.
Spectrum RealInputFft(std::vector<float> x) {
  std::vector<float> im(x.size());
  EXPECT_EQ(RealFft(x, im), RealFftResult::Ok);
  Spectrum out(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) out[k] = {x[k], im[k]};
  return out;
}

// The error a float transform of n points may show, relative to the size of
// its values: the running twiddle of the widest stage takes n/2 float steps
// and may lose up to about one rounding at each.
double Tolerance(int n) { return 3e-8 * n + 1e-6; }

// Walks only a's length, so b must hold at least as many values. The result is the largest modulus
// of the difference over all bins.
double LargestDifference(const Spectrum& a, const Spectrum& b) {
  double largest = 0.0;
  for (std::size_t k = 0; k < a.size(); ++k) largest = std::max(largest, std::abs(a[k] - b[k]));
  return largest;
}

// Puts exactly bin whole cycles into n samples; for example, n = 128 and bin = 3 gives three
// periods. The angle is formed in double and only the sample is rounded to float.
std::vector<float> Tone(int n, int bin, double amplitude, bool sine) {
  std::vector<float> x(static_cast<std::size_t>(n));
  for (int t = 0; t < n; ++t) {
    const double angle = 2.0 * std::numbers::pi * bin * t / n;
    x[static_cast<std::size_t>(t)] =
        static_cast<float>(amplitude * (sine ? std::sin(angle) : std::cos(angle)));
  }
  return x;
}

// The forward transform of a unit impulse is checked for exact equality: every real part must be
// exactly 1 and every imaginary part exactly 0. The inverse must then return the impulse within
// 1e-6.
TEST(Fft, ImpulseGivesOneInEveryBinAndComesBack) {
  for (int n : {2, 16, 1024, 32768}) {
    std::vector<float> re(static_cast<std::size_t>(n)), im(static_cast<std::size_t>(n));
    re[0] = 1.0f;
    Fft(re, im, false);
    EXPECT_TRUE(std::all_of(re.begin(), re.end(), [](float v) { return v == 1.0f; })) << n;
    EXPECT_TRUE(std::all_of(im.begin(), im.end(), [](float v) { return v == 0.0f; })) << n;

    Fft(re, im, true);
    EXPECT_NEAR(re[0], 1.0f, 1e-6) << n;
    for (std::size_t t = 1; t < re.size(); ++t) {
      ASSERT_NEAR(re[t], 0.0f, 1e-6) << n << " at " << t;
    }
    for (float v : im) ASSERT_NEAR(v, 0.0f, 1e-6) << n;
  }
}

// The tolerance is scaled by the expected size of the values; for n = 1024, Tolerance is 3e-8·1024
// + 1e-6 ≈ 3.17e-5, which times sqrt(1024) = 32 gives about 1.0e-3 forward.
TEST(Fft, MatchesPlainDftInBothDirections) {
  for (int n : {2, 4, 8, 32, 256, 1024}) {
    const std::vector<float> re = fixtures::Noise(static_cast<std::size_t>(n), 10);
    const std::vector<float> im = fixtures::Noise(static_cast<std::size_t>(n), 11);
    for (bool inverse : {false, true}) {
      // Noise of n points has spectrum values about sqrt(n) in size, and 1/n of that after the
      // inverse.
      const double size = inverse ? 1.0 / std::sqrt(n) : std::sqrt(n);
      EXPECT_LT(LargestDifference(ComplexFft(re, im, inverse), Dft(re, im, inverse)),
                Tolerance(n) * size)
          << "n = " << n << (inverse ? ", inverse" : ", forward");
    }
  }
}

TEST(Fft, RealInputTransformMatchesPlainDft) {
  for (int n : {4, 8, 64, 1024}) {
    const std::vector<float> x = fixtures::Noise(static_cast<std::size_t>(n), 12);
    // The oracle is the plain DFT of x with an all-zero imaginary part.
    EXPECT_LT(LargestDifference(RealInputFft(x), Dft(x, std::vector<float>(x.size()), false)),
              Tolerance(n) * std::sqrt(n))
        << "n = " << n;
  }
}

TEST(Fft, RealInputTransformAgreesWithComplexTransform) {
  // Runs the nine powers of two from 128 to 32768.
  for (int n = 128; n <= 32768; n *= 2) {
    const std::vector<float> x = fixtures::Noise(static_cast<std::size_t>(n), 13);
    EXPECT_LT(
        LargestDifference(RealInputFft(x), ComplexFft(x, std::vector<float>(x.size()), false)),
        Tolerance(n) * std::sqrt(n))
        << "n = " << n;
  }
}

TEST(Fft, ToneOnABinFallsIntoItsTwoBins) {
  for (int n : {128, 4096, 32768}) {
    for (int bin : {1, 3, n / 2 - 5}) {
      for (bool sine : {false, true}) {
        const double a = 0.8;
        const std::vector<float> x = Tone(n, bin, a, sine);
        for (const Spectrum& s :
             {ComplexFft(x, std::vector<float>(x.size()), false), RealInputFft(x)}) {
          // A cosine of amplitude a on a bin puts a·n/2 into that bin and its conjugate into bin n
          // − bin, while a sine puts −j·a·n/2 there; for example, n = 128 and a = 0.8 give 51.2.
          // Every other expected bin is 0.
          const std::complex<double> up = sine ? std::complex<double>(0, -a * n / 2) : a * n / 2;
          Spectrum expected(s.size());
          expected[static_cast<std::size_t>(bin)] = up;
          expected[static_cast<std::size_t>(n - bin)] = std::conj(up);
          EXPECT_LT(LargestDifference(s, expected), Tolerance(n) * a * n / 2)
              << "n = " << n << ", bin " << bin << (sine ? ", sine" : ", cosine");
        }
      }
    }
  }
}

// With the inverse flag, RealFft must return InverseRefused and leave both inputs exactly as they
// were.
TEST(Fft, RealInputTransformRefusesTheInverse) {
  std::vector<float> x = fixtures::Noise(64, 14), im = fixtures::Noise(64, 15);
  const std::vector<float> xBefore = x, imBefore = im;
  EXPECT_EQ(RealFft(x, im, true), RealFftResult::InverseRefused);
  EXPECT_EQ(x, xBefore);
  EXPECT_EQ(im, imBefore);
}

}  // namespace
}  // namespace quillon::spectrum
