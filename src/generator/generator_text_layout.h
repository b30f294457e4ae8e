#pragma once
// The generator's text file: five header lines, then one line per frame
// with its number, its time and each channel's voltage, lines ended by
// "\r\n". A mono 8-bit file at 11025 Hz for 1 s:
//   Data Points
//   Sampling Frequency=11025 Hz
//   Sampling Resolution=8 Bits
//   Total Data Points=11025
//   No.,     Time (S),     Channel A (V)
//   0,   0.000000,   0.000000
#include <cstdint>
#include <span>
#include <string>

#include "generator/output_format.h"
#include "settings/calibration_settings.h"

namespace quillon::generator {

std::string TextHeader(const OutputFormat& format, std::uint64_t totalFrames);

// Appends the lines of one buffer of PCM frames to out, its first frame
// numbered firstFrame. Volts from the output calibration (mV): 8-bit
// (byte − 127) × outputMax8 / 127000, 16-bit sample × outputMax16 / 32767000.
void AppendTextLines(const OutputFormat& format, const settings::CalibrationSettings& calibration,
                     std::uint64_t firstFrame, std::span<const std::uint8_t> buffer,
                     std::string& out);

}  // namespace quillon::generator
