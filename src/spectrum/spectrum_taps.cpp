/*
 * Turns taps on the spectrum view into cursor placements, cursor-channel choices or axis-dialog
 * commands, judging each tap against plotRect from the last layout.
 */
#include "spectrum/spectrum_taps.h"

#include "panel/control_ids.h"
#include "spectrum/spectrum_view.h"

namespace quillon::spectrum {

void OnSpectrumTap(SpectrumContext& c, int x, int y, bool capsLockOn) {
  SpectrumViewState& s = c.state;
  const platform::Rect& p = s.plotRect;
  const bool aOn = s.settings.aCode != 0;
  const bool bOn = s.settings.bCode != 0;
  // The corners need a tap above the plot and strictly beside it, so a tap above the plot between
  // its edges falls through to the branch that clears both cursors.
  const bool abovePlot = y < p.top;
  const bool leftCorner = abovePlot && x < p.left;
  const bool rightCorner = abovePlot && x > p.right;
  const bool inside = p.left <= x && x <= p.right && p.top <= y && y <= p.bottom;

  if (leftCorner) {
    if (aOn) s.cursorChannel = Channel::A;
  } else if (rightCorner) {
    if (bOn) s.cursorChannel = Channel::B;
  } else if (inside) {
    const Channel channel = s.cursorChannel;
    if (channel == Channel::A ? aOn : bOn) {
      const SpectrumMapping map = MappingOf(c);
      // Caps Lock picks cursor 2; px and py start as the tap pixels.
      SpectrumCursor& target = capsLockOn ? s.cursor2 : s.cursor1;
      target = {true, channel, map.XValueAt(x), map.ValueAtRow(channel, y), x, y};
    }
  } else {
    s.cursor1 = {};
    s.cursor2 = {};
  }
  s.layoutDirty = true;
  c.host.Invalidate();
}

void OnSpectrumDoubleTap(SpectrumContext& c, int x, int y, bool spectrumShown) {
  if (c.state.settings.type != kAms || !spectrumShown) return;
  const platform::Rect& p = c.state.plotRect;
  // A tap beside the plot exactly on its bottom row asks for neither dialog, because both tests
  // are strict.
  if ((x < p.left || x > p.right) && y < p.bottom) {
    c.host.PostCommand(panel::ids::kSpectrumYScale);
  } else if (y > p.bottom) {
    c.host.PostCommand(panel::ids::kSpectrumXScale);
  }
}

}  // namespace quillon::spectrum
