/*
 * Records every draw call into the public vectors instead of drawing. The pen from SetPen and the
 * current point from MoveTo or LineTo are stamped onto each recorded line. Text is measured as one
 * fixed cell per glyph, so Overlap can compare boxes without a font.
 */
#include "platform/sim/recording_canvas.h"

namespace quillon::platform::sim {

void RecordingCanvas::FillRect(const Rect& rect, std::uint32_t colour) {
  fills.push_back({rect, colour});
}

void RecordingCanvas::SetPen(PenStyle style, std::uint32_t colour) {
  penStyle_ = style;
  penColour_ = colour;
}

void RecordingCanvas::LineTo(Point p) {
  // Records a two-point segment from the current point and then moves the point there, so
  // consecutive LineTo calls chain.
  lines.push_back({{current_, p}, penStyle_, penColour_, false});
  current_ = p;
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
  // Unlike LineTo, a polyline leaves the current point where it was.
  lines.push_back({{points.begin(), points.end()}, penStyle_, penColour_, true});
}

void RecordingCanvas::DrawText(Point topLeft, std::string_view utf8) {
  texts.push_back({topLeft, std::string(utf8), textColour_});
}

Size RecordingCanvas::TextExtent(std::string_view utf8) const {
  int glyphs = 0;  // UTF-8 continuation bytes do not start a glyph
  // Counts the bytes that are not of the form 10xxxxxx. "é" is two bytes but one glyph, so with
  // 6×12 cells "aé" is 12 wide.
  for (unsigned char c : utf8) glyphs += (c & 0xC0) != 0x80;
  return {glyphs * cell_.width, cell_.height};
}

const RecordingCanvas::Text* RecordingCanvas::FindText(std::string_view text) const {
  for (const auto& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

bool RecordingCanvas::Overlap(const Text& a, const Text& b) const {
  const Size sa = TextExtent(a.text);
  const Size sb = TextExtent(b.text);
  // The comparisons are strict, so two texts that only touch at an edge do not overlap.
  return a.at.x < b.at.x + sb.width && b.at.x < a.at.x + sa.width && a.at.y < b.at.y + sb.height &&
         b.at.y < a.at.y + sa.height;
}

}  // namespace quillon::platform::sim
