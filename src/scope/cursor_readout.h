#pragma once
// The two cursors and their readout. Each cursor is drawn as a vertical line
// at its time and a horizontal line at its value, in its channel's colour
// inverted (colour XOR 0xFFFFFF), with its number where the lines cross; a
// line whose position lies outside the plot is left out, the readout stays.
// The readout above the plot gives the differences of both cursors
// ("T2-T1=…s;B2-B1=…V") or the position of the only one set.
#include "platform/canvas.h"
#include "scope/scope_mapping.h"
#include "scope/scope_view_state.h"
#include "settings/display_settings.h"

namespace quillon::scope {

// Recomputes each set cursor's x and y from its t and v with the current
// mappings (so cursors follow scrolling and zoom) and draws them.
void DrawCursors(platform::Canvas& canvas, ScopeViewState& state, const ScopeMapping& mapping,
                 const settings::DisplaySettings& display);

}  // namespace quillon::scope
