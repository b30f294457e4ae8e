#pragma once
// The trigger markers of the Waveform display: an arrow at the left edge of
// the plot at the trigger level, on the source channel's scale, pointing up
// for a rising and down for a falling edge; and, for a pre-trigger (negative
// delay), a small T-shaped mark on the top edge above the trigger position.
#include <cstdint>

#include "instrument/instrument.h"
#include "platform/canvas.h"
#include "scope/scope_mapping.h"
#include "scope/scope_view_state.h"

namespace quillon::scope {

// An arrow whose tip is size pixels above (x, y) (below for a negative
// size), with a crossbar of size / 2 at its foot, in a solid pen of colour.
void DrawTriggerArrow(platform::Canvas& canvas, int x, int y, int size, std::uint32_t colour);

// Draws nothing unless the trigger mode is not None, the type is Waveform and
// a nonzero trigger level has been typed (levelMarkerShown). The level comes
// from the trigger's counts at the sampling resolution and the input
// calibration; the position marker column is stored in state.triggerX.
void DrawTriggerMarkers(platform::Canvas& canvas, ScopeViewState& state,
                        const ScopeMapping& mapping, const instrument::Instrument& instrument);

}  // namespace quillon::scope
