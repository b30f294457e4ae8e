#pragma once
// The ViewHost of a view drawn into a picture rather than a window (the
// CLI's PNG output): a client area of a set size whose scroll bars keep
// their ranges and positions but are never seen. Posted tasks wait until
// RunPosted.
#include <array>
#include <deque>
#include <functional>

#include "platform/view_host.h"

namespace quillon::platform {

class PictureViewHost : public ViewHost {
 public:
  struct Bar {
    bool shown = false;
    Rect where;
    int min = 0;
    int max = 0;
    int pos = 0;
  };

  explicit PictureViewHost(Size client) : client(client) {}

  Size ClientSize() const override { return client; }
  void Invalidate() override {}
  void ShowScrollBar(ScrollBarId bar, bool shown) override { Of(bar).shown = shown; }
  void MoveScrollBar(ScrollBarId bar, const Rect& where) override { Of(bar).where = where; }
  void SetScrollRange(ScrollBarId bar, int min, int max) override {
    Of(bar).min = min;
    Of(bar).max = max;
  }
  void SetScrollPos(ScrollBarId bar, int pos) override { Of(bar).pos = pos; }
  int ScrollPos(ScrollBarId bar) const override { return bars[static_cast<int>(bar)].pos; }
  void PostCommand(int) override {}
  void PostTask(std::function<void()> task) override { tasks.push_back(std::move(task)); }

  // Runs the posted tasks, and those they post, in order.
  void RunPosted() {
    while (!tasks.empty()) {
      std::function<void()> task = std::move(tasks.front());
      tasks.pop_front();
      task();
    }
  }

  Bar& Of(ScrollBarId bar) { return bars[static_cast<int>(bar)]; }

  Size client;
  std::array<Bar, 3> bars{};
  std::deque<std::function<void()>> tasks;
};

}  // namespace quillon::platform
