/*
 * Lays out the spectrum view for each paint: shows or hides the three scroll bars, shrinks the
 * client rectangle by each vertical bar shown, and derives the plot rectangle from it and the
 * character size.
 */
#include "spectrum/spectrum_layout.h"

namespace quillon::spectrum {

using platform::ScrollBarId;

void ComputeSpectrumLayout(SpectrumContext& context) {
  SpectrumViewState& s = context.state;
  const SpectrumViewSettings& v = s.settings;
  platform::ViewHost& host = context.host;

  if (v.xMult < 2) {
    host.ShowScrollBar(ScrollBarId::Horizontal, false);
    s.scroll.xPos = 0;
    s.scroll.xMax = 10;
  } else {
    host.ShowScrollBar(ScrollBarId::Horizontal, true);
  }
  // The horizontal bar, when shown, takes the bottom of the client area.
  const platform::Size client = host.ClientSize();
  platform::Rect& c = s.clientRect;
  c = {0, 0, client.width, client.height};

  constexpr int kBar = platform::kVerticalScrollBarWidth;
  // A's bar needs its multiplier and its range on; B's needs only its multiplier.
  if (v.aMult != 0 && v.aCode != 0) {
    host.MoveScrollBar(ScrollBarId::VerticalA, {c.left, c.top, c.left + kBar, c.bottom});
    host.ShowScrollBar(ScrollBarId::VerticalA, true);
    c.left += kBar;
  } else {
    host.ShowScrollBar(ScrollBarId::VerticalA, false);
  }
  if (v.bMult != 0) {
    host.MoveScrollBar(ScrollBarId::VerticalB, {c.right - kBar, c.top, c.right, c.bottom});
    host.ShowScrollBar(ScrollBarId::VerticalB, true);
    c.right -= kBar;
  } else {
    host.ShowScrollBar(ScrollBarId::VerticalB, false);
  }

  const bool aOn = v.aCode != 0;
  const bool bOn = v.bCode != 0;
  platform::Rect& p = s.plotRect;
  p.left = c.left + (aOn ? 4 * s.charWidth : 3);
  p.right = c.right - (bOn ? 4 * s.charWidth : 3);
  // Example with charHeight 16: the plot starts 26 pixels below the top with both channels on, 18
  // otherwise, and ends 25 above the bottom.
  p.top = c.top + (aOn && bOn ? 2 * s.charHeight - 6 : s.charHeight + 2);
  p.bottom = c.bottom - 2 * s.charHeight + 7;
}

}  // namespace quillon::spectrum
