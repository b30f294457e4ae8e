#include "platform/qt/qimage_canvas.h"

#include <QPolygon>
#include <algorithm>
#include <QString>

namespace quillon::platform::qt {

QColor ToQColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

namespace {
QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
}  // namespace

QImageCanvas::QImageCanvas(Size size, const QFont& font)
    : image_(std::max(size.width, 1), std::max(size.height, 1), QImage::Format_RGB32),
      metrics_(font) {
  image_.fill(Qt::white);
  painter_.begin(&image_);
  painter_.setFont(font);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

QImageCanvas::~QImageCanvas() {
  if (painter_.isActive()) painter_.end();
}

void QImageCanvas::FillRect(const Rect& rect, std::uint32_t colour) {
  painter_.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
}

void QImageCanvas::SetPen(PenStyle style, std::uint32_t colour) {
  QPen pen(ToQColor(colour));
  pen.setWidth(1);
  pen.setCosmetic(true);
  pen.setStyle(style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
  painter_.setPen(pen);
}

void QImageCanvas::LineTo(Point p) {
  painter_.drawLine(current_.x, current_.y, p.x, p.y);
  current_ = p;
}

void QImageCanvas::Polyline(std::span<const Point> points) {
  scratch_.resize(static_cast<qsizetype>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    scratch_[static_cast<qsizetype>(i)] = QPoint(points[i].x, points[i].y);
  }
  painter_.drawPolyline(scratch_);
}

void QImageCanvas::SetClip(const Rect& rect) {
  painter_.setClipRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void QImageCanvas::ClearClip() { painter_.setClipping(false); }

void QImageCanvas::DrawText(Point topLeft, std::string_view utf8) {
  const QPen pen = painter_.pen();
  painter_.setPen(textColour_);
  painter_.drawText(topLeft.x, topLeft.y + metrics_.ascent(), ToQString(utf8));
  painter_.setPen(pen);
}

Size QImageCanvas::TextExtent(std::string_view utf8) const {
  return {metrics_.horizontalAdvance(ToQString(utf8)), metrics_.height()};
}

const QImage& QImageCanvas::Image() {
  if (painter_.isActive()) painter_.end();
  return image_;
}

}  // namespace quillon::platform::qt
