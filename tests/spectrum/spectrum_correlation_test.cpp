// Auto- and cross-correlation: the triangle of a constant, delays and sign
// of the cross-correlation, and plain correlation sums in double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_oracle.h"
#include "spectrum/spectrum_test_record.h"

namespace quillon::spectrum {
namespace {

using fixtures::Rough;
using fixtures::Signal;
using fixtures::TestRecord;

SpectrumSettings Correlation(SpectrumType type, int points, bool channelB = false) {
  SpectrumSettings s;
  s.type = type;
  s.points = points;
  s.channelBOn = channelB;
  s.removeDc = false;
  return s;
}

// Frames of N/2 equal samples overlap less and less as the lag grows: 1 at
// lag 0 down to 2/N at ±(N/2 − 1).
TEST(AutoCorrelation, ConstantGivesATriangle) {
  constexpr int kN = 128;
  TestRecord r;
  r.SetA(Signal(4 * kN / 2 + 10, [](int) { return 0.25; }));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Correlation(kAcr, kN)), ComputeResult::Ok);
  const auto lags = analysis.ResultA();
  ASSERT_EQ(lags.size(), static_cast<std::size_t>(kN - 1));
  for (int i = 0; i < kN - 1; ++i) {
    // 1 − |lag| / (N/2): 2/N at either end.
    ASSERT_NEAR(lags[static_cast<std::size_t>(i)], 1.0 - std::abs(i - 63) / 64.0, 1e-6) << i;
  }
  EXPECT_EQ(analysis.PeakA().index, 63);
  EXPECT_FLOAT_EQ(analysis.PeakA().position, 0.0f);
}

// Both kinds, framed with samples left over and as one short block, against
// the correlation sums in double.
TEST(Correlation, MatchesPlainSums) {
  for (const int n : {128, 512}) {
    for (const int count : {3 * n / 2 + 37, n / 2, 50}) {
      SCOPED_TRACE(testing::Message() << "N " << n << ", " << count << " samples");
      TestRecord r;
      r.SetAB(Rough(count, 1), Rough(count, 2));
      const std::vector<double> a = TestRecord::Volts(r.doc.channelA);
      const std::vector<double> b = TestRecord::Volts(r.doc.channelB);

      SpectrumAnalysis analysis;
      ASSERT_EQ(analysis.Compute(r.doc, Correlation(kAcr, n, true)), ComputeResult::Ok);
      const std::vector<double> autoA = fixtures::OracleCorrelation(a, a, n);
      const std::vector<double> autoB = fixtures::OracleCorrelation(b, b, n);
      for (std::size_t i = 0; i < autoA.size(); ++i) {
        ASSERT_NEAR(analysis.ResultA()[i], autoA[i], 2e-6) << "ACR A " << i;
        ASSERT_NEAR(analysis.ResultB()[i], autoB[i], 2e-6) << "ACR B " << i;
      }

      ASSERT_EQ(analysis.Compute(r.doc, Correlation(kCcr, n)), ComputeResult::Ok);
      const std::vector<double> cross = fixtures::OracleCorrelation(a, b, n);
      for (std::size_t i = 0; i < cross.size(); ++i) {
        ASSERT_NEAR(analysis.ResultA()[i], cross[i], 2e-6) << "CCR " << i;
      }
    }
  }
}

TEST(CrossCorrelation, PeaksAtTheDelayOfB) {
  constexpr int kN = 256;
  constexpr int kDelay = 5;
  constexpr int kCount = 4 * kN / 2;
  const std::vector<double> source = Rough(kCount + kDelay, 3);
  TestRecord r(8000);
  // B is A delayed by five samples.
  r.SetAB(Signal(kCount, [&](int t) { return source[static_cast<std::size_t>(t + kDelay)]; }),
          Signal(kCount, [&](int t) { return source[static_cast<std::size_t>(t)]; }));
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Correlation(kCcr, kN, true)), ComputeResult::Ok);
  EXPECT_EQ(analysis.PeakA().index, kN / 2 - 1 + kDelay);
  EXPECT_GT(analysis.PeakA().value, 0.9f);
  EXPECT_FLOAT_EQ(analysis.PeakA().position, kDelay / 8000.0f);
  // The cross-correlation lives in A; B holds no result of its own.
  EXPECT_FALSE(analysis.HasResultB());
  EXPECT_TRUE(analysis.ResultB().empty());
}

TEST(CrossCorrelation, InvertedCopyPeaksAtMinusOneAtLagZero) {
  constexpr int kN = 128;
  const std::vector<double> a = Rough(300, 4);
  std::vector<double> b = a;
  for (double& v : b) v = -v;
  TestRecord r;
  r.SetAB(a, b);
  SpectrumAnalysis analysis;
  ASSERT_EQ(analysis.Compute(r.doc, Correlation(kCcr, kN)), ComputeResult::Ok);
  EXPECT_EQ(analysis.PeakA().index, kN / 2 - 1);
  EXPECT_NEAR(analysis.PeakA().value, -1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(analysis.PeakA().position, 0.0f);
}

}  // namespace
}  // namespace quillon::spectrum
