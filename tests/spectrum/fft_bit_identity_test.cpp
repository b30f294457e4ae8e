// The library's transforms against the step-by-step versions in
// reference_fft.cpp: the same bits for every length, both directions, noise
// and awkward values, and no write outside the arrays. Where the input
// itself holds NaNs, a NaN result only has to meet a NaN: which of two NaN
// operands a float operation passes on (and so its sign) is up to the
// compiler's choice of operand order, not up to the arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "spectrum/fft.h"
#include "spectrum/fft_passes.h"
#include "spectrum/fft_test_signals.h"
#include "spectrum/reference_fft.h"

namespace quillon::spectrum {
namespace {

using fixtures::Noise;

constexpr int kLargest = 32768;

// An array with guard values on both sides that no transform may touch.
class Guarded {
 public:
  explicit Guarded(const std::vector<float>& values)
      : storage_(values.size() + 2 * kGuard, kGuardValue) {
    std::copy(values.begin(), values.end(), storage_.begin() + kGuard);
  }
  std::span<float> Values() { return {storage_.data() + kGuard, storage_.size() - 2 * kGuard}; }
  bool GuardsIntact() const {
    for (std::size_t i = 0; i < kGuard; ++i) {
      if (storage_[i] != kGuardValue || storage_[storage_.size() - 1 - i] != kGuardValue)
        return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kGuard = 16;
  static constexpr float kGuardValue = 12345.0f;
  std::vector<float> storage_;
};

bool SameBits(std::span<const float> a, std::span<const float> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

bool SameBitsOrBothNan(std::span<const float> a, std::span<const float> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0 && !(std::isnan(a[i]) && std::isnan(b[i])))
      return false;
  }
  return true;
}

struct Input {
  const char* name;
  std::vector<float> (*make)(std::size_t, std::uint32_t);
  bool (*same)(std::span<const float>, std::span<const float>);
};
const Input kInputs[] = {
    {"noise", fixtures::Noise, SameBits},
    {"zeros", fixtures::Zeros, SameBits},
    {"tiny", fixtures::Tiny, SameBits},
    {"awkward", fixtures::Awkward, SameBits},
    {"non-finite", fixtures::NonFinite, SameBitsOrBothNan},
};

using ComplexTransform = std::function<void(std::span<float>, std::span<float>, bool)>;

// Runs transform on both directions of every length from 2 up and compares with the reference.
void ExpectComplexTransformMatches(const ComplexTransform& transform) {
  for (int n = 2; n <= kLargest; n *= 2) {
    for (bool inverse : {false, true}) {
      for (const Input& input : kInputs) {
        std::vector<float> re = input.make(static_cast<std::size_t>(n), 1);
        std::vector<float> im = input.make(static_cast<std::size_t>(n), 2);
        Guarded fastRe(re), fastIm(im);
        reference::Fft(re, im, inverse);
        transform(fastRe.Values(), fastIm.Values(), inverse);
        EXPECT_TRUE(input.same(fastRe.Values(), re) && input.same(fastIm.Values(), im))
            << "n = " << n << (inverse ? ", inverse, " : ", forward, ") << input.name;
        EXPECT_TRUE(fastRe.GuardsIntact() && fastIm.GuardsIntact()) << "n = " << n;
      }
    }
  }
}

TEST(FftBitIdentity, ComplexTransformMatchesStepByStep) {
  ExpectComplexTransformMatches(
      [](std::span<float> re, std::span<float> im, bool inverse) { Fft(re, im, inverse); });
}

TEST(FftBitIdentity, RouteWithoutTablesMatchesStepByStep) {
  ExpectComplexTransformMatches([](std::span<float> re, std::span<float> im, bool inverse) {
    RunFftWithoutTables(re.data(), im.data(), static_cast<int>(re.size()), inverse);
  });
}

TEST(FftBitIdentity, RealTransformMatchesStepByStep) {
  for (int n = 4; n <= kLargest; n *= 2) {
    for (const Input& input : kInputs) {
      std::vector<float> x = input.make(static_cast<std::size_t>(n), 3);
      std::vector<float> im(static_cast<std::size_t>(n), -7.0f);
      Guarded fastX(x), fastIm(im);
      ASSERT_TRUE(reference::RealFft(x, im, false));
      ASSERT_EQ(RealFft(fastX.Values(), fastIm.Values()), RealFftResult::Ok);
      EXPECT_TRUE(input.same(fastX.Values(), x) && input.same(fastIm.Values(), im))
          << "n = " << n << ", " << input.name;
      EXPECT_TRUE(fastX.GuardsIntact() && fastIm.GuardsIntact()) << "n = " << n;
    }
  }
}

// Several threads meet every length for the first time together: the tables
// they build and share must give every one of them the reference's bits.
TEST(FftBitIdentity, ThreadsSharingFirstUseAgree) {
  struct Case {
    std::vector<float> re, im, realX, realIm;
  };
  std::vector<Case> expected;
  for (int n = 4; n <= kLargest; n *= 2) {
    Case c{Noise(static_cast<std::size_t>(n), 4), Noise(static_cast<std::size_t>(n), 5),
           Noise(static_cast<std::size_t>(n), 6), std::vector<float>(static_cast<std::size_t>(n))};
    expected.push_back(c);
  }
  std::vector<Case> inputs = expected;
  for (Case& c : expected) {
    reference::Fft(c.re, c.im, true);
    reference::RealFft(c.realX, c.realIm, false);
  }

  constexpr int kThreads = 4;
  std::vector<std::vector<Case>> results(kThreads, inputs);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&results, t] {
      // Each thread walks the lengths in its own order.
      std::vector<Case>& cases = results[static_cast<std::size_t>(t)];
      for (std::size_t i = 0; i < cases.size(); ++i) {
        Case& c = cases[(i * 5 + static_cast<std::size_t>(t) * 3) % cases.size()];
        Fft(c.re, c.im, true);
        RealFft(c.realX, c.realIm);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (const std::vector<Case>& cases : results) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      EXPECT_TRUE(SameBits(cases[i].re, expected[i].re) && SameBits(cases[i].im, expected[i].im) &&
                  SameBits(cases[i].realX, expected[i].realX) &&
                  SameBits(cases[i].realIm, expected[i].realIm))
          << "n = " << cases[i].re.size();
    }
  }
}

}  // namespace
}  // namespace quillon::spectrum
