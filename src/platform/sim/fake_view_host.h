#pragma once
// A ViewHost for tests: a client area of a set size whose scroll bars and
// posted commands are only recorded.
#include <array>
#include <vector>

#include "platform/view_host.h"

namespace quillon::platform::sim {

class FakeViewHost : public ViewHost {
 public:
  struct Bar {
    bool shown = false;
    Rect where;
    int min = 0;
    int max = 0;
    int pos = 0;
  };

  explicit FakeViewHost(Size client) : client(client) {}

  Size ClientSize() const override { return client; }
  void Invalidate() override { ++invalidations; }
  void ShowScrollBar(ScrollBarId bar, bool shown) override { Of(bar).shown = shown; }
  void MoveScrollBar(ScrollBarId bar, const Rect& where) override { Of(bar).where = where; }
  void SetScrollRange(ScrollBarId bar, int min, int max) override {
    Of(bar).min = min;
    Of(bar).max = max;
  }
  void SetScrollPos(ScrollBarId bar, int pos) override { Of(bar).pos = pos; }
  int ScrollPos(ScrollBarId bar) const override { return bars[static_cast<int>(bar)].pos; }
  void PostCommand(int commandId) override { commands.push_back(commandId); }

  Bar& Of(ScrollBarId bar) { return bars[static_cast<int>(bar)]; }

  Size client;
  int invalidations = 0;
  std::array<Bar, 3> bars{};
  std::vector<int> commands;
};

}  // namespace quillon::platform::sim
