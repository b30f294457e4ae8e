/*
 * Works out an axis's label span, prefix and decimals from a range code and a multiplier. It also
 * tests label values against the code's full scale and maps a prefix index to its letter.
 */
#include "plot/axis_span.h"

#include <algorithm>
#include <cstdlib>

namespace quillon::plot {

AxisSpan LabelSpan(panel::RangeCode code, int multiplier) {
  const int m = multiplier == 0 ? 1 : multiplier;
  const int full = panel::Mantissa(code) * (panel::IsSymmetric(code) ? 2 : 1);
  AxisSpan axis;
  axis.prefix = panel::ExponentCode(code);
  // Mantissa 500 at x2 divides evenly and gives 250. Mantissa 1 at x3 does not, so it gives 1 ×
  // 1000 / 3 = 333 in the next smaller prefix.
  if (full % m == 0 && full / m != 0) {
    axis.span = full / m;
  } else {
    axis.span = full * 1000 / m;
    --axis.prefix;
  }
  // Span 250 drops one decimal, and span 500 drops both.
  for (int rest = axis.span; rest % 10 == 0 && axis.decimals > 0; rest /= 10) --axis.decimals;
  return axis;
}

bool WithinFullScale(int hundredths, const AxisSpan& axis, panel::RangeCode code) {
  // When LabelSpan stepped the prefix down, dividing by 1000 converts the value back to the code's
  // own prefix.
  int value = axis.prefix == panel::ExponentCode(code) ? hundredths : hundredths / 1000;
  if (panel::IsSymmetric(code)) {
    value = std::abs(value);
  } else if (value < 0) {
    return false;
  }
  return value <= panel::Mantissa(code) * 100;
}

char PrefixChar(int prefix) {
  static constexpr char kPrefixes[] = {'p', 'n', 'u', 'm', ' ', 'k', 'M'};
  // Indices below 0 clamp to 'p', and indices above 6 clamp to 'M'.
  return kPrefixes[std::clamp(prefix, 0, 6)];
}

}  // namespace quillon::plot
