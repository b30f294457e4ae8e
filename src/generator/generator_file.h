#pragma once
// The generator's signal written to a file instead of the sound output: a
// WAV file in the layout of a measurement document (generator_wav_layout.h)
// or a text file of volts (generator_text_layout.h). The file holds a whole
// number of seconds, synthesised exactly as playback would play them: one
// run from phase 0, one second after the other. Only one second of samples
// is held in memory at a time, and the file appears under its name only
// once it is complete.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "generator/generator_context.h"
#include "generator/output_format.h"
#include "generator/synthesis_state.h"

namespace quillon::generator {

inline constexpr char kGeneratorFileFilter[] = "Wave File (*.wav)|*.wav|Text File (*.txt)|*.txt|";
inline constexpr char kGeneratorFileCreateFailedMessage[] = "fail to create the file";
inline constexpr char kGeneratorFileTooLargeMessage[] =
    "The WAV file would exceed the 4 GB a WAV file can hold.";

// The save dialog's two filters, in their order.
enum class GeneratorFileType { Wav, Text };

// The path written for a chosen one: ".wav" or ".txt", after the filter,
// appended when the file name has no '.' at all ("test" → "test.txt" with
// the text filter, "test.dat" stays and is still written as text).
std::string GeneratorFileName(std::string chosen, GeneratorFileType type);

struct GeneratorFileRequest {
  std::string path;  // written as it stands
  GeneratorFileType type = GeneratorFileType::Wav;
  // Whole seconds; 0 writes the header alone. A sweep ignores this and
  // writes its own sweepDuration.
  std::uint32_t seconds = 1;
};

// Called after each second with the seconds written and the total.
using GeneratorFileProgress = std::function<void(std::uint32_t done, std::uint32_t total)>;

// Writes the file of a run that has started (PlaybackState::BeginRun: the
// synthesis reset, its accumulator sized for one second of format): each
// second is synthesised into `second` (one second of format, the run's first
// buffer, reused for every second) and written. Returns the message to show,
// or nullopt:
// - kGeneratorFileCreateFailedMessage when the file cannot be made or
//   written (a previous file of that name stays whole);
// - kGeneratorFileTooLargeMessage for a WAV file whose sizes would not fit
//   32 bits, and nothing is written;
// - kLibraryNotLoadedMessage for "WFLibrary" without a library: the file is
//   still written, silent, as playback would play it.
// The run's checks (CheckRunStart) are the caller's; the run's buffers stay
// the caller's too.
std::optional<std::string> WriteGeneratorRun(const GeneratorFileRequest& request,
                                             const OutputFormat& format,
                                             std::span<std::uint8_t> second, SynthesisState& state,
                                             const GeneratorContext& context,
                                             const GeneratorFileProgress& progress = {});

// A run of its own, for a caller that holds no PlaybackState: the multitone
// check (its message, and nothing is written), then ResetSynthesis and
// WriteGeneratorRun with a buffer of its own. The run's buffers, the
// accumulator of state included, are released on return. A sweep of 0 s is
// for the caller to refuse, as the start of a run does; here it gives a
// header alone.
std::optional<std::string> WriteGeneratorFile(const GeneratorFileRequest& request,
                                              SynthesisState& state,
                                              const GeneratorContext& context,
                                              const GeneratorFileProgress& progress = {});

}  // namespace quillon::generator
