/*
 * Pins how a packed range code is read: each case pairs a code from the range tables with the
 * value it stands for and whether the range is symmetric. Further checks cover the off code, the
 * split into exponent and mantissa, and codes at the ends of the exponent range.
 */
#include "panel/range_code.h"

#include <gtest/gtest.h>

namespace quillon::panel {
namespace {

TEST(RangeCode, DecodesToItsValue) {
  struct Case {
    RangeCode code;
    double value;
    bool symmetric;
  };
  const Case cases[] = {
      {0x300A, 0.01, false},                                                    // 10 ms
      {0xC001, 1.0, true},                                                      // ±1
      {0x5032, 50000.0, false}, {0x2064, 100e-6, false},                        // 100 μs
      {0xC0B4, 180.0, true},    {0x41F4, 500.0, false},  {0x0000, 0.0, false},  // Off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.code);
    EXPECT_DOUBLE_EQ(RangeValue(c.code), c.value);
    EXPECT_EQ(IsSymmetric(c.code), c.symmetric);
  }
  EXPECT_TRUE(IsOff(0));
  EXPECT_FALSE(IsOff(0x8000));
}

TEST(RangeCode, SplitsIntoExponentAndMantissa) {
  // 0xC1F4 and 0xB014 are the ±500s and ±20mv entries of the tables, split into exponent code and
  // mantissa.
  EXPECT_EQ(ExponentCode(0xC1F4), 4);
  EXPECT_EQ(Mantissa(0xC1F4), 500);
  EXPECT_EQ(ExponentCode(0xB014), 3);
  EXPECT_EQ(Mantissa(0xB014), 20);
}

TEST(RangeCode, ExtremeExponentsStayFinite) {
  // Both extremes still give exact finite doubles, 4095e-12 and 1e9.
  EXPECT_DOUBLE_EQ(RangeValue(0x0FFF), 4095e-12);
  EXPECT_DOUBLE_EQ(RangeValue(0x7001), 1e9);
}

}  // namespace
}  // namespace quillon::panel
