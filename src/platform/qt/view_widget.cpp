#include "platform/qt/view_widget.h"

namespace quillon::platform::qt {

ViewWidget::ViewWidget(std::function<void(int)> postCommand, QWidget* parent)
    : QWidget(parent), postCommand_(std::move(postCommand)) {
  const Qt::Orientation orientations[] = {Qt::Horizontal, Qt::Vertical, Qt::Vertical};
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    auto* bar = new QScrollBar(orientations[i], this);
    bar->hide();
    const auto id = static_cast<ScrollBarId>(i);
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar, id](int action) {
      // actionTriggered comes before the bar moves; sliderPosition is where it goes.
      OnScroll(id, action, bar->sliderPosition());
    });
    bars_[i] = bar;
  }
}

void ViewWidget::ShowScrollBar(ScrollBarId bar, bool shown) { Bar(bar)->setVisible(shown); }

void ViewWidget::MoveScrollBar(ScrollBarId bar, const Rect& where) {
  Bar(bar)->setGeometry(where.left, where.top, where.Width(), where.Height());
}

void ViewWidget::SetScrollRange(ScrollBarId bar, int min, int max) { Bar(bar)->setRange(min, max); }

void ViewWidget::SetScrollPos(ScrollBarId bar, int pos) {
  QScrollBar* scroll = Bar(bar);
  const QSignalBlocker blocker(scroll);
  scroll->setValue(pos);
}

int ViewWidget::ScrollPos(ScrollBarId bar) const { return Bar(bar)->value(); }

void ViewWidget::PostCommand(int commandId) {
  if (postCommand_) postCommand_(commandId);
}

void ViewWidget::OnScroll(ScrollBarId, int, int) {}

}  // namespace quillon::platform::qt
