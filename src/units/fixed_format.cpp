#include "units/fixed_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quillon::units {

// A float times 10^6 is exact in a double (24 + 14 significant bits), so
// rounding that product to an integer, ties to even, rounds exactly as
// printf does. Magnitudes past 64 bits of millionths, infinities and NaN
// take the slower exact path.
char* PutFixed(char* p, char* end, float value) {
  const double millionths = static_cast<double>(value) * 1e6;
  if (!(std::fabs(millionths) < 9.0e18)) {
    return std::to_chars(p, end, static_cast<double>(value), std::chars_format::fixed, 6).ptr;
  }
  if (std::signbit(value)) *p++ = '-';  // printf writes "-0.000000" too
  const auto rounded = static_cast<std::uint64_t>(std::nearbyint(std::fabs(millionths)));
  p = std::to_chars(p, end, rounded / 1000000).ptr;
  *p = '.';
  auto fraction = static_cast<std::uint32_t>(rounded % 1000000);
  for (int i = 6; i > 0; --i) {
    p[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return p + 7;
}

}  // namespace quillon::units
