#pragma once
// The arithmetic behind the axis labels. An axis with range code c and
// multiplier m shows S / m in c's own prefix when that is a whole nonzero
// number, otherwise S × 1000 / m in the next smaller prefix (S: the code's
// mantissa, doubled for a symmetric range). Label values are integers in
// hundredths of that prefix's unit, so ±500 mV at x2 spans 500 mV and its
// top label is 25000 (250.00 mV).
#include "panel/range_code.h"

namespace quillon::plot {

struct AxisSpan {
  int span = 0;      // the screen's span in units of prefix
  int prefix = 4;    // index into p n u m (blank) k M
  int decimals = 2;  // decimals the labels need: 2, less for each trailing zero of span
};

// multiplier 0 (Off) counts as 1.
AxisSpan LabelSpan(panel::RangeCode code, int multiplier);

// Whether a label value (hundredths, in axis.prefix) lies within the full
// scale of code, so that labels scrolled beyond it are left out. On a
// non-symmetric code a negative value is never within.
bool WithinFullScale(int hundredths, const AxisSpan& axis, panel::RangeCode code);

// The prefix letter of an index: p n u m (blank) k M.
char PrefixChar(int prefix);

}  // namespace quillon::plot
