/*
 * Draws a cursor's vertical and horizontal lines with the inverted channel pen. Each line is drawn
 * only when its coordinate lies strictly between the plot's edges, and the number only when both
 * do.
 */
#include "plot/cursor_cross.h"

#include "plot/plot_lines.h"

namespace quillon::plot {

void DrawCursorCross(platform::Canvas& canvas, const platform::Rect& p, platform::Point at,
                     std::uint32_t channelColour, std::string_view number) {
  canvas.SetPen(platform::PenStyle::Solid, CursorColour(channelColour));
  const bool columnInside = p.left < at.x && at.x < p.right;
  const bool rowInside = p.top < at.y && at.y < p.bottom;
  if (columnInside) {
    canvas.MoveTo({at.x, p.top});
    canvas.LineTo({at.x, p.bottom});
  }
  if (rowInside) {
    canvas.MoveTo({p.left, at.y});
    canvas.LineTo({p.right, at.y});
  }
  if (columnInside && rowInside) {
    canvas.SetTextColour(channelColour);
    // The number's top-left corner is placed at the crossing point.
    canvas.DrawText(at, number);
  }
}

}  // namespace quillon::plot
