/*
 * Writes a generator run to a WAV or text file one second at a time. WriteGeneratorFile checks the
 * multitones, resets the synthesis and owns a one-second buffer. WriteGeneratorRun writes the
 * header, synthesises and writes each second, and ends with the WAV trailer. Every byte goes
 * through an AtomicFileWriter, and SynthesisState carries the phase and buffer index from one
 * second to the next.
 */
#include "generator/generator_file.h"

#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "generator/generator_text_layout.h"
#include "generator/generator_wav_layout.h"
#include "generator/multitone_check.h"
#include "generator/output_format.h"
#include "generator/silence.h"
#include "generator/synthesize_buffer.h"
#include "platform/atomic_file.h"
#include "platform/file_name.h"

namespace quillon::generator {
namespace {

bool WriteText(platform::AtomicFileWriter& writer, const std::string& text) {
  return writer.Write(std::span<const char>(text.data(), text.size()));
}

// Hands the PCM bytes to the char-based writer unchanged.
bool WriteBytes(platform::AtomicFileWriter& writer, std::span<const std::uint8_t> bytes) {
  return writer.Write(
      std::span<const char>(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string GeneratorFileName(std::string chosen, GeneratorFileType type) {
  return platform::WithDefaultExtension(std::move(chosen),
                                        type == GeneratorFileType::Wav ? ".wav" : ".txt");
}

std::optional<std::string> WriteGeneratorRun(const GeneratorFileRequest& request,
                                             const OutputFormat& format,
                                             std::span<std::uint8_t> second, SynthesisState& state,
                                             const GeneratorContext& context,
                                             const GeneratorFileProgress& progress) {
  const GeneratorSettings& settings = context.settings;
  const settings::CalibrationSettings& calibration = context.calibration;
  const std::uint32_t seconds = settings.sweepEnabled ? settings.sweepDuration : request.seconds;
  const bool wav = request.type == GeneratorFileType::Wav;
  // Computed in 64 bits: at 96000 Hz stereo 16-bit, 384000 bytes per second pass 32 bits after
  // about 11185 s.
  const std::uint64_t dataBytes = std::uint64_t{format.avgBytesPerSec} * seconds;
  // Checked before the file is opened, so a WAV that is too large leaves nothing on disk; the sum
  // minus 8 is the RIFF size WavHeader writes.
  if (wav && kWavHeaderBytes + dataBytes + WavTrailerBytes(format, dataBytes) - 8 >
                 std::numeric_limits<std::uint32_t>::max()) {
    return std::string(kGeneratorFileTooLargeMessage);
  }

  platform::AtomicFileWriter writer(request.path);
  if (!writer.Ok()) return std::string(kGeneratorFileCreateFailedMessage);
  // Fits 32 bits for a WAV after the check above; only the WAV header and trailer use it.
  const auto dataSize = static_cast<std::uint32_t>(dataBytes);
  WriteText(writer, wav ? WavHeader(format, dataSize)
                        : TextHeader(format, std::uint64_t{format.samplesPerSec} * seconds));

  std::optional<std::string> message;
  std::string lines;
  // Stops early once the writer reports a failed write.
  for (std::uint32_t k = 0; k < seconds && writer.Ok(); ++k) {
    // On a synthesis error the second is written as silence and the run goes on; the last error is
    // the one returned.
    if (auto error = SynthesizeBuffer(state, context, format, second)) {
      // What playback would play: a buffer never filled, that is silence.
      FillSilence(second, format);
      message = std::move(error);
    }
    // Advanced once per second so the next buffer continues the run rather than starting again at
    // phase 0.
    ++state.bufferIndex;
    if (wav) {
      WriteBytes(writer, second);
    } else {
      lines.clear();
      // Frames are numbered across the whole file: second k starts at frame samplesPerSec × k,
      // e.g. 44100 for k = 1 at 44100 Hz.
      AppendTextLines(format, calibration, std::uint64_t{format.samplesPerSec} * k, second, lines);
      WriteText(writer, lines);
    }
    if (progress) progress(k + 1, seconds);
  }

  if (wav) WriteText(writer, WavTrailer(format, calibration, dataSize));
  // A failed commit returns the create message.
  if (!writer.Commit()) return std::string(kGeneratorFileCreateFailedMessage);
  return message;
}

std::optional<std::string> WriteGeneratorFile(const GeneratorFileRequest& request,
                                              SynthesisState& state,
                                              const GeneratorContext& context,
                                              const GeneratorFileProgress& progress) {
  // Refused before anything is created or reset.
  if (auto error = MultitoneFrequencyError(context.settings, context.tones)) return error;
  const OutputFormat format = GeneratorOutputFormat(context.settings);
  std::optional<std::string> message;
  {
    // Held in an inner block so this buffer is freed before the accumulator is emptied.
    std::vector<std::uint8_t> second(format.avgBytesPerSec);
    ResetSynthesis(state, format.samplesPerSec);
    message = WriteGeneratorRun(request, format, second, state, context, progress);
  }
  state.accumulator = {};
  return message;
}

}  // namespace quillon::generator
