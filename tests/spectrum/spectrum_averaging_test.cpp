// Averaging and peak hold of live amplitude spectra: what each mode keeps,
// that a recomputation of the same record does not count it twice, that an
// average of noise keeps its level and narrows its spread, and where the
// view lets averaging take effect.
#include "spectrum/spectrum_averaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_averaging_choice.h"
#include "spectrum/spectrum_test_record.h"
#include "spectrum/spectrum_view_rig.h"

namespace quillon::spectrum {
namespace {

using fixtures::kPi;
using fixtures::Signal;
using fixtures::TestRecord;

// What a mode should show after the bin's values so far, worked out from
// its definition in doubles.
double Expected(SpectrumAveraging mode, const std::vector<double>& values) {
  if (mode == SpectrumAveraging::PeakHold) return *std::max_element(values.begin(), values.end());
  if (mode == SpectrumAveraging::Exponential) {
    double power = 0;
    for (std::size_t n = 1; n <= values.size(); ++n) {
      const double weight = 1.0 / std::min<double>(static_cast<double>(n), kExponentialRecords);
      power += weight * (values[n - 1] * values[n - 1] - power);
    }
    return std::sqrt(power);
  }
  const std::size_t k = static_cast<std::size_t>(AveragedRecordLimit(mode));
  const std::size_t first = values.size() > k ? values.size() - k : 0;
  double sum = 0;
  for (std::size_t i = first; i < values.size(); ++i) sum += values[i] * values[i];
  return std::sqrt(sum / static_cast<double>(values.size() - first));
}

TEST(SpectrumAverager, EachModeCombinesTheRecordsItKeeps) {
  const SpectrumAveraging modes[] = {SpectrumAveraging::Last4, SpectrumAveraging::Last16,
                                     SpectrumAveraging::Last64, SpectrumAveraging::Exponential,
                                     SpectrumAveraging::PeakHold};
  for (const SpectrumAveraging mode : modes) {
    SCOPED_TRACE(static_cast<int>(mode));
    SpectrumAverager averager;
    averager.Configure(mode, 3);
    std::vector<double> seen;
    // 70 records: past every ring's length, so old ones must leave the sum.
    for (int r = 0; r < 70; ++r) {
      const double v = 0.1 + 0.9 * std::abs(std::sin(1.7 * r));
      seen.push_back(v);
      std::vector<float> spectrum{static_cast<float>(v), 0.0f, static_cast<float>(2 * v)};
      averager.Combine(0, spectrum, /*newRecord=*/true);
      std::vector<double> doubled(seen.size());
      std::transform(seen.begin(), seen.end(), doubled.begin(), [](double x) { return 2 * x; });
      ASSERT_NEAR(spectrum[0], Expected(mode, seen), 1e-5) << "record " << r;
      ASSERT_EQ(spectrum[1], 0.0f);
      ASSERT_NEAR(spectrum[2], Expected(mode, doubled), 2e-5);
    }
    const int limit = AveragedRecordLimit(mode);
    EXPECT_EQ(averager.Records(0), limit > 0 ? limit : 70);
    EXPECT_EQ(averager.Records(1), 0);
  }
}

TEST(SpectrumAverager, ARecomputedRecordCountsOnceAndRestartForgetsAll) {
  SpectrumAverager averager;
  averager.Configure(SpectrumAveraging::Last4, 1);
  std::vector<float> one{1.0f};
  averager.Combine(0, one, true);
  std::vector<float> three{3.0f};
  averager.Combine(0, three, true);
  // The same record computed again (a repaint after a display change).
  std::vector<float> again{3.0f};
  averager.Combine(0, again, false);
  EXPECT_FLOAT_EQ(again[0], std::sqrt(5.0f));
  EXPECT_EQ(averager.Records(0), 2);

  averager.Restart();
  std::vector<float> fresh{2.0f};
  averager.Combine(0, fresh, false);  // nothing taken yet: this one counts
  EXPECT_FLOAT_EQ(fresh[0], 2.0f);
  EXPECT_EQ(averager.Records(0), 1);
}

// White noise: one record's bins scatter around the floor; sixteen records'
// power average stays at the same level and scatters far less.
TEST(SpectrumAnalysisAveraging, AnAverageOfNoiseKeepsItsLevelAndNarrowsItsSpread) {
  struct Floor {
    double meanPower = 0;
    double spreadDb = 0;  // standard deviation of the bins' levels
  };
  const auto floorOf = [](std::span<const float> bins) {
    Floor f;
    std::vector<double> db;
    for (std::size_t i = 1; i + 1 < bins.size(); ++i) {
      f.meanPower += double{bins[i]} * bins[i];
      db.push_back(20 * std::log10(std::max(double{bins[i]}, 1e-12)));
    }
    f.meanPower /= static_cast<double>(db.size());
    const double mean = std::accumulate(db.begin(), db.end(), 0.0) / static_cast<double>(db.size());
    for (const double d : db) f.spreadDb += (d - mean) * (d - mean);
    f.spreadDb = std::sqrt(f.spreadDb / static_cast<double>(db.size()));
    return f;
  };
  SpectrumSettings settings;
  settings.points = 1024;
  settings.window = kHan;
  settings.averaging = SpectrumAveraging::Last16;
  TestRecord r;
  SpectrumAnalysis analysis;
  Floor single, averaged;
  std::uint32_t state = 12345;
  for (int record = 0; record < 16; ++record) {
    r.SetA(Signal(1024, [&](int) {
      state = state * 1664525u + 1013904223u;
      return 0.2 * (static_cast<double>(state >> 8) / 16777216.0 - 0.5);
    }));
    analysis.TakeNewRecord();
    ASSERT_EQ(analysis.Compute(r.doc, settings), ComputeResult::Ok);
    if (record == 0) single = floorOf(analysis.ResultA());
  }
  averaged = floorOf(analysis.ResultA());
  EXPECT_EQ(analysis.AveragedRecords(), 16);
  EXPECT_NEAR(10 * std::log10(averaged.meanPower / single.meanPower), 0.0, 0.5);
  EXPECT_GT(single.spreadDb, 4.0);
  EXPECT_LT(averaged.spreadDb, single.spreadDb / 3);
}

TEST(SpectrumAnalysisAveraging, PeakHoldKeepsATonePastItsRecordAndSettingsStartOver) {
  SpectrumSettings settings;
  settings.points = 1024;
  settings.averaging = SpectrumAveraging::PeakHold;
  TestRecord r(8000);
  SpectrumAnalysis analysis;
  // 1000 Hz then 2000 Hz, each on its bin (8000 / 1024 Hz apart).
  for (const int bin : {128, 256}) {
    r.SetA(Signal(1024, [bin](int t) { return 0.5 * std::sin(2 * kPi * bin * t / 1024.0); }));
    analysis.TakeNewRecord();
    ASSERT_EQ(analysis.Compute(r.doc, settings), ComputeResult::Ok);
  }
  const std::span<const float> held = analysis.ResultA();
  EXPECT_NEAR(held[128], 0.5 / std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(held[256], 0.5 / std::sqrt(2.0), 1e-3);

  // Another N is another spectrum: the hold starts over with the record shown.
  settings.points = 2048;
  analysis.RequestRecompute();
  ASSERT_EQ(analysis.Compute(r.doc, settings), ComputeResult::Ok);
  EXPECT_LT(analysis.ResultA()[256], 1e-3);
  EXPECT_EQ(analysis.AveragedRecords(), 1);
}

TEST(SpectrumAveragingChoice, TakesEffectOnLiveAmplitudeSpectraOnly) {
  struct Case {
    SpectrumType type;
    panel::TriggerMode mode;
    bool available;
  };
  const Case cases[] = {
      {kAms, panel::TriggerMode::Repeat, true},  {kAms, panel::TriggerMode::None, true},
      {kAms, panel::TriggerMode::Single, false}, {kPhs, panel::TriggerMode::Repeat, false},
      {kAcr, panel::TriggerMode::Repeat, false}, {kCcr, panel::TriggerMode::None, false}};
  for (const Case& c : cases) {
    SpectrumViewSettings view;
    view.type = c.type;
    EXPECT_EQ(AveragingAvailable(view, c.mode), c.available)
        << static_cast<int>(c.type) << "/" << static_cast<int>(c.mode);
  }
  EXPECT_EQ(AveragingReadout(SpectrumAveraging::Last16, 3), "Average 3/16");
  EXPECT_EQ(AveragingReadout(SpectrumAveraging::Exponential, 40), "Exponential 40");
  EXPECT_EQ(AveragingReadout(SpectrumAveraging::PeakHold, 7), "Peak hold 7");
  EXPECT_EQ(AveragingReadout(SpectrumAveraging::Off, 7), "");
}

// In the view: live records count into the plot's corner readout; a range
// change only redraws the average, another N starts it over.
TEST(SpectrumViewAveraging, RangesKeepTheAverageAndAnotherSizeStartsItOver) {
  fixtures::SpectrumViewRig rig;
  rig.record.SetA(fixtures::Sine(4096, 1000, 0.5, 8000));
  rig.Open();
  ChooseSpectrumAveraging(rig.context, SpectrumAveraging::Last16);
  const auto readout = [&rig] {
    for (const auto& t : rig.Paint().texts) {
      if (t.text.rfind("Average ", 0) == 0) return t.text;
    }
    return std::string();
  };
  for (int record = 0; record < 3; ++record) {
    rig.view.OnNewRecord();
    rig.Paint();
  }
  EXPECT_EQ(readout(), "Average 3/16");
  rig.Choose(panel::ids::kSpectrumARange, 1);
  EXPECT_EQ(readout(), "Average 3/16");
  rig.Choose(panel::ids::kFftPoints, 3);
  EXPECT_EQ(readout(), "Average 1/16");
}

}  // namespace
}  // namespace quillon::spectrum
