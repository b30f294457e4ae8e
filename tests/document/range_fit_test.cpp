#include "document/range_fit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quillon::document {
namespace {

constexpr int kPlusMinus1V = 6;
constexpr int kPlusMinus2V = 7;

TEST(FitRangeIndexTest, SmallestRangeCoveringTheFullScale) {
  const panel::ValueTables tables = panel::BuildValueTables();
  const panel::ValueTable& ranges = tables[panel::TableId::ScopeARange];
  struct Case {
    std::int32_t max, min;
    std::uint8_t code;
    int expected;
  };
  const Case cases[] = {
      {1000, -1000, 9, kPlusMinus1V},  // exactly ±1 V
      {1001, -1000, 9, kPlusMinus2V},
      {1000, -2000, 9, kPlusMinus2V},  // the larger magnitude counts
      {1, -1, 12, kPlusMinus1V},       // 1 V with code 12
      {5, -5, 10, 2},                  // 5 × 10^-2 V: "±50mv"
      {20, -20, 9, 1},                 // 20 mV: the smallest entry
      {100, -100, 12, 11},             // 100 V: above the table, the largest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.max << "e" << int{c.code} - 12);
    ChannelScale scale;
    scale.fullScaleMax = c.max;
    scale.fullScaleMin = c.min;
    scale.exponentCode = c.code;
    EXPECT_EQ(FitRangeIndex(ranges, scale), c.expected);
  }
}

}  // namespace
}  // namespace quillon::document
