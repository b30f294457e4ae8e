// The analyzer's real-input transform against FFTW's single-precision
// real-to-complex transform of the same samples. FFTW's plan is made once,
// outside the timed loop, with FFTW_ESTIMATE. Both sides copy the samples
// into their input buffer before each transform, since RealFft overwrites
// its input. Target: RealFft within 2x FFTW from 1024 points up.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "spectrum/fft.h"

namespace {

std::vector<float> Samples(std::size_t n) {
  std::mt19937 generator(12345);
  std::uniform_real_distribution<float> value(-1.0f, 1.0f);
  std::vector<float> samples(n);
  for (float& s : samples) s = value(generator);
  return samples;
}

void QuillonRealFft(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::vector<float> samples = Samples(n);
  std::vector<float> x(n), im(n);
  for (auto _ : state) {
    std::copy(samples.begin(), samples.end(), x.begin());
    quillon::spectrum::RealFft(x, im);
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(im.data());
    benchmark::ClobberMemory();
  }
}

void FftwRealToComplex(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  const std::vector<float> samples = Samples(static_cast<std::size_t>(n));
  float* in = fftwf_alloc_real(static_cast<std::size_t>(n));
  fftwf_complex* out = fftwf_alloc_complex(static_cast<std::size_t>(n / 2 + 1));
  fftwf_plan plan = fftwf_plan_dft_r2c_1d(n, in, out, FFTW_ESTIMATE);
  for (auto _ : state) {
    std::copy(samples.begin(), samples.end(), in);
    fftwf_execute(plan);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  fftwf_destroy_plan(plan);
  fftwf_free(out);
  fftwf_free(in);
}

// Registered size by size so that the two sides of each size sit together.
const bool registered = [] {
  for (int n : {512, 1024, 4096, 32768}) {
    benchmark::RegisterBenchmark("RealFft", QuillonRealFft)->Arg(n);
    benchmark::RegisterBenchmark("FftwRealToComplex", FftwRealToComplex)->Arg(n);
  }
  return true;
}();

}  // namespace
