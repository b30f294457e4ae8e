#pragma once
// The user's choice of averaging or peak hold for the spectrum analyzer, and
// where it takes effect: the amplitude spectrum ("AMS") of records that keep
// coming, so not in the Single trigger mode, whose one record has nothing to
// average with. The choice lives in the view's state only: every start of
// the program begins without it, and no panel or configuration file holds it.
#include <string>

#include "panel/sampling_parameters.h"
#include "platform/canvas.h"
#include "settings/display_settings.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_averaging.h"
#include "spectrum/spectrum_context.h"

namespace quillon::spectrum {

// Whether the view's type and the trigger mode let averaging take effect.
bool AveragingAvailable(const SpectrumViewSettings& view, panel::TriggerMode mode);

// The averaging the next computation uses: the choice where it is
// available, Off elsewhere.
SpectrumAveraging AveragingInEffect(const SpectrumContext& c);

// A new choice: the average starts over with the record shown.
void ChooseSpectrumAveraging(SpectrumContext& c, SpectrumAveraging choice);
// The same choice, started over with the next record.
void RestartSpectrumAveraging(SpectrumContext& c);

// What the plot's corner says while averaging is in effect, e.g.
// "Average 12/16", "Exponential 40", "Peak hold 7"; empty otherwise.
std::string AveragingReadout(SpectrumAveraging inEffect, int records);

// Draws the readout inside the plot's top right corner in the text colour.
void DrawAveragingReadout(platform::Canvas& canvas, const SpectrumContext& c);

}  // namespace quillon::spectrum
