#pragma once
// How both views start a paint: the whole client area in the background
// colour, and the character cell measured on the canvas (the extent of
// "A"), on which their layouts are built.
#include <cstdint>

#include "platform/canvas.h"

namespace quillon::plot {

// Returns the character cell.
platform::Size StartPaint(platform::Canvas& canvas, platform::Size client,
                          std::uint32_t background);

// The same for a view, whose state keeps the cell (charWidth, charHeight)
// for the layout and the labels of this paint.
template <typename ViewState>
void StartPaint(platform::Canvas& canvas, platform::Size client, std::uint32_t background,
                ViewState& state) {
  const platform::Size cell = StartPaint(canvas, client, background);
  state.charWidth = cell.width;
  state.charHeight = cell.height;
}

}  // namespace quillon::plot
