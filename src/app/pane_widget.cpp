/*
 * Turns mouse presses into pane taps and paints each pane in one piece. paintEvent draws the whole
 * view into a QImageCanvas of the widget's size, copies it with a single drawImage, and then fires
 * the drawn callback. The measurement label occupies a bottom strip whose height ViewWidget holds.
 * After the strip or the widget changes size, the label's geometry is reset and ClientResized lets
 * the view lay itself out again.
 */
#include "app/pane_widget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/qimage_canvas.h"

namespace quillon::app {

std::optional<PaneTap> TapOf(const QMouseEvent& event, platform::Ui& ui) {
  const bool left = event.button() == Qt::LeftButton;
  if (!left && event.button() != Qt::RightButton) return std::nullopt;
  const QPoint at = event.position().toPoint();
  // A right press always targets cursor 2. A left press targets it only while Caps Lock is on.
  return PaneTap{at.x(), at.y(), !left || ui.CapsLockOn()};
}

PaneWidget::PaneWidget(instrument::Instrument& instrument, std::function<void(Task)> post,
                       std::function<void(int)> runCommand, QWidget* parent)
    : ViewWidget(std::move(post), std::move(runCommand), parent),
      instrument_(instrument),
      line_(new QLabel(this)) {
  // The whole pane is painted from the off-screen picture: no erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A zero minimum lets the splitter give this pane a height of 0, which ShowPanes uses to hide
  // it.
  setMinimumSize(0, 0);
  line_->setObjectName(QStringLiteral("measurementLine"));
  line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  line_->setAutoFillBackground(true);
  line_->setContentsMargins(4, 1, 4, 1);
  line_->hide();
}

void PaneWidget::SetMeasurementLine(const std::optional<std::string>& text) {
  if (text) line_->setText(QString::fromStdString(*text));
  // The text is updated first, so a new text while the line is already shown only changes the
  // label. The layout work below runs only when visibility flips.
  if (text.has_value() == !line_->isHidden()) return;
  line_->setVisible(text.has_value());
  // The strip takes the label's preferred height when shown and 0 when removed. The label is then
  // placed at the bottom edge.
  SetBottomStrip(text ? line_->sizeHint().height() : 0);
  line_->setGeometry(0, height() - BottomStrip(), width(), BottomStrip());
  ClientResized();
  update();
}

void PaneWidget::resizeEvent(QResizeEvent* event) {
  ViewWidget::resizeEvent(event);
  line_->setGeometry(0, height() - BottomStrip(), width(), BottomStrip());
  ClientResized();
}

void PaneWidget::paintEvent(QPaintEvent*) {
  platform::qt::QImageCanvas canvas({width(), height()}, font());
  Draw(canvas);
  QPainter painter(this);
  painter.drawImage(0, 0, canvas.Image());
  // The callback runs after every paint, whether or not the record changed.
  if (drawn_) drawn_();
}

}  // namespace quillon::app
