#include "app/pane_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qimage_canvas.h"

namespace quillon::app {

std::optional<PaneTap> TapOf(const QMouseEvent& event, platform::Ui& ui) {
  const bool left = event.button() == Qt::LeftButton;
  if (!left && event.button() != Qt::RightButton) return std::nullopt;
  const QPoint at = event.position().toPoint();
  return PaneTap{at.x(), at.y(), !left || ui.CapsLockOn()};
}

PaneWidget::PaneWidget(instrument::Instrument& instrument, std::function<void(Task)> post,
                       std::function<void(int)> runCommand, QWidget* parent)
    : ViewWidget(std::move(post), std::move(runCommand), parent), instrument_(instrument) {
  // The whole pane is painted from the off-screen picture: no erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(0, 0);
}

void PaneWidget::paintEvent(QPaintEvent*) {
  platform::qt::QImageCanvas canvas({width(), height()}, font());
  Draw(canvas);
  QPainter painter(this);
  painter.drawImage(0, 0, canvas.Image());
  if (drawn_) drawn_();
}

}  // namespace quillon::app
