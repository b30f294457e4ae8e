#pragma once
// What the spectrum view writes beside its plot, per channel whose range is
// on, in the channel's colour: the channel's label above the plot and the
// values at the top, middle and bottom (scrolled and zoomed with the
// channel), or in dB mode a scale of marks every 10/M' dB with a solid line
// (or a 5-pixel tick where the other channel's scale shares the plot).
#include "platform/canvas.h"
#include "settings/display_settings.h"
#include "spectrum/spectrum_mapping.h"
#include "spectrum/spectrum_view_state.h"

namespace quillon::spectrum {

void DrawSpectrumYAxes(platform::Canvas& canvas, const SpectrumViewState& state,
                       const SpectrumMapping& mapping, const settings::DisplaySettings& display);

}  // namespace quillon::spectrum
