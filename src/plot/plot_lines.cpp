/*
 * Draws the dashed grid, the solid frame and a chain of lines. The grid and the frame set their
 * own pen; DrawChain uses whatever pen is current. Each drawing moves to a start point and then
 * draws lines from it.
 */
#include "plot/plot_lines.h"

namespace quillon::plot {
namespace {

constexpr int kGridDivisions = 4;

}  // namespace

void DrawGrid(platform::Canvas& canvas, const platform::Rect& p, std::uint32_t colour,
              bool horizontalLines, bool verticalLines) {
  canvas.SetPen(platform::PenStyle::Dash, colour);
  for (int i = 0; horizontalLines && i <= kGridDivisions; ++i) {
    // Multiplying before dividing places every line at the exact quarter: a plot from 0 to 101
    // gets rows 0, 25, 50, 75 and 101.
    const int y = p.top + (p.bottom - p.top) * i / kGridDivisions;
    canvas.MoveTo({p.left, y});
    canvas.LineTo({p.right, y});
  }
  for (int i = 0; verticalLines && i <= kGridDivisions; ++i) {
    const int x = p.left + (p.right - p.left) * i / kGridDivisions;
    canvas.MoveTo({x, p.top});
    canvas.LineTo({x, p.bottom});
  }
}

void DrawFrame(platform::Canvas& canvas, const platform::Rect& p, std::uint32_t colour) {
  canvas.SetPen(platform::PenStyle::Solid, colour);
  canvas.MoveTo({p.left, p.top});
  canvas.LineTo({p.right, p.top});
  canvas.LineTo({p.right, p.bottom});
  canvas.LineTo({p.left, p.bottom});
  canvas.LineTo({p.left, p.top});
}

void DrawChain(platform::Canvas& canvas, std::span<const platform::Point> points) {
  // An empty span draws nothing, and a single point only moves the pen.
  if (points.empty()) return;
  canvas.MoveTo(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i]);
}

}  // namespace quillon::plot
