/*
 * Lays out the oscilloscope view whenever a paint finds layoutDirty set. It first shows or hides
 * the horizontal scroll bar, reads the client size, places the vertical bars at the left and right
 * edges and narrows clientRect by each bar shown. plotRect is then placed inside clientRect with
 * margins sized in characters for the axis labels, the readout and the title.
 */
#include "scope/scope_layout.h"

namespace quillon::scope {

using platform::ScrollBarId;

void ComputeLayout(ScopeContext& context) {
  ScopeViewState& s = context.state;
  platform::ViewHost& host = context.host;
  // At x1 there is nothing to scroll horizontally, so the bar hides and the state returns to the
  // 0..10 range that RescaleHorizontal treats as x1.
  if (s.xMult < 2) {
    host.ShowScrollBar(ScrollBarId::Horizontal, false);
    s.hPos = 0;
    s.hMin = 0;
    s.hMax = 10;
  } else {
    host.ShowScrollBar(ScrollBarId::Horizontal, true);
  }
  // The horizontal bar, when shown, takes the bottom of the client area.
  const platform::Size client = host.ClientSize();
  s.clientRect = {0, 0, client.width, client.height};

  platform::Rect& c = s.clientRect;
  // Channel A's bar needs both a multiplier of at least 1 and a range that is not 0.
  if (s.aMult >= 1 && s.aCode != 0) {
    host.MoveScrollBar(ScrollBarId::VerticalA,
                       {c.left, c.top, c.left + platform::kVerticalScrollBarWidth, c.bottom});
    host.ShowScrollBar(ScrollBarId::VerticalA, true);
    c.left += platform::kVerticalScrollBarWidth;
  } else {
    host.ShowScrollBar(ScrollBarId::VerticalA, false);
  }
  // Channel B's bar follows its multiplier alone: it shows even while the
  // B range is Off.
  if (s.bMult >= 1) {
    host.MoveScrollBar(ScrollBarId::VerticalB,
                       {c.right - platform::kVerticalScrollBarWidth, c.top, c.right, c.bottom});
    host.ShowScrollBar(ScrollBarId::VerticalB, true);
    c.right -= platform::kVerticalScrollBarWidth;
  } else {
    host.ShowScrollBar(ScrollBarId::VerticalB, false);
  }

  platform::Rect& p = s.plotRect;
  // Four character widths leave room for channel A's labels; without an A range only a 3-pixel
  // border remains.
  p.left = c.left + (s.aCode != 0 ? 4 * s.charWidth : 3);
  // B's labels need the right margin only in a non-Lissajous type, since Lissajous puts B on the
  // vertical axis at the left.
  p.right = c.right - (s.bCode != 0 && s.scopeType != kLissajous ? 4 * s.charWidth : 3);
  // Both ranges set give the taller top margin: with charHeight 16 that is 26 pixels instead of
  // 18.
  p.top = c.top + (s.aCode != 0 && s.bCode != 0 ? 2 * s.charHeight - 6 : s.charHeight + 2);
  // The bottom margin holds the title: charHeight 16 leaves 25 pixels, and DrawTitle places its
  // baseline 18 pixels below the plot's bottom.
  p.bottom = c.bottom - 2 * s.charHeight + 7;
}

}  // namespace quillon::scope
