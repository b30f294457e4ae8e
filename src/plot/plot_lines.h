#pragma once
// The lines both views draw around and through their plots: the dashed
// grid, the solid frame and a trace as a chain of lines. Plot corners are
// inclusive pixels.
#include <cstdint>
#include <span>

#include "platform/canvas.h"

namespace quillon::plot {

// Five dashed lines each way at the quarters of the plot (integer division);
// either set may be left out.
void DrawGrid(platform::Canvas& canvas, const platform::Rect& plot, std::uint32_t colour,
              bool horizontalLines = true, bool verticalLines = true);

// The plot's outline with the solid pen.
void DrawFrame(platform::Canvas& canvas, const platform::Rect& plot, std::uint32_t colour);

// MoveTo the first point, LineTo each following one, with the current pen.
void DrawChain(platform::Canvas& canvas, std::span<const platform::Point> points);

// The pen of a cursor on a channel: the channel's colour with all 24 colour
// bits inverted, so that it shows on the trace.
constexpr std::uint32_t CursorColour(std::uint32_t channelColour) {
  return channelColour ^ 0xFFFFFFu;
}

}  // namespace quillon::plot
