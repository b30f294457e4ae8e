// Loading the largest document there is (500 s of 96 kHz 16-bit stereo,
// about 192 MB) against reading the same file's bytes into memory, which is
// the least any load must cost. Target: the load within 1.5× the raw read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/wav_file.h"
#include "panel/sampling_parameters.h"

namespace {

using quillon::document::WavRecord;

// The document file, written once on first use and removed at exit.
class LargestDocument {
 public:
  static const std::string& Path() {
    static LargestDocument document;
    return document.path_;
  }

 private:
  LargestDocument()
      : path_((std::filesystem::temp_directory_path() /
               ("quillon-wav-bench-" + std::to_string(::getpid()) + ".wav"))
                  .string()) {
    constexpr std::uint32_t kRate = 96000;
    constexpr std::uint32_t kFrames = 500 * kRate;
    WavRecord r;
    r.channelMask = quillon::panel::ChannelMask::AB;
    r.sampleCount = kFrames;
    r.waveHeader.format = {1, 2, kRate, kRate * 4, 4, 16, 0};
    r.channelA.samples.resize(kFrames);
    r.channelB.samples.resize(kFrames);
    for (std::uint32_t i = 0; i < kFrames; ++i) {
      r.channelA.samples[i] = static_cast<std::uint16_t>(i * 7);
      r.channelB.samples[i] = static_cast<std::uint16_t>(~i);
    }
    if (quillon::document::WriteWavDocumentFile(path_, r)) {
      throw std::runtime_error("cannot write " + path_);
    }
  }
  ~LargestDocument() { std::filesystem::remove(path_); }

  std::string path_;
};

void RawRead(benchmark::State& state) {
  const std::string& path = LargestDocument::Path();
  const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
  std::vector<char> buffer(size);
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    in.read(buffer.data(), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size) {
      state.SkipWithError("short read");
      break;
    }
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same read into memory taken afresh, as a load must: the page faults of
// 192 MB of new memory are a large part of any load's cost.
void RawReadIntoNewMemory(benchmark::State& state) {
  const std::string& path = LargestDocument::Path();
  const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
  for (auto _ : state) {
    const std::unique_ptr<char[]> buffer(new char[size]);
    std::ifstream in(path, std::ios::binary);
    in.read(buffer.get(), static_cast<std::streamsize>(size));
    if (static_cast<std::size_t>(in.gcount()) != size) {
      state.SkipWithError("short read");
      break;
    }
    benchmark::DoNotOptimize(buffer.get());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(RawReadIntoNewMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadWavDocumentFile(benchmark::State& state) {
  const std::string& path = LargestDocument::Path();
  const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
  for (auto _ : state) {
    const quillon::document::WavReadResult read = quillon::document::ReadWavDocumentFile(path);
    if (!read.record || read.record->sampleCount != 500 * 96000) {
      state.SkipWithError("load failed");
      break;
    }
    benchmark::DoNotOptimize(read.record->channelB.samples.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(ReadWavDocumentFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
