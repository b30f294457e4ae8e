// The amplitude and phase spectra: known signals, framing, and a plain
// double-precision DFT over every window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_oracle.h"
#include "spectrum/spectrum_test_record.h"

namespace quillon::spectrum {
namespace {

using fixtures::kPi;
using fixtures::kVoltsPerCount;
using fixtures::Signal;
using fixtures::TestRecord;

SpectrumSettings Spectrum(SpectrumType type, int points, int window = kRec, bool removeDc = false) {
  SpectrumSettings s;
  s.type = type;
  s.points = points;
  s.window = window;
  s.removeDc = removeDc;
  return s;
}

std::vector<float> ResultOf(const TestRecord& r, const SpectrumSettings& s) {
  SpectrumAnalysis analysis;
  EXPECT_EQ(analysis.Compute(r.doc, s), ComputeResult::Ok);
  return {analysis.ResultA().begin(), analysis.ResultA().end()};
}

TEST(AmplitudeSpectrum, DcRecordReadsItsLevelInBinZeroUnlessRemoved) {
  TestRecord r;
  r.SetA(Signal(3 * 512 + 200, [](int) { return 100 * kVoltsPerCount; }));
  ASSERT_EQ(r.doc.dcLevelA, 100);
  for (const bool removeDc : {false, true}) {
    SCOPED_TRACE(removeDc);
    const std::vector<float> bins = ResultOf(r, Spectrum(kAms, 512, kRec, removeDc));
    ASSERT_EQ(bins.size(), 257u);
    EXPECT_FLOAT_EQ(bins[0], removeDc ? 0.0f : static_cast<float>(100 * kVoltsPerCount));
    for (std::size_t k = 1; k < bins.size(); ++k) ASSERT_NEAR(bins[k], 0.0f, 1e-7f) << k;
  }
}

// A sine exactly on bin 64 reads its RMS value under REC; Hanning's
// correction normalises power, so a lone line reads 0.5 / sqrt(0.375) of it.
TEST(AmplitudeSpectrum, SineOnABinReadsItsRmsValue) {
  constexpr int kN = 1024;
  constexpr int kBin = 64;
  constexpr double kAmplitude = 0.5;
  struct Case {
    int window;
    int count;
    double reading;  // of A/√2
  };
  for (const Case c : {Case{kRec, 4 * kN + 100, 1.0},
                       Case{kHan, 4 * kN + 100, 0.5 / std::sqrt(0.375)}, Case{kRec, kN, 1.0}}) {
    SCOPED_TRACE(testing::Message() << "window " << c.window << ", " << c.count << " samples");
    TestRecord r(8000);
    r.SetA(Signal(c.count, [](int t) { return kAmplitude * std::cos(2 * kPi * kBin * t / kN); }));
    SpectrumAnalysis analysis;
    ASSERT_EQ(analysis.Compute(r.doc, Spectrum(kAms, kN, c.window)), ComputeResult::Ok);
    const double expected = kAmplitude / std::sqrt(2.0) * c.reading;
    EXPECT_NEAR(analysis.ResultA()[kBin], expected, 1e-4);
    EXPECT_EQ(analysis.PeakA().index, kBin);
    EXPECT_FLOAT_EQ(analysis.PeakA().value, analysis.ResultA()[kBin]);
    EXPECT_FLOAT_EQ(analysis.PeakA().position, 500.0f);  // 64 · 8000 / 1024 Hz
  }
}

// 2.5 frames of N: frames at 0.1 V and 0.3 V are averaged, and the half
// frame left over, at 0.9 V, is not used.
TEST(AmplitudeSpectrum, TwoAndAHalfFramesAverageTheTwoWholeOnes) {
  constexpr int kN = 256;
  TestRecord r;
  r.SetA(Signal(kN * 5 / 2, [](int t) { return t < kN ? 0.1 : t < 2 * kN ? 0.3 : 0.9; }));
  const std::vector<float> bins = ResultOf(r, Spectrum(kAms, kN));
  const double first = std::round(0.1 / kVoltsPerCount) * kVoltsPerCount;
  const double second = std::round(0.3 / kVoltsPerCount) * kVoltsPerCount;
  EXPECT_NEAR(bins[0], (first + second) / 2, 1e-6);
}

// Every window, framed (with samples left over) and as one zero-padded
// block, against the DFT written out in double.
TEST(AmplitudeSpectrum, MatchesADoublePrecisionDft) {
  constexpr int kN = 256;
  for (const int count : {3 * kN + 100, 200, 1}) {
    TestRecord r;
    r.SetA(fixtures::Rough(count, 7));
    const std::vector<double> x = TestRecord::Volts(r.doc.channelA);
    for (int window = kRec; window <= kBla; ++window) {
      SCOPED_TRACE(testing::Message() << count << " samples, window " << window);
      const std::vector<float> bins = ResultOf(r, Spectrum(kAms, kN, window));
      // A triangle over one sample has no width; what it weighs is the
      // window's own rule.
      if (count == 1 && window == kTri) continue;
      if (count == 1 && window == kHan) {
        // Hanning weighs a lone sample 0: no power to normalise by.
        for (const float v : bins) ASSERT_EQ(v, 0.0f);
        continue;
      }
      const std::vector<double> expected = fixtures::OracleAmplitude(x, kN, window);
      ASSERT_EQ(bins.size(), expected.size());
      for (std::size_t k = 0; k < bins.size(); ++k) ASSERT_NEAR(bins[k], expected[k], 2e-6) << k;
    }
  }
}

TEST(PhaseSpectrum, ReadsThePhaseOfTheFirstFrame) {
  constexpr int kN = 512;
  constexpr int kBin = 10;
  const auto cosine = [](int t) { return 0.5 * std::cos(2 * kPi * kBin * t / kN); };
  struct Case {
    const char* name;
    std::vector<double> signal;
    float degrees;
  };
  const Case cases[] = {
      {"cosine", Signal(2 * kN + kN / 2, cosine), 0.0f},
      {"sine", Signal(kN, [](int t) { return 0.5 * std::sin(2 * kPi * kBin * t / kN); }), -90.0f},
      // A later frame in opposite phase changes nothing.
      {"cosine then its negative",
       Signal(2 * kN, [&](int t) { return t < kN ? cosine(t) : -cosine(t); }), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRecord r;
    r.SetA(c.signal);
    const std::vector<float> phases = ResultOf(r, Spectrum(kPhs, kN));
    ASSERT_EQ(phases.size(), static_cast<std::size_t>(kN / 2 + 1));
    EXPECT_NEAR(phases[kBin], c.degrees, 0.01f);
  }
}

}  // namespace
}  // namespace quillon::spectrum
