#pragma once
// Text placed relative to the plot rectangle: the title, the statistics lines
// and the cursor readout are all centred between the plot's ends.
#include <string_view>

#include "platform/canvas.h"

namespace quillon::plot {

// Draws text in the canvas's current text colour with its top at y and its
// middle at (plot.left + plot.right) / 2 (plot corners inclusive, pixels).
void DrawCentredOnPlot(platform::Canvas& canvas, const platform::Rect& plot, int y,
                       std::string_view text);

}  // namespace quillon::plot
