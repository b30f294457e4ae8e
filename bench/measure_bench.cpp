// The measurement of a 10 s, 96 kHz stereo record (a 997 Hz tone with two
// harmonics and noise on A, 3 kHz and noise on B): MeasureChannel on both
// channels, beside the spectrum analyzer's framed "AMS" of the same record
// at the panel's default N and window. The counter recordSecondsPerSecond
// is the multiple of real time: seconds of record handled per second of
// work (above 10 means a measure takes under a tenth of the record).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "measure/measure_record.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_settings.h"
#include "stereo_record.h"

namespace {

using namespace quillon;

constexpr std::uint32_t kRate = 96000;
constexpr double kSeconds = 10;

// A 997 Hz tone with harmonics at −78 and −88 dB on A, 3 kHz on B.
const bench::StereoRecord& TenSeconds() {
  static const bench::StereoRecord record(
      kRate, static_cast<std::uint32_t>(kSeconds * kRate), 1e-4,
      [](double t) {
        const double w = 2 * std::numbers::pi * t;
        return 0.8 * std::sin(w * 997) + 1e-4 * std::sin(w * 1994) + 3e-5 * std::sin(w * 2991);
      },
      [](double t) { return 0.5 * std::sin(2 * std::numbers::pi * 3000 * t); });
  return record;
}

void RealTimeCounter(benchmark::State& state) {
  state.counters["recordSecondsPerSecond"] = benchmark::Counter(
      kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void MeasureBothChannels(benchmark::State& state) {
  const document::CLumetraDoc& doc = TenSeconds().Doc();
  for (auto _ : state) {
    for (const auto channel : {measure::MeasuredChannel::A, measure::MeasuredChannel::B}) {
      const measure::ChannelMeasurement m = measure::MeasureChannel(doc, channel, {});
      if (m.status != measure::MeasureStatus::Ok) {
        state.SkipWithError("the measurement failed");
        return;
      }
      benchmark::DoNotOptimize(m.figures.f0Hz);
    }
  }
  RealTimeCounter(state);
}

void FramedAmsBothChannels(benchmark::State& state) {
  const bench::StereoRecord& record = TenSeconds();
  const auto& tables = record.Instrument().panel.tables;
  const auto settings =
      spectrum::SettingsForNewDocument(panel::SpectrumType::kAms, panel::ChannelMask::AB,
                                       tables[panel::TableId::FftPoints].CurrentValue(),
                                       tables[panel::TableId::WindowFunction].current, true);
  spectrum::SpectrumAnalysis analysis;
  for (auto _ : state) {
    analysis.RequestRecompute();
    if (analysis.Compute(record.Doc(), settings) != spectrum::ComputeResult::Ok) {
      state.SkipWithError("the analysis failed");
      return;
    }
    benchmark::DoNotOptimize(analysis.ResultA().data());
  }
  state.counters["points"] = settings.points;
  RealTimeCounter(state);
}

BENCHMARK(MeasureBothChannels)->Unit(benchmark::kMillisecond);
BENCHMARK(FramedAmsBothChannels)->Unit(benchmark::kMillisecond);

}  // namespace
