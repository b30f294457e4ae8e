#pragma once
// The statistics line of each channel above the plot: maximum and minimum
// (statsMode 1) or mean and RMS (statsMode 0) of the whole record, in volts,
// as the document computed them. In the Sum and Difference types channel A's
// line describes the combined signal.
#include "document/lumetra_doc.h"
#include "platform/canvas.h"
#include "scope/scope_view_state.h"
#include "settings/display_settings.h"

namespace quillon::scope {

// Drawn only while neither cursor is set (the cursor readout takes that
// room), and for a channel only when its trace has at least two points.
// Reads the layout (plotRect, charHeight) of the current paint.
void DrawStatisticsLines(platform::Canvas& canvas, const ScopeViewState& state,
                         const document::CLumetraDoc& doc,
                         const settings::DisplaySettings& display);

}  // namespace quillon::scope
