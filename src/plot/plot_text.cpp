/*
 * Centres text on the plot by measuring its width and moving half of that width left from the
 * plot's midpoint.
 */
#include "plot/plot_text.h"

namespace quillon::plot {

void DrawCentredOnPlot(platform::Canvas& canvas, const platform::Rect& plot, int y,
                       std::string_view text) {
  const int width = canvas.TextExtent(text).width;
  canvas.DrawText({(plot.left + plot.right) / 2 - width / 2, y}, text);
}

}  // namespace quillon::plot
