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

#include "document/decimal_scale.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "measure/measure_record.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_settings.h"

namespace {

using namespace quillon;

constexpr std::uint32_t kRate = 96000;
constexpr double kSeconds = 10;

class NoHost : public document::DocumentHost {
 public:
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}
  void PostCloseDocument() override {}
};

class TenSeconds {
 public:
  static const TenSeconds& Get() {
    static TenSeconds record;
    return record;
  }
  const document::CLumetraDoc& Doc() const { return doc_; }
  const instrument::Instrument& Instrument() const { return instrument_; }

 private:
  TenSeconds() {
    constexpr auto kCount = static_cast<std::uint32_t>(kSeconds * kRate);
    doc_.channelMask = panel::ChannelMask::AB;
    doc_.sampleCount = kCount;
    const document::IntervalScale interval = document::IntervalFromRate(kRate);
    doc_.intervalMantissa = interval.mantissa;
    doc_.intervalCode = interval.code;
    doc_.waveHeader.format.samplesPerSec = kRate;
    document::ChannelScale& a = doc_.channelA;
    a.bits = 16;
    a.fullScaleMax = 1000;
    a.fullScaleMin = -1000;
    a.exponentCode = 9;
    a.samples.resize(kCount);
    document::ChannelScale& b = doc_.channelB;
    b = a;
    std::uint32_t state = 1;
    const double w = 2 * std::numbers::pi / kRate;
    for (std::uint32_t t = 0; t < kCount; ++t) {
      state = state * 1664525u + 1013904223u;
      const double noise = 1e-4 * (static_cast<double>(state >> 8) / 16777216.0 - 0.5);
      const double v = 0.8 * std::sin(w * 997 * t) + 1e-4 * std::sin(w * 1994 * t) +
                       3e-5 * std::sin(w * 2991 * t) + noise;
      const double u = 0.5 * std::sin(w * 3000 * t) - noise;
      a.samples[t] = static_cast<std::uint16_t>(32768 + std::lround(v * 32767));
      b.samples[t] = static_cast<std::uint16_t>(32768 + std::lround(u * 32767));
    }
    doc_.zeroLevelA = a.ZeroLevel();
    doc_.zeroLevelB = b.ZeroLevel();
    doc_.ComputeStatistics(document::kScopeBoth);
  }

  instrument::Instrument instrument_;
  NoHost host_;
  document::CLumetraDoc doc_{instrument_, host_};
};

void RealTimeCounter(benchmark::State& state) {
  state.counters["recordSecondsPerSecond"] = benchmark::Counter(
      kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void MeasureBothChannels(benchmark::State& state) {
  const document::CLumetraDoc& doc = TenSeconds::Get().Doc();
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
  const TenSeconds& record = TenSeconds::Get();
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
