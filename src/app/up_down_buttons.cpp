/*
 * Holds an integer position clamped to [min, max] and shows two stacked arrow buttons that step it
 * by +1 or -1. Stepped is emitted only when a step really changes the value. SetPosition sets the
 * value silently, so the bound edit box stays what shows the number.
 */
#include "app/up_down_buttons.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quillon::app {

UpDownButtons::UpDownButtons(int min, int max, QWidget* parent)
    : QWidget(parent), min_(min), max_(max) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const auto& [arrow, delta] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    // Auto-repeat turns holding a button down into repeated clicks, one step each.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QToolButton::clicked, this, [this, d = delta] { Step(d); });
    layout->addWidget(button);
  }
  // As tall as the edit box beside it, so the toolbar stays one row high.
  setFixedHeight(QLineEdit().sizeHint().height());
}

// std::clamp needs min_ ≤ max_. No signal is emitted here, unlike Step.
void UpDownButtons::SetPosition(int pos) { pos_ = std::clamp(pos, min_, max_); }

void UpDownButtons::Step(int delta) {
  const int next = std::clamp(pos_ + delta, min_, max_);
  // At a limit the step is dropped without a signal: with max 10 and pos_ 10, Step(1) clamps to 10
  // and returns.
  if (next == pos_) return;
  pos_ = next;
  emit Stepped(pos_);
}

}  // namespace quillon::app
