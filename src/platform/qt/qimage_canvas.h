#pragma once
// A canvas that paints into an off-screen QImage; the view copies the
// finished image to the screen in one piece. Fills, text and dashed lines go
// through QPainter; solid one-pixel lines, which carry the traces, are set
// pixel by pixel by the rule of platform/line_pixels.h, only where the clip
// lets them show (QPainter's own line drawing costs several times more for
// the steep lines of a noisy trace).
#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/canvas.h"

namespace quillon::platform::qt {

QColor ToQColor(std::uint32_t bgr);  // 0x00BBGGRR → QColor

class QImageCanvas : public Canvas {
 public:
  QImageCanvas(Size size, const QFont& font);
  ~QImageCanvas() override;

  Size Extent() const override { return {image_.width(), image_.height()}; }
  void FillRect(const Rect& rect, std::uint32_t colour) override;
  void SetPen(PenStyle style, std::uint32_t colour) override;
  void MoveTo(Point p) override { current_ = p; }
  void LineTo(Point p) override;
  void Polyline(std::span<const Point> points) override;
  void SetClip(const Rect& rect) override;
  void ClearClip() override;
  void SetTextColour(std::uint32_t colour) override { textColour_ = ToQColor(colour); }
  void DrawText(Point topLeft, std::string_view utf8) override;
  Size TextExtent(std::string_view utf8) const override;

  // Ends painting (no drawing after this) and gives the picture.
  const QImage& Image();

 private:
  void SolidLine(Point a, Point b);
  void AddColumnRun(int x, int top, int bottom);
  void FlushColumnRun();

  struct ColumnRun {  // rows top … bottom of column x, not yet stored
    bool open = false;
    int x = 0, top = 0, bottom = 0;
  };
  ColumnRun run_;
  QImage image_;
  uchar* bits_ = nullptr;
  qsizetype stride_ = 0;
  Rect clip_;  // where lines may draw: the image, or the clip set
  bool solidPen_ = true;
  QRgb penRgb_ = 0xFF000000;
  QPainter painter_;
  QFontMetrics metrics_;
  Point current_;
  QColor textColour_;
  QPolygon scratch_;
};

}  // namespace quillon::platform::qt
