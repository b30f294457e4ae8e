#include "document/range_fit.h"

#include <algorithm>
#include <cmath>

#include "panel/range_code.h"

namespace quillon::document {

int FitRangeIndex(const panel::ValueTable& rangeTable, const document::ChannelScale& scale) {
  // Both sides in picovolts: a full scale is stored as a mantissa times
  // 10^(code − 12) volts, a range code's prefix index counts thousands of
  // picovolts.
  const double fullScale = std::max(std::abs(static_cast<double>(scale.fullScaleMax)),
                                    std::abs(static_cast<double>(scale.fullScaleMin))) *
                           std::pow(10.0, scale.exponentCode);
  const int count = static_cast<int>(rangeTable.values.size());
  for (int i = 1; i < count; ++i) {
    const auto code = static_cast<panel::RangeCode>(rangeTable.values[static_cast<std::size_t>(i)]);
    const double range = panel::Mantissa(code) * std::pow(10.0, 3 * panel::ExponentCode(code));
    if (range >= fullScale) return i;
  }
  // A calibration above the largest range: the largest shows the most of it.
  return std::max(1, count - 1);
}

}  // namespace quillon::document
