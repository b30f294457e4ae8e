#pragma once
// Which trigger and sampling controls the user may change: the trigger
// controls by the trigger mode and channels, the sampling controls only
// while the oscilloscope shows the input (the generator's signal fixes its
// own format), the record length box only when the display settings let it
// be typed.
#include "panel/parameter_toolbars.h"
#include "settings/display_settings.h"

namespace quillon::frame {

void UpdateControlEnabling(panel::ParameterToolbars& toolbars,
                           const settings::DisplaySettings& display, bool generatorShowsSignal);

}  // namespace quillon::frame
