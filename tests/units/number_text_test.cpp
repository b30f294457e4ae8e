/*
 * Checks that ParseNumberText reads only a whole number with surrounding blanks and one optional
 * sign, and that NumberText prints the fewest digits that read back.
 */
#include "units/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillon::units {
namespace {

TEST(NumberText, ReadsAWholeNumberWithBlanksAndSignOnly) {
  // Out-of-range exponents are expected to saturate to infinity or underflow to zero, not to be
  // rejected.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1000", 1000.0},        {" 12.5\t", 12.5},     {"+3", 3.0},
      {"-2e3", -2000.0},       {".5", 0.5},           {"1e400", inf},
      {"-1e400", -inf},        {"1e-400", 0.0},       {"", std::nullopt},
      {"  ", std::nullopt},    {"abc", std::nullopt}, {"12 mV", std::nullopt},
      {"1.2.3", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumberText(c.text), c.value) << '"' << c.text << '"';
  }
  // NaN never equals itself, so it is tested with isnan; value_or(0) makes an empty result fail.
  EXPECT_TRUE(std::isnan(ParseNumberText("nan").value_or(0)));
}

TEST(NumberText, ShowsTheFewestDigitsThatReadBack) {
  EXPECT_EQ(NumberText(1000.0f), "1000");
  EXPECT_EQ(NumberText(1234.56f), "1234.56");
  EXPECT_EQ(NumberText(0.1f), "0.1");
  // Doubles pass through too; small and large magnitudes switch to exponent form.
  EXPECT_EQ(NumberText(1e-10), "1e-10");
  EXPECT_EQ(NumberText(1e11), "1e+11");
}

}  // namespace
}  // namespace quillon::units
