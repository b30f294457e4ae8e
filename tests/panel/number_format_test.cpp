/*
 * Tests the panel's number text helpers. FormatWithPrefix scales a float by a metric prefix from p
 * to M so that it lands between 1 and 1000, then prints three decimals. FormatFixed prints three
 * decimals with no padding and no cut. LeadingInteger reads a leading integer the way atoi does,
 * but clamps at the long limits instead of overflowing. The cases are table-driven.
 */
#include "panel/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace quillon::panel {
namespace {

TEST(FormatWithPrefix, BringsTheValueIntoOneToAThousand) {
  struct Case {
    float value;
    const char* text;
  };
  // 999 stays without a prefix while 1000 moves to k. Zero and negative zero both print "0.000",
  // with no sign and no prefix, and −0.25 becomes −250 with m.
  const Case cases[] = {
      {0.0015f, "1.500m"}, {0.0f, "0.000"},      {2500.0f, "2.500k"}, {-0.25f, "-250.000m"},
      {1.0f, "1.000"},     {999.0f, "999.000"},  {1000.0f, "1.000k"}, {-3.3e-6f, "-3.300u"},
      {4.7e-9f, "4.700n"}, {2.2e-12f, "2.200p"}, {1.5e6f, "1.500M"},  {-0.0f, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatWithPrefix(c.value), c.text) << c.value;
}

TEST(FormatWithPrefix, ValuesBeyondThePrefixesKeepTheEndPrefix) {
  // Past M, values keep M and print more than three integer digits. Below p, they keep p and
  // shrink toward 0.000.
  EXPECT_EQ(FormatWithPrefix(2.5e9f), "2500.000M");
  EXPECT_EQ(FormatWithPrefix(-1e12f), "-1000000.000M");
  EXPECT_EQ(FormatWithPrefix(1e-13f), "0.100p");
  EXPECT_EQ(FormatWithPrefix(std::numeric_limits<float>::denorm_min()), "0.000p");
  // The largest float still ends in M; only the last character is checked, because the number
  // before it is very long.
  EXPECT_EQ(FormatWithPrefix(std::numeric_limits<float>::max()).back(), 'M');
}

TEST(FormatWithPrefix, NonFiniteValuesGiveText) {
  EXPECT_EQ(FormatWithPrefix(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(FormatWithPrefix(-std::numeric_limits<float>::infinity()), "-inf");
  // Only "nan" is looked for, so the text may carry a sign or other characters around it.
  EXPECT_NE(FormatWithPrefix(std::nanf("")).find("nan"), std::string::npos);
}

TEST(FormatFixed, ThreeDecimalsWithoutPadding) {
  EXPECT_EQ(FormatFixed(0.0f), "0.000");
  EXPECT_EQ(FormatFixed(-12.3456f), "-12.346");
  // 123456789 has no exact float; the nearest one is 123456792, and all of its digits are printed.
  EXPECT_EQ(FormatFixed(123456789.0f), "123456792.000");  // wider than 10: nothing cut
}

TEST(LeadingInteger, ReadsLikeAtoi) {
  struct Case {
    const char* text;
    long value;
  };
  const Case cases[] = {
      {"44100H", 44100}, {" -7%", -7}, {"+12", 12}, {"250", 250},  {"%5", 0},
      {"", 0},           {"-", 0},     {"abc", 0},  {"\t 3 4", 3}, {"0%", 0},
  };
  // Leading whitespace and one sign are taken, reading stops at the first non-digit, and text with
  // no digits gives 0.
  for (const Case& c : cases) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;
}

TEST(LeadingInteger, SaturatesInsteadOfOverflowing) {
  // Twenty-three digits are far past any long, so the result clamps to LONG_MAX or LONG_MIN.
  EXPECT_EQ(LeadingInteger("99999999999999999999999"), LONG_MAX);
  EXPECT_EQ(LeadingInteger("-99999999999999999999999"), LONG_MIN);
  // The exact limits themselves read back unchanged.
  EXPECT_EQ(LeadingInteger(std::to_string(LONG_MAX)), LONG_MAX);
  EXPECT_EQ(LeadingInteger(std::to_string(LONG_MIN)), LONG_MIN);
}

}  // namespace
}  // namespace quillon::panel
