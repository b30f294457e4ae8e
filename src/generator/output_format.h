#pragma once
// The PCM format the generator produces, as the sound output and WAV files
// describe it: channels, rate, bits, and the derived frame size and byte rate.
// Samples are interleaved per frame, channel A first; 8-bit samples are
// unsigned bytes, 16-bit samples signed little-endian.
#include <array>
#include <cstdint>

#include "generator/generator_settings.h"

namespace quillon::generator {

inline constexpr std::array<std::uint32_t, 5> kGeneratorSampleRates = {11025, 22050, 44100, 48000,
                                                                       96000};

struct OutputFormat {
  std::uint16_t formatTag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t samplesPerSec = 44100;
  std::uint32_t avgBytesPerSec = 88200;
  std::uint16_t blockAlign = 2;  // channels × bytes per sample
  std::uint16_t bitsPerSample = 16;
  std::uint16_t extraSize = 0;
};

// The rate of sampleRateIndex; an index outside the list (a damaged panel
// file) reads as the default 44100 Hz.
std::uint32_t GeneratorSampleRate(const GeneratorSettings& settings);

// channelsIndex 1 is stereo, anything else mono; resolutionIndex 0 is 8 bits,
// anything else 16.
OutputFormat GeneratorOutputFormat(const GeneratorSettings& settings);

}  // namespace quillon::generator
