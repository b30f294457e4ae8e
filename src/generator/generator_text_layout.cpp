/*
 * Formats generator output as text. TextHeader writes the five header lines once. AppendTextLines
 * then turns each buffer of little-endian PCM frames into one line per frame, converting each
 * channel's sample to volts with the calibration's output maximum.
 */
#include "generator/generator_text_layout.h"

#include <algorithm>
#include <charconv>

#include "platform/little_endian.h"
#include "units/fixed_format.h"

namespace quillon::generator {

std::string TextHeader(const OutputFormat& format, std::uint64_t totalFrames) {
  std::string out = "Data Points\r\n";
  out += "Sampling Frequency=" + std::to_string(format.samplesPerSec) + " Hz\r\n";
  out += "Sampling Resolution=" + std::to_string(format.bitsPerSample) + " Bits\r\n";
  out += "Total Data Points=" + std::to_string(totalFrames) + "\r\n";
  out += format.channels == 2 ? "No.,     Time (S),     Channel A (V),     Channel B (V)\r\n"
                              : "No.,     Time (S),     Channel A (V)\r\n";
  return out;
}

void AppendTextLines(const OutputFormat& format, const settings::CalibrationSettings& calibration,
                     std::uint64_t firstFrame, std::span<const std::uint8_t> buffer,
                     std::string& out) {
  // A zero block size yields no lines and keeps the division below from running.
  if (format.blockAlign == 0) return;
  const bool eightBit = format.bitsPerSample == 8;
  const float perCount8 = static_cast<float>(1.0 / 127000);
  const float perCount16 = static_cast<float>(1.0 / 32767000);
  const auto rate = static_cast<float>(format.samplesPerSec);
  const std::size_t frames = buffer.size() / format.blockAlign;

  // Number, time and two voltages, with their separators and the line end.
  char line[24 + 3 * (units::kFixedMaxChars + 4) + 2];
  char* const end = line + sizeof line;
  for (std::size_t j = 0; j < frames; ++j) {
    const std::uint64_t n = firstFrame + j;
    char* p = std::to_chars(line, end, n).ptr;
    p = std::copy_n(",   ", 4, p);
    // Time in seconds: frame 11025 at 11025 Hz gives 1.000000.
    p = units::PutFixed(p, end, static_cast<float>(n) / rate);
    const std::uint8_t* frame = buffer.data() + j * format.blockAlign;
    for (int c = 0; c < format.channels; ++c) {
      float volts;
      if (eightBit) {
        // Unsigned 8-bit samples centre on 127: byte 254 with outputMax8 of 1000 mV gives 127 ×
        // 1000 / 127000 = 1.0 V.
        volts = static_cast<float>(frame[c] - 127) * calibration.outputMax8 * perCount8;
      } else {
        const std::int16_t sample = platform::le::LoadS16(frame + 2 * c);
        volts = static_cast<float>(sample) * calibration.outputMax16 * perCount16;
      }
      p = std::copy_n(",   ", 4, p);
      p = units::PutFixed(p, end, volts);
    }
    *p++ = '\r';
    *p++ = '\n';
    out.append(line, p);
  }
}

}  // namespace quillon::generator
