#include "app/pane_widget.h"

#include <QPainter>

#include "platform/qt/qimage_canvas.h"

namespace quillon::app {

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
