#pragma once
// A generator run for tests: settings, tone lists, library and state, with a
// fixed calendar clock, and helpers that read one channel back as integers.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "generator/output_format.h"
#include "generator/synthesize_buffer.h"

namespace quillon::generator {

struct TestRun {
  GeneratorSettings settings;
  ToneConfiguration tones;
  WaveformLibrary library;
  settings::CalibrationSettings calibration;  // 1000 mV full scale at both resolutions
  SynthesisState state;
  std::int64_t clock = 1700000000;  // calendar seconds seen by the noise

  TestRun() {
    state.calendarSeconds = [this] { return clock; };
  }
  TestRun(const TestRun&) = delete;

  OutputFormat Format() const { return GeneratorOutputFormat(settings); }
  void Start() { ResetSynthesis(state, Format().samplesPerSec); }

  // One second of audio; the run's next buffer.
  std::vector<std::uint8_t> Next(std::optional<std::string>* error = nullptr) {
    const OutputFormat format = Format();
    std::vector<std::uint8_t> buffer(format.avgBytesPerSec, 0xAB);
    auto result = SynthesizeBuffer(state, {settings, tones, library, calibration}, format, buffer);
    if (error) *error = result;
    ++state.bufferIndex;
    return buffer;
  }
};

// The samples of one channel (slot 0 = A, 1 = B): signed for 16 bits,
// unsigned bytes for 8 bits.
inline std::vector<int> ChannelSamples(const std::vector<std::uint8_t>& buffer,
                                       const OutputFormat& format, int slot) {
  std::vector<int> samples;
  for (std::size_t at = 0; at + format.blockAlign <= buffer.size(); at += format.blockAlign) {
    if (format.bitsPerSample == 8) {
      samples.push_back(buffer[at + static_cast<std::size_t>(slot)]);
    } else {
      const std::size_t b = at + 2 * static_cast<std::size_t>(slot);
      samples.push_back(static_cast<std::int16_t>(buffer[b] | (buffer[b + 1] << 8)));
    }
  }
  return samples;
}

}  // namespace quillon::generator
