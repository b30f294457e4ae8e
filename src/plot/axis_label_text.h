#pragma once
// The text of an axis label. Values are integers in hundredths of the axis
// unit, so that labels never show a rounding error of their own.
#include <string>

namespace quillon::plot {

// A label value in hundredths of its unit with `decimals` (0…2) decimals:
// (50, 2) → "0.50", (−150, 1) → "-1.5", (2500, 0) → "25".
std::string FormatAxisLabel(int hundredths, int decimals);

}  // namespace quillon::plot
