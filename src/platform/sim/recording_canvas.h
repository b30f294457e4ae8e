#pragma once
// A canvas that draws nothing and remembers everything: the texts with their
// positions and colours, the lines and polylines with their pens, the fills
// and clip rectangles. Text is measured as fixed cells, so layouts are the
// same on every machine.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace quillon::platform::sim {

class RecordingCanvas : public Canvas {
 public:
  struct Text {
    Point at;
    std::string text;
    std::uint32_t colour = 0;
  };
  struct Line {  // one LineTo, or one polyline
    std::vector<Point> points;
    PenStyle style = PenStyle::Solid;
    std::uint32_t colour = 0;
    bool polyline = false;
  };
  struct Fill {
    Rect rect;
    std::uint32_t colour = 0;
  };

  explicit RecordingCanvas(Size extent, Size cell = {6, 12}) : extent_(extent), cell_(cell) {}

  Size Extent() const override { return extent_; }
  void FillRect(const Rect& rect, std::uint32_t colour) override;
  void SetPen(PenStyle style, std::uint32_t colour) override;
  void MoveTo(Point p) override { current_ = p; }
  void LineTo(Point p) override;
  void Polyline(std::span<const Point> points) override;
  void SetClip(const Rect& rect) override { clips.push_back(rect); }
  void ClearClip() override { clips.push_back({}); }
  void SetTextColour(std::uint32_t colour) override { textColour_ = colour; }
  void DrawText(Point topLeft, std::string_view utf8) override;
  Size TextExtent(std::string_view utf8) const override;

  // The first text drawn that equals text, or nullptr.
  const Text* FindText(std::string_view text) const;
  // Whether the cells of two texts overlap on the canvas.
  bool Overlap(const Text& a, const Text& b) const;

  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<Fill> fills;
  std::vector<Rect> clips;  // an empty Rect records ClearClip

 private:
  Size extent_;
  Size cell_;
  Point current_;
  PenStyle penStyle_ = PenStyle::Solid;
  std::uint32_t penColour_ = 0;
  std::uint32_t textColour_ = 0;
};

}  // namespace quillon::platform::sim
