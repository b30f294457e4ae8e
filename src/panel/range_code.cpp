#include "panel/range_code.h"

namespace quillon::panel {

double RangeValue(RangeCode c) {
  if (IsOff(c)) return 0.0;
  // Dividing by an exact power of ten keeps 0x300A at the double nearest 0.01,
  // which multiplying by an inexact 10^-3 would not.
  static constexpr double kThousands[] = {1.0, 1e3, 1e6, 1e9, 1e12};
  const int e = ExponentCode(c) - 4;
  const double m = Mantissa(c);
  return e >= 0 ? m * kThousands[e] : m / kThousands[-e];
}

}  // namespace quillon::panel
