#pragma once
// The spectrum view's geometry: which scroll bars show and where, what is
// left of the client area (clientRect) and the plot rectangle inside it
// (plotRect), with inclusive corners. Needs charWidth and charHeight
// measured for this paint.
#include "spectrum/spectrum_context.h"

namespace quillon::spectrum {

// The horizontal bar shows from x2 on (at x1 the X scroll goes back to 0 of
// 10); channel A's bar takes 16 pixels at the left while A's range and
// multiplier are on, B's at the right while B's multiplier is on. The plot
// keeps four characters a side for a channel's labels (3 pixels without).
void ComputeSpectrumLayout(SpectrumContext& context);

}  // namespace quillon::spectrum
