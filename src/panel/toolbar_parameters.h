#pragma once
// The one place where the trigger and sampling toolbars' selections and
// texts become typed parameters. Whoever needs the sampling format, the
// record length or the trigger settings asks here, so that a list's labels
// can change without a consumer reading them wrong.
#include <cstdint>

#include "panel/panel_settings.h"
#include "panel/parameter_toolbars.h"
#include "panel/sampling_parameters.h"

namespace quillon::panel {

// The number in the record length box: 0 when it holds none (the capture
// engine refuses that), saturated at the largest 32-bit count.
std::uint32_t TypedRecordLength(const ParameterToolbars& toolbars);

// Channels, rate and resolution as the sampling lists select them (0 for a
// list without a selection), the record length as typed.
SamplingParameters SamplingFromToolbars(const ParameterToolbars& toolbars,
                                        const PanelSettings& panel);

// The trigger controls as they stand: the three lists, and the level and
// delay boxes' percentages (the delay within −100 … 100, as its up-down
// keeps it; the level as typed, its counts clamped later).
struct TriggerControls {
  TriggerMode mode = TriggerMode::Repeat;
  TriggerSource source = TriggerSource::A;
  TriggerEdge edge = TriggerEdge::Up;
  float levelPercent = 0;
  float delayPercent = 0;
};

TriggerControls TriggerFromToolbars(const ParameterToolbars& toolbars);

}  // namespace quillon::panel
