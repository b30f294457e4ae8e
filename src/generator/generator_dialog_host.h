#pragma once
// What the generator dialog needs of the program around it: the output it
// starts and stops, the file mode it writes through, and the two small
// dialogs it opens (the multitone editor and the duration of a file). Called
// on the user interface thread.
#include <cstdint>
#include <optional>

#include "generator/generator_file.h"

namespace quillon::generator {

class GeneratorDialogHost {
 public:
  virtual ~GeneratorDialogHost() = default;

  virtual bool OutputRunning() const = 0;
  // Run/Stop of the output (the playback engine's ToggleOutput).
  virtual void ToggleOutput() = 0;
  // The file mode: a run written to request's file.
  virtual void SaveToFile(const GeneratorFileRequest& request) = 0;
  // The "MultiTones Configuration" editor, modal.
  virtual void EditTones() = 0;
  // The "Duration" dialog, starting at 1: the seconds on OK, nullopt on Cancel.
  virtual std::optional<std::uint32_t> AskDuration() = 0;
};

}  // namespace quillon::generator
