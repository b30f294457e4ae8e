/*
 * Maps a tap to view state by the region of plotRect it hits: above the plot it toggles statsMode
 * or picks the cursor channel, inside it places cursor 1 or 2, elsewhere it clears both, and every
 * tap ends with a dirty layout and a paint request.
 */
#include "scope/scope_taps.h"

#include "scope/scope_mapping.h"

namespace quillon::scope {

namespace {

void Place(Cursor& cursor, int x, int y, int channel, float t, float v) {
  cursor.x = x;
  cursor.y = y;
  cursor.channel = channel;
  cursor.t = t;
  cursor.v = v;
}

// Channel 0 alone marks a cursor unset, so t and v keep their old values.
void Clear(Cursor& cursor) {
  cursor.x = 0;
  cursor.y = 0;
  cursor.channel = 0;
}

}  // namespace

void OnLButtonDown(ScopeContext& context, int x, int y, bool capsLockOn) {
  ScopeViewState& s = context.state;
  const platform::Rect& p = s.plotRect;
  const bool lissajous = s.scopeType == kLissajous;
  const bool aOn = s.aCode != 0;
  const bool bOnOwnAxis = s.bCode != 0 && !lissajous;

  const bool abovePlot = y < p.top;
  const bool leftCorner = abovePlot && x < p.left;
  const bool rightCorner = abovePlot && x > p.right;
  // The bounds are strict, so a tap above the plot exactly at its left or right edge neither
  // toggles nor picks a channel; it falls through and clears the cursors.
  if (abovePlot && p.left < x && x < p.right) s.statsMode = 1 - s.statsMode;
  if (leftCorner && aOn) s.cursorChannel = 0;
  if (rightCorner && bOnOwnAxis) s.cursorChannel = 1;

  const bool inside = p.left <= x && x <= p.right && p.top <= y && y <= p.bottom;
  if (inside) {
    const ScopeMapping mapping(s);
    Cursor& target = capsLockOn ? s.cursor2 : s.cursor1;
    if (s.cursorChannel == 1) {
      if (bOnOwnAxis) Place(target, x, y, 2, mapping.XToTime(x), mapping.YToVolts(2, y));
    } else if (aOn) {
      // In the Lissajous type XToTime gives channel A's volts and the
      // vertical axis is channel B's.
      Place(target, x, y, 1, mapping.XToTime(x), mapping.YToVolts(lissajous ? 2 : 1, y));
    }
  } else if (!leftCorner && !rightCorner) {
    Clear(s.cursor1);
    Clear(s.cursor2);
  }

  s.layoutDirty = true;
  context.host.Invalidate();
}

}  // namespace quillon::scope
