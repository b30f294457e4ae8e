/*
 * Reads the trigger mode and channels selections from the toolbars, then sets the enabled state of
 * every trigger control in one pass.
 */
#include "panel/trigger_enabling.h"

#include "panel/control_ids.h"

namespace quillon::panel {

void ApplyTriggerEnabling(ParameterToolbars& toolbars) {
  const bool on = toolbars.Control(ids::kTriggerMode).selection != 0;
  for (int id : {ids::kTriggerEdge, ids::kTriggerLevel, ids::kTriggerLevelSpin, ids::kTriggerDelay,
                 ids::kTriggerDelaySpin}) {
    toolbars.Enable(id, on);
  }
  // Selection 1 is the second channels entry, so the source list needs both an active mode and
  // that entry.
  toolbars.Enable(ids::kTriggerSource,
                  on && toolbars.Control(ids::kSamplingChannels).selection == 1);
}

}  // namespace quillon::panel
