#pragma once
// The numbers above the spectrum view's plot and the cursors on it.
//
// Peak readouts, while no cursor is set, for a channel whose trace has more
// than one point: "FA=1000.0Hz" / "FB=…" for "AMS", "dT=0.021ms, R=0.998"
// for "CCR" (channel A), nothing for "PHS" and "ACR".
//
// Cursors: each set cursor is drawn as a vertical line at its X value and a
// horizontal line at its value (those inside the plot), in its channel's
// colour inverted, with its number where they cross. The readout gives the
// only cursor's coordinates, or cursor 2 minus cursor 1 for both; in dB mode
// a value shows as its scale level L = 20·log10(√2·value).
#include "platform/canvas.h"
#include "settings/display_settings.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_mapping.h"
#include "spectrum/spectrum_view_state.h"

namespace quillon::spectrum {

void DrawPeakReadouts(platform::Canvas& canvas, const SpectrumViewState& state,
                      const SpectrumAnalysis& analysis, const settings::DisplaySettings& display);

// Works out each set cursor's pixels from its values, then draws.
void DrawSpectrumCursors(platform::Canvas& canvas, SpectrumViewState& state,
                         const SpectrumMapping& mapping, const settings::DisplaySettings& display);

}  // namespace quillon::spectrum
