/*
 * Builds the pane's three scroll bars and turns Qt's slider actions into the views' scroll codes
 * for OnScroll. After each action it puts the bar back at the position the view settled on. The
 * widget lays out the horizontal bar itself along the bottom edge, above any bottom strip, while
 * the view places the vertical bars. ClientSize takes off the strip and a shown horizontal bar.
 * Commands and tasks leave only through the post callback given at construction.
 */
#include "platform/qt/view_widget.h"

#include <QResizeEvent>
#include <algorithm>

namespace quillon::platform::qt {
namespace {

// Qt's slider actions as the views' scroll codes; nullopt for the rest.
std::optional<ScrollCode> CodeOf(int action) {
  // Only these seven actions produce a code, so OnScroll never sees ThumbPosition or EndScroll
  // from here.
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    case QAbstractSlider::SliderToMinimum: return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum: return ScrollCode::Bottom;
    default: return std::nullopt;
  }
}

}  // namespace

ViewWidget::ViewWidget(std::function<void(Task)> post, std::function<void(int)> runCommand,
                       QWidget* parent)
    : QWidget(parent), post_(std::move(post)), runCommand_(std::move(runCommand)) {
  // Orientations are matched to bars by index, the same index that Bar derives from a ScrollBarId.
  const Qt::Orientation orientations[] = {Qt::Horizontal, Qt::Vertical, Qt::Vertical};
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    auto* bar = new QScrollBar(orientations[i], this);
    // Each bar stays hidden until the view calls ShowScrollBar.
    bar->hide();
    const auto id = static_cast<ScrollBarId>(i);
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar, id](int action) {
      const std::optional<ScrollCode> code = CodeOf(action);
      if (!code) return;
      // actionTriggered comes before the bar moves; sliderPosition is where it goes.
      OnScroll(id, *code, bar->sliderPosition());
      // Overrides the move Qt was about to make with the value the view left after OnScroll; with
      // the base OnScroll nothing changed it, so the bar snaps back.
      bar->setSliderPosition(ScrollPos(id));
    });
    bars_[i] = bar;
  }
}

Size ViewWidget::ClientSize() const {
  const QScrollBar* horizontal = Bar(ScrollBarId::Horizontal);
  // Example: a 20-pixel strip and a shown bar whose size hint is 16 pixels high take 36 pixels off
  // the height; the result never drops below 0.
  const int below = bottomStrip_ + (horizontal->isHidden() ? 0 : horizontal->sizeHint().height());
  return {width(), std::max(0, height() - below)};
}

void ViewWidget::ShowScrollBar(ScrollBarId bar, bool shown) {
  Bar(bar)->setVisible(shown);
  if (bar == ScrollBarId::Horizontal) PlaceHorizontalBar();
}

void ViewWidget::MoveScrollBar(ScrollBarId bar, const Rect& where) {
  // The horizontal bar's place belongs to PlaceHorizontalBar, so requests for it are ignored.
  if (bar == ScrollBarId::Horizontal) return;
  Bar(bar)->setGeometry(where.left, where.top, where.Width(), where.Height());
}

void ViewWidget::SetScrollRange(ScrollBarId bar, int min, int max) { Bar(bar)->setRange(min, max); }

void ViewWidget::SetScrollPos(ScrollBarId bar, int pos) {
  QScrollBar* scroll = Bar(bar);
  // The blocker keeps setValue's signals from reaching listeners while the view sets the position
  // itself.
  const QSignalBlocker blocker(scroll);
  scroll->setValue(pos);
}

int ViewWidget::ScrollPos(ScrollBarId bar) const { return Bar(bar)->value(); }

void ViewWidget::PostCommand(int commandId) {
  // The callback is copied into the task, so the queued call uses no member of this widget when it
  // runs; nothing is queued unless both callbacks are set.
  if (post_ && runCommand_) post_([run = runCommand_, commandId] { run(commandId); });
}

void ViewWidget::PostTask(Task task) {
  if (post_) post_(std::move(task));
}

// Does nothing, so by default every user move is undone by the reset in the action handler.
void ViewWidget::OnScroll(ScrollBarId, ScrollCode, int) {}

void ViewWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceHorizontalBar();
}

void ViewWidget::PlaceHorizontalBar() {
  QScrollBar* bar = Bar(ScrollBarId::Horizontal);
  // Placed from the current height each time. Example: height 300, strip 20 and hint 16 put the
  // bar at y 264, across the full width.
  const int h = bar->sizeHint().height();
  bar->setGeometry(0, height() - bottomStrip_ - h, width(), h);
}

void ViewWidget::SetBottomStrip(int height) {
  // A negative height counts as 0.
  bottomStrip_ = std::max(height, 0);
  PlaceHorizontalBar();
}

}  // namespace quillon::platform::qt
