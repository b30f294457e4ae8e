#pragma once
// ViewWidget: the ViewHost of a pane, a widget with the view's three scroll
// bars (horizontal, vertical for channel A, vertical for channel B), placed
// where the view's layout puts them. Scroll notifications carry the full
// position the user moved to.
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/view_host.h"

namespace quillon::platform::qt {

class ViewWidget : public QWidget, public ViewHost {
  Q_OBJECT
 public:
  // postCommand queues a command for the main frame.
  ViewWidget(std::function<void(int commandId)> postCommand, QWidget* parent = nullptr);

  Size ClientSize() const override { return {width(), height()}; }
  void Invalidate() override { update(); }
  void ShowScrollBar(ScrollBarId bar, bool shown) override;
  void MoveScrollBar(ScrollBarId bar, const Rect& where) override;
  void SetScrollRange(ScrollBarId bar, int min, int max) override;
  void SetScrollPos(ScrollBarId bar, int pos) override;
  int ScrollPos(ScrollBarId bar) const override;
  void PostCommand(int commandId) override;

  QScrollBar* Bar(ScrollBarId bar) const { return bars_[static_cast<std::size_t>(bar)]; }

 protected:
  // The user moved a scroll bar: action is a QAbstractSlider::SliderAction,
  // position where the bar now stands.
  virtual void OnScroll(ScrollBarId bar, int action, int position);

 private:
  std::array<QScrollBar*, 3> bars_{};
  std::function<void(int)> postCommand_;
};

}  // namespace quillon::platform::qt
