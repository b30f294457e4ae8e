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

}  // namespace quillon::plot
