/*
 * Checks the window weights and the correction factor the analyzer scales by. Short windows take
 * exact values, a one-sample triangle is its own peak, and the cosine windows are periodic and
 * symmetric. The factor equals the window's RMS, with the sum of squares added in float the way
 * the analyzer adds it.
 */
#include "spectrum/window.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon::spectrum {
namespace {

// Weights for j = 0 .. length − 1; the tests pass halfWidth = length / 2 and period = length,
// which gives a periodic window over one block.
std::vector<float> Weights(int type, int length, int halfWidth, int period) {
  std::vector<float> w;
  for (int j = 0; j < length; ++j) w.push_back(WindowWeight(type, j, halfWidth, period));
  return w;
}

// S as the analyzer sums it over one block: w² added in float.
float SumOfSquares(int type, int length) {
  float sum = 0.0f;
  for (float w : Weights(type, length, length / 2, length)) sum += w * w;
  return sum;
}

TEST(Window, ShortWindowsTakeTheirTextbookValues) {
  EXPECT_EQ(Weights(kTri, 8, 4, 8),
            (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f}));
  EXPECT_EQ(Weights(kHan, 4, 2, 4), (std::vector<float>{0, 0.5f, 1, 0.5f}));
  EXPECT_EQ(Weights(kRec, 3, 1, 3), (std::vector<float>{1, 1, 1}));
}

TEST(Window, ATriangleOfOneSampleIsItsPeak) { EXPECT_EQ(WindowWeight(kTri, 0, 0, 1), 1.0f); }

TEST(Window, CosineWindowsArePeriodicStartLowAndPeakInTheMiddle) {
  struct Case {
    int type;
    float first;
  };
  for (const Case c : {Case{kHan, 0.0f}, Case{kHam, 0.08f}, Case{kBla, 0.0f}}) {
    const std::vector<float> w = Weights(c.type, 1024, 512, 1024);
    EXPECT_NEAR(w[0], c.first, 1e-7) << c.type;
    EXPECT_NEAR(w[512], 1.0f, 1e-7) << c.type;
    for (int j = 1; j < 512; ++j) {
      ASSERT_GT(w[j], w[j - 1]) << c.type << " at " << j;
      ASSERT_NEAR(w[1024 - j], w[j], 1e-6) << c.type << " at " << j;
    }
  }
}

TEST(Window, CorrectionFactorIsTheWindowsRms) {
  struct Case {
    int type;
    bool framed;
    int count;
    float expected;
  };
  const Case cases[] = {
      {kRec, true, 1024, 1.0f},     {kRec, false, 1000, 0.98821f}, {kTri, true, 1024, 0.57735f},
      {kHan, true, 1024, 0.61237f}, {kHam, true, 1024, 0.63040f},  {kBla, true, 1024, 0.55191f},
  };
  for (const Case& c : cases) {
    const float e = CorrectionFactor(c.type, c.framed, c.count, 1024, SumOfSquares(c.type, 1024));
    EXPECT_NEAR(e, c.expected, 5e-6) << c.type;
  }
  // A sum of zero still gives 1 for a framed REC.
  EXPECT_EQ(CorrectionFactor(kRec, true, 1024, 1024, 0.0f), 1.0f);
}

}  // namespace
}  // namespace quillon::spectrum
