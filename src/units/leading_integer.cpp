/*
 * Reads the optionally signed decimal integer after leading blanks, stopping at the first
 * non-digit and clamping to long's range.
 */
#include "units/leading_integer.h"

#include <cctype>
#include <climits>

namespace quillon::units {

long LeadingInteger(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Accumulating towards the sign keeps LONG_MIN reachable without overflow.
  long result = 0;
  for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
    const int digit = text[pos] - '0';
    if (negative) {
      // Checked before each step: once result * 10 − digit would fall below LONG_MIN, the limit is
      // returned and any remaining digits are ignored.
      if (result < (LONG_MIN + digit) / 10) return LONG_MIN;
      result = result * 10 - digit;
    } else {
      if (result > (LONG_MAX - digit) / 10) return LONG_MAX;
      result = result * 10 + digit;
    }
  }
  return result;
}

}  // namespace quillon::units
