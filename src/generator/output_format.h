#pragma once
// The PCM format the generator produces, as the sound output and WAV files
// describe it: channels, rate, bits, and the derived frame size and byte rate.
// Samples are interleaved per frame, channel A first; 8-bit samples are
// unsigned bytes, 16-bit samples signed little-endian.
#include <array>
#include <cstdint>

#include "generator/generator_settings.h"
#include "platform/pcm_format.h"

namespace quillon::generator {

inline constexpr std::array<std::uint32_t, 5> kGeneratorSampleRates = {11025, 22050, 44100, 48000,
                                                                       96000};

using OutputFormat = platform::PcmFormat;

// The rate of sampleRateIndex; an index outside the list (a damaged panel
// file) reads as the default 44100 Hz.
std::uint32_t GeneratorSampleRate(const GeneratorSettings& settings);

// channelsIndex 1 is stereo, anything else mono; resolutionIndex 0 is 8 bits,
// anything else 16.
OutputFormat GeneratorOutputFormat(const GeneratorSettings& settings);

}  // namespace quillon::generator
