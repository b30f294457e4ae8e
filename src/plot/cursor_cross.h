#pragma once
// A cursor as both views draw it: a vertical line at its column and a
// horizontal line at its row, each only where it lies strictly inside the
// plot, in the channel's colour inverted (so that it shows on the trace),
// and its number where the lines cross, in the channel's colour.
#include <cstdint>
#include <string_view>

#include "platform/canvas.h"

namespace quillon::plot {

// plot: inclusive corners.
void DrawCursorCross(platform::Canvas& canvas, const platform::Rect& plot, platform::Point at,
                     std::uint32_t channelColour, std::string_view number);

}  // namespace quillon::plot
