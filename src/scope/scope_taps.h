#pragma once
// Taps on the oscilloscope view. Inside the plot a tap places cursor 1, or
// cursor 2 while Caps Lock is on, on the channel chosen for cursors. Above
// the plot a tap switches the statistics line between mean/RMS and
// maximum/minimum; a tap in the corner left of it (right of it) chooses
// channel A (B) for the cursors. Every tap outside the plot except in those
// two corners clears both cursors.
//
// The frame's part of a tap, showing the first oscilloscope toolbar and
// hiding the other oscilloscope and spectrum toolbars, is the caller's job:
// it happens before this is called, whatever the tap hits.
#include "scope/scope_context.h"

namespace quillon::scope {

// x, y: the tap in view client pixels. Marks the layout dirty and asks the
// host for a paint.
void OnLButtonDown(ScopeContext& context, int x, int y, bool capsLockOn);

}  // namespace quillon::scope
