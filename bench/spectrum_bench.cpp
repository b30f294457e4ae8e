// The framed amplitude spectrum of the longest record there is (500 s at
// 96 kHz stereo, 48 M samples a channel) under the Hanning window, both
// channels, against the same frames through FFTW's single-precision
// real-to-complex transform:
// the same samples in volts, the same window weights (taken once), the same
// magnitudes added through double and averaged. FFTW's plan is made once
// with FFTW_ESTIMATE, outside the timed loop. The counter maxDifference is
// the largest gap between the two spectra, in volts.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_signal.h"
#include "spectrum/window.h"
#include "stereo_record.h"

namespace {

using namespace quillon;

// The record, built in memory once: a 1 kHz tone, a slower one and a
// little noise on A, a 7 kHz tone and noise on B, 16 bits at 96 kHz.
const document::CLumetraDoc& LongRecord() {
  static const bench::StereoRecord record(
      96000, 500 * 96000, 0.01,
      [](double t) {
        const double w = 2 * 3.141592653589793 * t;
        return 0.5 * std::sin(w * 1000.0) + 0.2 * std::sin(w * 37.0);
      },
      [](double t) { return 0.3 * std::sin(2 * 3.141592653589793 * 7000.0 * t); });
  return record.Doc();
}

spectrum::SpectrumSettings Hanning(int points) {
  spectrum::SpectrumSettings s;
  s.points = points;
  s.window = spectrum::kHan;
  s.channelAOn = true;
  s.channelBOn = true;
  s.removeDc = true;
  return s;
}

// The same analysis with FFTW doing the transforms.
class FftwAms {
 public:
  explicit FftwAms(int n)
      : n_(n),
        in_(fftwf_alloc_real(static_cast<std::size_t>(n))),
        out_(fftwf_alloc_complex(static_cast<std::size_t>(n / 2 + 1))),
        plan_(fftwf_plan_dft_r2c_1d(n, in_, out_, FFTW_ESTIMATE)),
        weights_(static_cast<std::size_t>(n)),
        result_(static_cast<std::size_t>(n / 2 + 1)) {
    float sumOfSquares = 0.0f;
    for (int j = 0; j < n; ++j) {
      const float w = spectrum::WindowWeight(spectrum::kHan, j, n / 2, n);
      weights_[static_cast<std::size_t>(j)] = w;
      sumOfSquares += w * w;
    }
    e_ = spectrum::CorrectionFactor(spectrum::kHan, true, n, n, sumOfSquares);
  }
  ~FftwAms() {
    fftwf_destroy_plan(plan_);
    fftwf_free(out_);
    fftwf_free(in_);
  }
  FftwAms(const FftwAms&) = delete;
  FftwAms& operator=(const FftwAms&) = delete;

  // Both channels; the result is B's, A's goes the same way.
  const std::vector<float>& Run(const document::CLumetraDoc& doc) {
    Channel(
        spectrum::ChannelSignal(doc.channelA, doc.zeroLevelA, doc.dcLevelA, true, doc.sampleCount));
    resultA_ = result_;
    return Channel(
        spectrum::ChannelSignal(doc.channelB, doc.zeroLevelB, doc.dcLevelB, true, doc.sampleCount));
  }
  const std::vector<float>& ResultA() const { return resultA_; }

 private:
  const std::vector<float>& Channel(const spectrum::ChannelSignal& x) {
    const auto n = static_cast<std::size_t>(n_);
    const std::size_t frames = x.Count() / n;
    std::fill(result_.begin(), result_.end(), 0.0f);
    for (std::size_t f = 0; f < frames; ++f) {
      for (std::size_t t = 0; t < n; ++t) in_[t] = x[f * n + t] * weights_[t];
      fftwf_execute(plan_);
      for (std::size_t k = 0; k <= n / 2; ++k) {
        const float re = out_[k][0];
        const float im = out_[k][1];
        const float power = k == 0 || k == n / 2 ? re * re + im * im : 2.0f * (re * re + im * im);
        const double rms = std::sqrt(static_cast<double>(power)) / static_cast<double>(n) / e_;
        result_[k] = static_cast<float>(static_cast<double>(result_[k]) + rms);
      }
    }
    const float average = 1.0f / static_cast<float>(frames);
    for (float& r : result_) r *= average;
    return result_;
  }

  int n_;
  float* in_;
  fftwf_complex* out_;
  fftwf_plan plan_;
  std::vector<float> weights_;
  std::vector<float> result_;
  std::vector<float> resultA_;
  float e_ = 1.0f;
};

void QuillonFramedAms(benchmark::State& state) {
  const document::CLumetraDoc& doc = LongRecord();
  const auto n = static_cast<int>(state.range(0));
  spectrum::SpectrumAnalysis analysis;
  for (auto _ : state) {
    analysis.RequestRecompute();
    if (analysis.Compute(doc, Hanning(n)) != spectrum::ComputeResult::Ok) {
      state.SkipWithError("the analysis failed");
      break;
    }
    benchmark::DoNotOptimize(analysis.ResultA().data());
  }
  FftwAms fftw(n);
  const std::vector<float>& referenceB = fftw.Run(doc);
  double gap = 0.0;
  for (std::size_t k = 0; k < referenceB.size(); ++k) {
    gap = std::max(gap, static_cast<double>(std::fabs(fftw.ResultA()[k] - analysis.ResultA()[k])));
    gap = std::max(gap, static_cast<double>(std::fabs(referenceB[k] - analysis.ResultB()[k])));
  }
  state.counters["maxDifference"] = gap;
  state.counters["frames"] = static_cast<double>(doc.sampleCount / static_cast<std::uint32_t>(n));
}

void FftwFramedAms(benchmark::State& state) {
  const document::CLumetraDoc& doc = LongRecord();
  FftwAms fftw(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(fftw.Run(doc).data());
}

BENCHMARK(QuillonFramedAms)->Arg(512)->Arg(32768)->Unit(benchmark::kMillisecond);
BENCHMARK(FftwFramedAms)->Arg(512)->Arg(32768)->Unit(benchmark::kMillisecond);

}  // namespace
