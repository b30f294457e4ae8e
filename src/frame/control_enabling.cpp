/*
 * Sets which trigger, sampling and record-length controls accept input. The trigger enabling is
 * applied first. The trigger mode and three sampling controls then follow whether the generator
 * shows its signal, and the record length box also needs the display setting.
 */
#include "frame/control_enabling.h"

#include "panel/control_ids.h"
#include "panel/trigger_enabling.h"

namespace quillon::frame {

void UpdateControlEnabling(panel::ParameterToolbars& toolbars,
                           const settings::DisplaySettings& display, bool generatorShowsSignal) {
  namespace ids = panel::ids;
  panel::ApplyTriggerEnabling(toolbars);

  const bool free = !generatorShowsSignal;
  // These Enable calls come after ApplyTriggerEnabling, so for the trigger mode they override
  // whatever state it set.
  for (int id : {ids::kTriggerMode, ids::kSamplingFrequency, ids::kSamplingChannels,
                 ids::kSamplingResolution}) {
    toolbars.Enable(id, free);
  }
  toolbars.Enable(ids::kRecordLength, free && display.recordLengthViaPoint);
}

}  // namespace quillon::frame
