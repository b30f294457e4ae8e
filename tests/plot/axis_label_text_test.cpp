/*
 * Checks how FormatAxisLabel writes a count of hundredths with a given number of decimals, one
 * table row per case.
 */
#include "plot/axis_label_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon::plot {
namespace {

TEST(FormatAxisLabel, PlacesTheDecimalPointInHundredths) {
  struct Case {
    int hundredths;
    int decimals;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{50, 2, "0.50"},
                                         {-150, 1, "-1.5"},
                                         {2500, 0, "25"},
                                         {0, 2, "0.00"},
                                         {0, 0, "0"},
                                         {-5, 2, "-0.05"},
                                         {-25000, 0, "-250"},
                                         {123456, 1, "1234.5"}}) {
    EXPECT_EQ(FormatAxisLabel(c.hundredths, c.decimals), c.text)
        << c.hundredths << "," << c.decimals;
  }
}

}  // namespace
}  // namespace quillon::plot
