#pragma once
// The file mode of a run: the start sequence of playback without a device
// (its checks, the format, the run's buffers, ResetSynthesis), then the file
// writer on the run's first buffer, then the run ends: running and fileMode
// back to false and the buffers freed. The generator dialog's Save and
// quillon-cli generate both write their files through it, so a file holds
// exactly what playback plays. Runs on the caller's thread; the state must
// not be running on a device.
#include <optional>
#include <string>

#include "generator/generator_context.h"
#include "generator/generator_file.h"
#include "generator/playback_state.h"

namespace quillon::generator {

struct FileRunResult {
  enum class Outcome {
    Ran,          // the writer ran: its message, if any, says what went wrong
    Dropped,      // a sweep duration of 0 became 1; nothing written, nothing to say
    Refused,      // message says why; nothing written
    OutOfMemory,  // the run's buffers could not be allocated; nothing written
  };
  Outcome outcome = Outcome::Ran;
  std::optional<std::string> message;  // to show
};

// May set context.settings.sweepDuration to 1 (see CheckRunStart).
FileRunResult RunToFile(PlaybackState& state, const GeneratorFileRequest& request,
                        const GeneratorContext& context,
                        const GeneratorFileProgress& progress = {});

}  // namespace quillon::generator
