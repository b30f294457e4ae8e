/*
 * Fills the client rectangle with the background colour and returns the extent of "A" as the cell
 * size.
 */
#include "plot/paint_start.h"

namespace quillon::plot {

platform::Size StartPaint(platform::Canvas& canvas, platform::Size client,
                          std::uint32_t background) {
  canvas.FillRect({0, 0, client.width, client.height}, background);
  return canvas.TextExtent("A");
}

}  // namespace quillon::plot
