#pragma once
// Canvas: the drawing operations the views use. Pens are one pixel wide; text
// is drawn transparently with its top-left corner at the point given.
// Colours are 0x00BBGGRR.
#include <cstdint>
#include <span>
#include <string_view>

namespace quillon::platform {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// right and bottom are exclusive, as in the views' arithmetic.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dash };

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Size Extent() const = 0;  // the drawing surface in pixels
  virtual void FillRect(const Rect& rect, std::uint32_t colour) = 0;
  virtual void SetPen(PenStyle style, std::uint32_t colour) = 0;
  virtual void MoveTo(Point p) = 0;
  virtual void LineTo(Point p) = 0;  // draws from the current point, then moves
  virtual void Polyline(std::span<const Point> points) = 0;
  // Later drawing is clipped to rect until ClearClip.
  virtual void SetClip(const Rect& rect) = 0;
  virtual void ClearClip() = 0;
  virtual void SetTextColour(std::uint32_t colour) = 0;
  virtual void DrawText(Point topLeft, std::string_view utf8) = 0;
  virtual Size TextExtent(std::string_view utf8) const = 0;
};

}  // namespace quillon::platform
