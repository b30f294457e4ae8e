#pragma once
// The spectrum view's own commands: the X and Y scale commands with their
// dialogs, and scrolling. The frame routes the scale commands here only
// while acquisition is stopped, the type is "AMS" and the pane is shown.
#include "platform/scroll_code.h"
#include "platform/view_host.h"
#include "settings/spectrum_axis_dialogs.h"
#include "spectrum/spectrum_context.h"

namespace quillon::spectrum {

// "Spectrum Analyzer X Scale": the dialog on the logarithmic flag; a changed
// choice clears both cursors and repaints with a recomputation.
void OnSpectrumXScale(SpectrumContext& context, settings::SpectrumAxisDialogs& dialogs);

// "Spectrum Analyzer Y Scale": the dialog on the dB and normalised flags. A
// changed normalised flag refills both Y range lists (volts or "1") with
// ranges that fit the record; any change clears both cursors and repaints
// with a recomputation.
void OnSpectrumYScale(SpectrumContext& context, settings::SpectrumAxisDialogs& dialogs);

// The horizontal bar moves the X axis, a vertical bar its channel; neither
// recomputes. thumb: the full position for ThumbTrack.
void OnSpectrumScroll(SpectrumContext& context, platform::ScrollBarId bar,
                      platform::ScrollCode code, int thumb);

}  // namespace quillon::spectrum
