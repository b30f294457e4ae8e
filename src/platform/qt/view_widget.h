#pragma once
// ViewWidget: the ViewHost of a pane, a widget with the view's three scroll
// bars. The horizontal bar is the window's own: it runs along the bottom
// edge, and while it shows the client area ends above it. Below the bar the
// widget may keep a strip of its own (SetBottomStrip), which the client area
// also leaves out. The vertical bars
// (channel A, channel B) go where the view's layout puts them. Scroll
// notifications carry the full position the user moved to.
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/scroll_code.h"
#include "platform/view_host.h"

namespace quillon::platform::qt {

class ViewWidget : public QWidget, public ViewHost {
  Q_OBJECT
 public:
  using Task = std::function<void()>;
  // post queues a task on the user interface thread's event loop;
  // runCommand runs a menu command of the main frame.
  ViewWidget(std::function<void(Task)> post, std::function<void(int commandId)> runCommand,
             QWidget* parent = nullptr);

  Size ClientSize() const override;
  void Invalidate() override { update(); }
  void ShowScrollBar(ScrollBarId bar, bool shown) override;
  void MoveScrollBar(ScrollBarId bar, const Rect& where) override;
  void SetScrollRange(ScrollBarId bar, int min, int max) override;
  void SetScrollPos(ScrollBarId bar, int pos) override;
  int ScrollPos(ScrollBarId bar) const override;
  void PostCommand(int commandId) override;
  void PostTask(Task task) override;

  QScrollBar* Bar(ScrollBarId bar) const { return bars_[static_cast<std::size_t>(bar)]; }

 protected:
  // The user moved a scroll bar to position; afterwards the bar is put
  // where the view's rules left it.
  virtual void OnScroll(ScrollBarId bar, ScrollCode code, int position);
  void resizeEvent(QResizeEvent* event) override;
  // Keeps height pixels along the bottom edge out of the client area, under
  // the horizontal bar; 0 gives them back.
  void SetBottomStrip(int height);
  int BottomStrip() const { return bottomStrip_; }

 private:
  void PlaceHorizontalBar();

  std::array<QScrollBar*, 3> bars_{};
  int bottomStrip_ = 0;
  std::function<void(Task)> post_;
  std::function<void(int)> runCommand_;
};

}  // namespace quillon::platform::qt
