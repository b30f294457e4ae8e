#pragma once
// The numeric labels and units of the oscilloscope's three axes: time (or
// channel A's volts in the Lissajous type) below the plot, the left value
// axis (channel A; channel B in the Lissajous type) and the right one
// (channel B). Each axis gets labels at its start, middle and end; value
// labels beyond the range's full scale are left out, so they disappear when
// the view is scrolled past it.
#include "platform/canvas.h"
#include "scope/scope_mapping.h"
#include "scope/scope_view_state.h"
#include "settings/display_settings.h"

namespace quillon::scope {

// Draws all three axes for the current layout (plotRect, charWidth,
// charHeight), scales and scroll positions, and stores each drawn axis's
// label span and prefix in the state (x…, a… for the left, b… for the right).
void DrawAxisLabels(platform::Canvas& canvas, ScopeViewState& state, const ScopeMapping& mapping,
                    const settings::DisplaySettings& display);

}  // namespace quillon::scope
