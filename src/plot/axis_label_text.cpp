/*
 * Formats a value in hundredths by zero-padding it to at least three digits, so that it always has
 * a whole part and two fraction digits. It then splits off the last two digits and keeps as many
 * of them as the label needs.
 */
#include "plot/axis_label_text.h"

#include <cstdio>

namespace quillon::plot {

std::string FormatAxisLabel(int hundredths, int decimals) {
  char digits[16];
  if (hundredths < 0) {
    std::snprintf(digits, sizeof digits, "-%03lld", -static_cast<long long>(hundredths));
  } else {
    std::snprintf(digits, sizeof digits, "%03d", hundredths);
  }
  const std::string text(digits);
  // For example, 5 prints as "005", which gives the whole part "0" and, with two decimals, "0.05".
  const std::string whole = text.substr(0, text.size() - 2);
  if (decimals <= 0) return whole;
  return whole + "." + text.substr(text.size() - 2, static_cast<std::size_t>(decimals));
}

}  // namespace quillon::plot
