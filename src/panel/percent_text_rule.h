#pragma once
// The trigger level and delay boxes hold a percentage followed by "%". A
// text typed without the sign is read for the number at its start (0 when
// there is none), clamped to −100 … 100 and written back with the sign:
// "250" → "100%", "-7" → "-7%", "abc" → "0%". A text that already ends with
// "%" is left alone.
#include "panel/parameter_toolbars.h"
#include "panel/sampling_parameters.h"

namespace quillon::panel {

// Applies the rule to the level (65013) or delay (65014) box and returns the
// percentage the box then stands for, within −100 … 100. A nonzero number typed into the level
// box turns the oscilloscope's trigger markers on.
long ApplyPercentTextRule(ParameterToolbars& toolbars, int controlId, TriggerParameters& trigger);

}  // namespace quillon::panel
