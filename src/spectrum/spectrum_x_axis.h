#pragma once
// What the spectrum view writes below its plot. On a linear axis: labels at
// the start, middle and end (scrolled and zoomed with the axis), the unit
// ("Hz" with its prefix for spectra, "s" for correlations) and the title. On
// the logarithmic axis of "AMS": a solid grid line at every 1…9 of each
// decade, labels at 1, 2 and 5, and the unit, but no title.
#include <string>

#include "document/lumetra_doc.h"
#include "platform/canvas.h"
#include "settings/display_settings.h"
#include "spectrum/spectrum_mapping.h"
#include "spectrum/spectrum_view_state.h"

namespace quillon::spectrum {

// "RMS AMPLITUDE SPECTRUM         " ("AMS" in volts), "AMPLITUDE SPECTRUM   "
// (normalised), "PHASE SPECTRUM", "AUTO CORRELATION" or "CROSS CORRELATION",
// followed by ":" and the notes while the document shows them.
std::string SpectrumTitle(const SpectrumViewSettings& settings, const document::CLumetraDoc* doc);

// A frequency in hundredths of a hertz as the logarithmic axis labels it:
// 5 → "0.05", 50 → "0.5", 100 → "1", 2000 → "20", 100000 → "1k",
// 5000000 → "50k", 200000000 → "2M".
std::string LogAxisLabel(long long hundredths);

// Draws in the text colour (and the grid colour for the logarithmic grid).
void DrawSpectrumXAxis(platform::Canvas& canvas, const SpectrumViewState& state,
                       const SpectrumMapping& mapping, const settings::DisplaySettings& display,
                       const document::CLumetraDoc* doc);

}  // namespace quillon::spectrum
