// Writing a minute of 96 kHz 16-bit stereo sine (23 MB) with quillon-cli
// generate against sox synthesising the same file, both as whole processes:
// start-up, synthesis and the write to disk all count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string OutputPath() {
  return (std::filesystem::temp_directory_path() /
          ("quillon-generate-bench-" + std::to_string(::getpid()) + ".wav"))
      .string();
}

void RunProcess(benchmark::State& state, const std::string& command) {
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError(("failed: " + command).c_str());
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * 60 * 96000 * 4);
}

void QuillonGenerate(benchmark::State& state) {
  const std::string out = OutputPath();
  RunProcess(state, std::string(QUILLON_CLI) + " generate -o " + out +
                        " --rate 96000 --bits 16 --channels AB --wave-b Sine --seconds 60");
  std::filesystem::remove(out);
}

void SoxSynth(benchmark::State& state) {
  if (std::system("command -v sox >/dev/null") != 0) {
    state.SkipWithError("sox is not installed");
    return;
  }
  const std::string out = OutputPath();
  RunProcess(state, "sox -n -r 96000 -c 2 -b 16 " + out + " synth 60 sine 1000");
  std::filesystem::remove(out);
}

BENCHMARK(QuillonGenerate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SoxSynth)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
