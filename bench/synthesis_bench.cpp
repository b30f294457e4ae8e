// One second of stereo 16-bit audio at 96 kHz per iteration, for every kind
// of waveform the generator plays, both channels alike. The counter
// xRealTime is seconds of audio made per second of computing: the audio
// callback needs well above 1, the goal is 500.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "generator/generator_context.h"
#include "generator/output_format.h"
#include "generator/synthesize_buffer.h"

namespace {

using namespace quillon::generator;

struct Case {
  const char* name;
  int code;
};

constexpr Case kCases[] = {
    {"Sine", kSine},
    {"Square", kSquare},
    {"Triangle", kTriangle},
    {"SawTooth", kSawTooth},
    {"WhiteNoise", kWhiteNoise},
    {"PinkNoise", kPinkNoise},
    {"MultiTones32", kMultiTones},
    {"Library1024", kWFLibrary},
};

void FillTones(ToneList& list) {
  list.count = kMaxTones;
  for (int t = 0; t < kMaxTones; ++t) {
    list.tones[static_cast<std::size_t>(t)] =
        ToneEntry{kSine + t % 4, static_cast<std::uint32_t>(100 + 97 * t), 1.0f / (1 + t)};
  }
}

void FillLibrary(WaveformLibrary& library) {
  library.pointCount = 1024;
  for (std::size_t j = 0; j < 1024; ++j) {
    library.a[j] = static_cast<float>(std::sin(j * 6.283185307179586 / 1024));
    library.b[j] = static_cast<float>(std::cos(j * 6.283185307179586 / 1024));
  }
}

void BM_SynthesizeSecond(benchmark::State& state) {
  const Case& c = kCases[state.range(0)];
  GeneratorSettings settings;
  settings.sampleRateIndex = 4;  // 96000 Hz
  settings.channelsIndex = 1;
  settings.resolutionIndex = 1;
  settings.waveformIndexA = settings.waveformIndexB = c.code;
  settings.frequencyB = 1500;
  ToneConfiguration tones;
  FillTones(tones.a);
  FillTones(tones.b);
  WaveformLibrary library;
  FillLibrary(library);
  const OutputFormat format = GeneratorOutputFormat(settings);
  std::vector<std::uint8_t> buffer(format.avgBytesPerSec);
  SynthesisState synthesis;
  ResetSynthesis(synthesis, format.samplesPerSec);
  const quillon::settings::CalibrationSettings calibration;  // 1000 mV full scale
  const GeneratorContext context{settings, tones, library, calibration};
  for (auto _ : state) {
    SynthesizeBuffer(synthesis, context, format, buffer);
    ++synthesis.bufferIndex;
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel(c.name);
  state.counters["xRealTime"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesizeSecond)->DenseRange(0, std::size(kCases) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
