#pragma once
// The oscilloscope's traces as point lists in pixels: the record's samples
// (counts about each channel's zero level) placed with the view's mappings
// inside plotRect. pointsA holds channel A, or A+B / A−B in the Sum and
// Difference types, drawn with channel A's scale; pointsB holds channel B.
// In the Lissajous type a point's y holds its column on the horizontal
// (channel A) axis, and pointsB[i].y the row of the same sample.
//
// When more than two samples fall on a pixel column and drawMode is
// OnePointPerColumn, each list holds one interpolated point per column (W
// points, whatever the record's length); otherwise it holds a point at the
// left edge, every sample on screen, and one at the right edge.
#include "document/lumetra_doc.h"
#include "platform/ui.h"
#include "platform/view_host.h"
#include "scope/scope_context.h"
#include "scope/scope_view_state.h"
#include "settings/display_settings.h"

namespace quillon::scope {

// Sets pointsA/pointsB, countA/countB, decimate and, when the arrays must
// change size, capacity (grown to what the paint needs, shrunk back to
// kDefaultCapacity once 8192 points suffice). doc nullptr, an empty record or
// both ranges Off give no points. When the arrays cannot grow, "Out of
// memory." is posted to host (to be shown after the paint), display.drawMode
// becomes OnePointPerColumn and the points are computed again in 8192-point
// arrays; when they cannot shrink, the message and the File Close command
// are posted.
void ComputeTracePoints(ScopeViewState& state, const document::CLumetraDoc* doc,
                        settings::DisplaySettings& display, platform::Ui& ui,
                        platform::ViewHost& host);

inline void ComputeTracePoints(ScopeContext& context) {
  ComputeTracePoints(context.state, context.document, context.instrument.display, context.ui,
                     context.host);
}

}  // namespace quillon::scope
