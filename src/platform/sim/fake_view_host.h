#pragma once
// A ViewHost for tests: a client area of a set size whose scroll bars,
// repaint requests and posted commands are only recorded.
#include <vector>

#include "platform/picture_view_host.h"

namespace quillon::platform::sim {

class FakeViewHost : public PictureViewHost {
 public:
  using Bar = PictureViewHost::Bar;
  explicit FakeViewHost(Size client) : PictureViewHost(client) {}

  void Invalidate() override { ++invalidations; }
  void PostCommand(int commandId) override { commands.push_back(commandId); }

  int invalidations = 0;
  std::vector<int> commands;
};

}  // namespace quillon::platform::sim
