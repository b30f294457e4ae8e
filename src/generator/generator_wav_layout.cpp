/*
 * Builds the bytes around a generator WAV file's samples. WavHeader writes the 44-byte RIFF, fmt
 * and data headers, and WavTrailer the pad byte and the LIST/INFO block. WavTrailerBytes gives the
 * trailer's length, which both the header's RIFF size and the caller's size check rely on, so it
 * must match what WavTrailer writes.
 */
#include "generator/generator_wav_layout.h"

#include "platform/little_endian.h"
#include "units/decimal_scale.h"

namespace quillon::generator {
namespace {

using platform::le::Append16;
using platform::le::Append32;

constexpr std::uint32_t kFormatBytes = 16;
constexpr std::uint32_t kVersionBytes = 4;  // "01.0"

// IBIN body: mask 1 + interval 3 + version 4 = 8 bytes, plus 6 per channel (bits, max, min, code),
// so 14 mono and 20 stereo.
std::uint32_t InfoBinaryBytes(const OutputFormat& format) { return format.channels == 2 ? 20 : 14; }

// "LIST" size "INFO" "IBIN" I body "ICMT" 0: the LIST size is I + 20.
std::uint32_t ListBytes(const OutputFormat& format) { return InfoBinaryBytes(format) + 20; }

void Put(std::string& out, const char (&id)[5]) { out.append(id, 4); }
void Put8(std::string& out, std::uint32_t v) { out.push_back(static_cast<char>(v & 0xFF)); }

}  // namespace

std::uint64_t WavTrailerBytes(const OutputFormat& format, std::uint64_t dataBytes) {
  // Mono 16-bit at 44100 Hz for 1 s: 88200 data bytes, even, so the trailer is 0 + 8 + 34 = 42
  // bytes.
  return (dataBytes % 2) + 8 + ListBytes(format);
}

std::string WavHeader(const OutputFormat& format, std::uint32_t dataBytes) {
  std::string out;
  out.reserve(kWavHeaderBytes);
  // The RIFF size counts everything after its own 8 bytes; for that example 36 + 88200 + 42 =
  // 88278.
  const auto riffBytes = static_cast<std::uint32_t>(kWavHeaderBytes - 8 + dataBytes +
                                                    WavTrailerBytes(format, dataBytes));
  Put(out, "RIFF");
  Append32(out, riffBytes);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Append32(out, kFormatBytes);
  Append16(out, format.formatTag);
  Append16(out, format.channels);
  Append32(out, format.samplesPerSec);
  Append32(out, format.avgBytesPerSec);
  Append16(out, format.blockAlign);
  Append16(out, format.bitsPerSample);
  Put(out, "data");
  Append32(out, dataBytes);
  return out;
}

std::string WavTrailer(const OutputFormat& format, const settings::CalibrationSettings& calibration,
                       std::uint32_t dataBytes) {
  std::string out;
  // RIFF chunks are word-aligned, so an odd data chunk is followed by one zero pad byte.
  if (dataBytes % 2 != 0) Put8(out, 0);
  const bool stereo = format.channels == 2;
  Put(out, "LIST");
  Append32(out, ListBytes(format));
  Put(out, "INFO");
  Put(out, "IBIN");
  Append32(out, InfoBinaryBytes(format));
  Put8(out, stereo ? 3 : 1);
  const units::IntervalScale interval = units::IntervalFromFileRate(format.samplesPerSec);
  Append16(out, interval.mantissa);
  Put8(out, interval.code);
  // Both channels carry the output's full scale, whatever their amplitudes.
  const float outputMax =
      format.bitsPerSample == 8 ? calibration.outputMax8 : calibration.outputMax16;
  const units::FullScale scale = units::FullScaleFromMillivolts(outputMax);
  for (int channel = 0; channel < (stereo ? 2 : 1); ++channel) {
    Put8(out, format.bitsPerSample);
    Append16(out, static_cast<std::uint16_t>(scale.max));
    Append16(out, static_cast<std::uint16_t>(scale.min));
    Put8(out, scale.code);
  }
  out.append("01.0", kVersionBytes);
  Put(out, "ICMT");
  Append32(out, 0);  // no notes, but the chunk is always there
  return out;
}

}  // namespace quillon::generator
