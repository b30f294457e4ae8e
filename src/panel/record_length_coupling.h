#pragma once
// The record length N, the sampling frequency fs and the oscilloscope's X
// range describe one record: N = fs × X range. Whichever of them the user
// changes, the record length box or the X range list follows:
//
//   X  the X range or the frequency changed: N = integer part of
//      (mantissa × fs) × 10^(3 × (e − 4)), at least 1, goes into the record
//      length box ("10ms" at 44100 Hz → 441). While the spectrum shows
//      amplitudes or phases, its X range becomes the smallest frequency
//      range that still holds fs / 2 ("50kH" at 44100 Hz).
//   L  a length was chosen from the list;
//   T  a length was typed: the X range list selects the first range not
//      below T = N / fs in single precision (441 points at 22050 Hz → "20ms",
//      4410 at 44100 Hz → "200ms", since 4410/44100 in float exceeds 0.1).
//
// fs is read from the frequency list's label and N from the record length
// box's text. A list with nothing to select keeps its selection.
#include <cstdint>

#include "panel/panel_settings.h"
#include "panel/parameter_toolbars.h"

namespace quillon::panel {

enum class CouplingMode { XRange, ListedLength, TypedLength };

// Applies the coupling and returns N in points, for the trigger delay the
// caller derives from it.
std::uint32_t CoupleRecordLength(CouplingMode mode, ParameterToolbars& toolbars,
                                 const PanelSettings& panel);

}  // namespace quillon::panel
