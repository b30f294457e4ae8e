#pragma once
// The trigger controls follow the trigger mode and the channels: mode None
// disables source, edge, level and delay (boxes and up-downs); any other
// mode enables edge, level and delay, and the source list only when the
// channels entry is "A&B".
#include "panel/parameter_toolbars.h"

namespace quillon::panel {

void ApplyTriggerEnabling(ParameterToolbars& toolbars);

}  // namespace quillon::panel
