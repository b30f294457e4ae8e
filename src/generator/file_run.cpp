/*
 * Runs playback's start sequence into a file instead of a device. It marks the state as a running
 * file run, checks the start, builds the run's buffers and writes through the first buffer. On
 * every outcome it then frees the buffers and clears the flags before returning.
 */
#include "generator/file_run.h"

#include <span>
#include <utility>

#include "generator/output_format.h"
#include "generator/run_start_check.h"

namespace quillon::generator {

FileRunResult RunToFile(PlaybackState& state, const GeneratorFileRequest& request,
                        const GeneratorContext& context, const GeneratorFileProgress& progress) {
  GeneratorSettings& settings = context.settings;
  state.fileMode.store(true, std::memory_order_relaxed);
  state.running.store(true, std::memory_order_relaxed);
  // Display stays off for the whole file run.
  state.displayActive.store(false, std::memory_order_relaxed);

  FileRunResult result;
  const StartCheck check = CheckRunStart(settings, context.tones);
  if (!check.go) {
    // A stopped start that carries a message is Refused. One without a message is Dropped: the
    // sweep duration of 0 was turned into 1.
    result.outcome =
        check.message ? FileRunResult::Outcome::Refused : FileRunResult::Outcome::Dropped;
    result.message = check.message;
  } else if (!state.BeginRun(GeneratorOutputFormat(settings), settings.sweepEnabled)) {
    result.outcome = FileRunResult::Outcome::OutOfMemory;
  } else {
    // The writer is handed only the first header's buffer, as a span of its length in bytes.
    const platform::SoundBuffer& first = state.headers[0];
    result.message =
        WriteGeneratorRun(request, state.format, std::span<std::uint8_t>(first.data, first.length),
                          state.synthesis, context, progress);
  }

  // A file run never passes through Stop, so it frees its buffers here.
  state.Release();
  // The flags are cleared after Release, in the reverse of the order they were set.
  state.running.store(false, std::memory_order_relaxed);
  state.fileMode.store(false, std::memory_order_relaxed);
  return result;
}

}  // namespace quillon::generator
