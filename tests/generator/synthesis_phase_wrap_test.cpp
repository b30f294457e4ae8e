/*
 * WrapPhase receives x, the quotient x / period and a callback that subtracts k whole periods. The
 * test compares its result with direct truncation of the quotient, including the sign of zero.
 */
#include "generator/phase_wrap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace quillon::generator {
namespace {

// The shortcut must give exactly what the plain formula gives, including
// where the quotient rounds across a whole number.
TEST(WrapPhase, EqualsThePlainFormulaBitForBit) {
  constexpr double kTwoPi = 6.2831852;
  const double periods[] = {kTwoPi, 2.0, 1.0, 1024.0, 5.0};
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> spread(-0.5, 4.5);
  for (double period : periods) {
    SCOPED_TRACE(period);
    auto check = [&](double x) {
      const double q = x / period;
      const double plain = x - static_cast<double>(static_cast<std::int64_t>(q)) * period;
      const double fast =
          WrapPhase(x, q, [&](std::int64_t k) { return x - static_cast<double>(k) * period; });
      EXPECT_EQ(std::signbit(fast), std::signbit(plain)) << x;
      EXPECT_EQ(fast, plain) << x;
    };
    // Exact multiples of the period, and the doubles either side of them, put the quotient on or
    // just across a whole number.
    for (double whole : {0.0, 1.0, 2.0, 3.0, 40000.0}) {
      const double edge = whole * period;
      check(edge);
      check(std::nextafter(edge, -1e9));
      check(std::nextafter(edge, 1e9));
    }
    // −0.0 checks that the sign of zero comes through unchanged.
    check(-0.0);
    // A fixed seed keeps these 10000 points, spread from −0.5 to 4.5 periods, the same on every
    // run.
    for (int n = 0; n < 10000; ++n) check(spread(random) * period);
  }
}

}  // namespace
}  // namespace quillon::generator
