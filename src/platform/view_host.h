#pragma once
// ViewHost: what a view needs of the window it lives in. Called on the user
// interface thread only.
#include <functional>

#include "platform/canvas.h"

namespace quillon::platform {

// A view has up to three scroll bars: the horizontal one, which is the
// window's own and runs along its bottom edge (while it is shown the client
// area ends above it), and two vertical ones that the view places itself
// (channel A on the left, channel B on the right).
enum class ScrollBarId { Horizontal, VerticalA, VerticalB };

// The width the views give each vertical bar, in pixels.
inline constexpr int kVerticalScrollBarWidth = 16;

class ViewHost {
 public:
  virtual ~ViewHost() = default;

  virtual Size ClientSize() const = 0;
  // Asks for a paint soon; several requests give one paint.
  virtual void Invalidate() = 0;

  virtual void ShowScrollBar(ScrollBarId bar, bool shown) = 0;
  // Places a vertical bar; the horizontal one stays where the window keeps it.
  virtual void MoveScrollBar(ScrollBarId bar, const Rect& where) = 0;
  virtual void SetScrollRange(ScrollBarId bar, int min, int max) = 0;
  virtual void SetScrollPos(ScrollBarId bar, int pos) = 0;
  virtual int ScrollPos(ScrollBarId bar) const = 0;

  // Queues a command (a menu command id) for the main frame.
  virtual void PostCommand(int commandId) = 0;
  // Runs task on the user interface thread once the paint or handler that
  // asks has returned: how a paint reports what it found, since a message
  // box must not open in the middle of a paint.
  virtual void PostTask(std::function<void()> task) = 0;
};

// Sets a bar's range, then its position within it.
inline void SetScrollBar(ViewHost& host, ScrollBarId bar, int min, int max, int pos) {
  host.SetScrollRange(bar, min, max);
  host.SetScrollPos(bar, pos);
}

}  // namespace quillon::platform
