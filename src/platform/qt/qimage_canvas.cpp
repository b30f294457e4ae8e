/*
 * Paints into a white RGB32 QImage. Fills, text and dashed lines go through a QPainter, while
 * solid lines are written straight into the image bits within clip_. The vertical pieces of solid
 * lines collect in one pending column run, which merges touching or overlapping rows of the same
 * column. Every painter call, pen change and clip change flushes that run first, so pixels land in
 * the order they were drawn. Image() flushes the run and ends the painter.
 */
#include "platform/qt/qimage_canvas.h"

#include <QPolygon>
#include <QString>
#include <algorithm>

#include "platform/line_pixels.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/vector_state.h"

namespace quillon::platform::qt {

// Colours arrive as 0x00BBGGRR, with red in the low byte. Example: 0x0000FF00 gives red 0, green
// 255, blue 0.
QColor ToQColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QImageCanvas::QImageCanvas(Size size, const QFont& font)
    : image_(std::max(size.width, 1), std::max(size.height, 1), QImage::Format_RGB32),
      metrics_(font) {
  // A size of zero or less still gives a 1×1 image, so bits_ and clip_ refer to real pixels.
  image_.fill(Qt::white);
  bits_ = image_.bits();
  stride_ = image_.bytesPerLine();
  clip_ = {0, 0, image_.width(), image_.height()};
  painter_.begin(&image_);
  painter_.setFont(font);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  ClearUpperVectorState();
}

QImageCanvas::~QImageCanvas() {
  if (painter_.isActive()) painter_.end();
}

void QImageCanvas::FillRect(const Rect& rect, std::uint32_t colour) {
  FlushColumnRun();
  painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
  ClearUpperVectorState();
}

void QImageCanvas::SetPen(PenStyle style, std::uint32_t colour) {
  FlushColumnRun();
  solidPen_ = style == PenStyle::Solid;
  // The opaque RGB value is kept for the direct pixel writes of solid lines.
  penRgb_ = ToQColor(colour).rgb();
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  pen.setCosmetic(true);
  pen.setStyle(style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
  painter_.setPen(pen);
}

void QImageCanvas::SolidLine(Point a, Point b) {
  ForEachLineRun(a, b, clip_, [this](Point start, int length, bool vertical, int direction) {
    if (vertical) {
      // Going up (direction -1), start is the lower end of the run. Example: y 10, length 4,
      // direction -1 gives end 7, and the run is stored as rows 7 to 10.
      const int end = start.y + direction * (length - 1);
      AddColumnRun(start.x, std::min(start.y, end), std::max(start.y, end));
      return;
    }
    // A horizontal piece writes any pending column first, so the pixels keep their drawing order.
    FlushColumnRun();
    QRgb* pixel =
        reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(start.y) * stride_) + start.x;
    // direction moves the pointer left or right along the row.
    for (int i = 0; i < length; ++i, pixel += direction) *pixel = penRgb_;
  });
}

// A dense trace goes over the same rows of a column several times (into
// it, up and down its extremes, out of it); the rows are stored once.
void QImageCanvas::AddColumnRun(int x, int top, int bottom) {
  // Runs merge when they share a column and their rows overlap or touch: 5–9 and 10–12 become
  // 5–12, but 5–9 and 11–12 flush the first run and open a new one.
  if (run_.open && run_.x == x && top <= run_.bottom + 1 && run_.top <= bottom + 1) {
    run_.top = std::min(run_.top, top);
    run_.bottom = std::max(run_.bottom, bottom);
    return;
  }
  FlushColumnRun();
  run_ = {true, x, top, bottom};
}

void QImageCanvas::FlushColumnRun() {
  if (!run_.open) return;
  run_.open = false;
  // x is multiplied by 4 because each RGB32 pixel takes four bytes; each row then advances by
  // stride_.
  uchar* pixel =
      bits_ + static_cast<qsizetype>(run_.top) * stride_ + static_cast<qsizetype>(run_.x) * 4;
  for (int y = run_.top; y <= run_.bottom; ++y, pixel += stride_)
    *reinterpret_cast<QRgb*>(pixel) = penRgb_;
}

void QImageCanvas::LineTo(Point p) {
  if (solidPen_) {
    SolidLine(current_, p);
  } else {
    FlushColumnRun();
    painter_.drawLine(current_.x, current_.y, p.x, p.y);
    ClearUpperVectorState();
  }
  current_ = p;
}

void QImageCanvas::Polyline(std::span<const Point> points) {
  if (solidPen_) {
    // A solid polyline is drawn segment by segment. A shared endpoint is written twice with the
    // same colour.
    for (std::size_t i = 1; i < points.size(); ++i) SolidLine(points[i - 1], points[i]);
    return;
  }
  FlushColumnRun();
  // scratch_ is reused from call to call, so a new polygon is not built each time.
  scratch_.resize(static_cast<qsizetype>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    scratch_[static_cast<qsizetype>(i)] = QPoint(points[i].x, points[i].y);
  }
  painter_.drawPolyline(scratch_);
  ClearUpperVectorState();
}

void QImageCanvas::SetClip(const Rect& rect) {
  FlushColumnRun();
  painter_.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
  // The painter gets the rectangle as given, while the pixel clip is clamped to the image bounds
  // for the direct writes.
  clip_ = {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, image_.width()),
           std::min(rect.bottom, image_.height())};
}

void QImageCanvas::ClearClip() {
  FlushColumnRun();
  painter_.setClipping(false);
  clip_ = {0, 0, image_.width(), image_.height()};
}

void QImageCanvas::DrawText(Point topLeft, std::string_view utf8) {
  FlushColumnRun();
  const QPen pen = painter_.pen();
  // Text is drawn in its own colour, and the line pen is then put back.
  painter_.setPen(textColour_);
  // drawText positions text by its baseline, so the ascent turns the top-left corner into a
  // baseline.
  painter_.drawText(topLeft.x, topLeft.y + metrics_.ascent(), ToQString(utf8));
  painter_.setPen(pen);
  ClearUpperVectorState();
}

Size QImageCanvas::TextExtent(std::string_view utf8) const {
  const Size extent{metrics_.horizontalAdvance(ToQString(utf8)), metrics_.height()};
  ClearUpperVectorState();
  return extent;
}

const QImage& QImageCanvas::Image() {
  FlushColumnRun();
  // Ending the painter finishes everything still pending on the image before it is handed out.
  if (painter_.isActive()) painter_.end();
  return image_;
}

}  // namespace quillon::platform::qt
