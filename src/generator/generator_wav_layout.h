#pragma once
// The bytes around the samples of a generator WAV file, which has the
// layout of a measurement document:
//   "RIFF" size "WAVE" "fmt " 16 <format> "data" D | D sample bytes |
//   pad when D is odd | "LIST" S "INFO" "IBIN" I <IBIN body> "ICMT" 0
// The IBIN body describes the generator's own output: channel mask 1 (mono)
// or 3 (stereo), the sample interval 1/rate, and for each channel bits and
// a full scale of ±the output maximum of the generator's resolution, e.g.
// 44100 Hz → interval 22675 × 10^(3 − 12) s; 1000 mV → +1000/−1000, code 9.
#include <cstdint>
#include <string>

#include "generator/output_format.h"
#include "settings/calibration_settings.h"

namespace quillon::generator {

// Everything a file holds besides its D data bytes.
inline constexpr std::uint64_t kWavHeaderBytes = 44;
std::uint64_t WavTrailerBytes(const OutputFormat& format, std::uint64_t dataBytes);

// The 44 bytes before the samples; dataBytes must fit 32 bits with the
// trailer (RIFF sizes are 32-bit).
std::string WavHeader(const OutputFormat& format, std::uint32_t dataBytes);

// The pad byte (when dataBytes is odd) and the LIST block after the samples.
std::string WavTrailer(const OutputFormat& format, const settings::CalibrationSettings& calibration,
                       std::uint32_t dataBytes);

}  // namespace quillon::generator
