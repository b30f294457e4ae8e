#include "generator/generator_file.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <span>
#include <vector>

#include "generator/generator_text_layout.h"
#include "generator/generator_wav_layout.h"
#include "generator/multitone_check.h"
#include "generator/output_format.h"
#include "generator/synthesize_buffer.h"
#include "platform/atomic_file.h"
#include "platform/file_name.h"

namespace quillon::generator {
namespace {

bool WriteText(platform::AtomicFileWriter& writer, const std::string& text) {
  return writer.Write(std::span<const char>(text.data(), text.size()));
}

bool WriteBytes(platform::AtomicFileWriter& writer, std::span<const std::uint8_t> bytes) {
  return writer.Write(
      std::span<const char>(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string GeneratorFileName(std::string chosen, GeneratorFileType type) {
  return platform::WithDefaultExtension(std::move(chosen),
                                        type == GeneratorFileType::Wav ? ".wav" : ".txt");
}

std::optional<std::string> WriteGeneratorFile(const GeneratorFileRequest& request,
                                              SynthesisState& state,
                                              const GeneratorSettings& settings,
                                              ToneConfiguration& tones,
                                              const WaveformLibrary& library,
                                              const settings::CalibrationSettings& calibration,
                                              const GeneratorFileProgress& progress) {
  if (auto error = MultitoneFrequencyError(settings, tones)) return error;

  const OutputFormat format = GeneratorOutputFormat(settings);
  const std::uint32_t seconds = settings.sweepEnabled ? settings.sweepDuration : request.seconds;
  const bool wav = request.type == GeneratorFileType::Wav;
  const std::uint64_t dataBytes = std::uint64_t{format.avgBytesPerSec} * seconds;
  if (wav && kWavHeaderBytes + dataBytes + WavTrailerBytes(format, dataBytes) - 8 >
                 std::numeric_limits<std::uint32_t>::max()) {
    return std::string(kGeneratorFileTooLargeMessage);
  }

  platform::AtomicFileWriter writer(request.path);
  if (!writer.Ok()) return std::string(kGeneratorFileCreateFailedMessage);
  const auto dataSize = static_cast<std::uint32_t>(dataBytes);
  WriteText(writer, wav ? WavHeader(format, dataSize)
                        : TextHeader(format, std::uint64_t{format.samplesPerSec} * seconds));

  std::optional<std::string> message;
  {
    // One second of samples, reused for every second of the file.
    std::vector<std::uint8_t> buffer(format.avgBytesPerSec);
    std::string lines;
    ResetSynthesis(state, format.samplesPerSec);
    for (std::uint32_t k = 0; k < seconds && writer.Ok(); ++k) {
      if (auto error = SynthesizeBuffer(state, settings, tones, library, calibration.outputMax8,
                                        calibration.outputMax16, format, buffer)) {
        // What playback would play: a buffer never filled, that is silence.
        std::fill(buffer.begin(), buffer.end(), format.bitsPerSample == 8 ? 127 : 0);
        message = std::move(error);
      }
      ++state.bufferIndex;
      if (wav) {
        WriteBytes(writer, buffer);
      } else {
        lines.clear();
        AppendTextLines(format, calibration, std::uint64_t{format.samplesPerSec} * k, buffer,
                        lines);
        WriteText(writer, lines);
      }
      if (progress) progress(k + 1, seconds);
    }
  }
  state.accumulator = {};

  if (wav) WriteText(writer, WavTrailer(format, calibration, dataSize));
  if (!writer.Commit()) return std::string(kGeneratorFileCreateFailedMessage);
  return message;
}

}  // namespace quillon::generator
