#pragma once
// The oscilloscope view's geometry: which scroll bars show and where, what is
// left of the client area (clientRect) and the plot rectangle inside it
// (plotRect), both in pixels with inclusive corners. Needs charWidth and
// charHeight measured for this paint and the scales copied from the toolbars.
#include "scope/scope_context.h"

namespace quillon::scope {

// Recomputes clientRect and plotRect from the host's client size and shows,
// hides and moves the three scroll bars. The horizontal bar goes away at x1,
// and with it any horizontal scroll (hPos 0, hMax 10).
void ComputeLayout(ScopeContext& context);

}  // namespace quillon::scope
