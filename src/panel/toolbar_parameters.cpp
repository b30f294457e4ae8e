/*
 * Reads the trigger and sampling toolbars' current state into typed values. Lists give their
 * selection or its table value, and edit boxes the number at the start of their text.
 */
#include "panel/toolbar_parameters.h"

#include <algorithm>
#include <limits>

#include "panel/control_ids.h"
#include "panel/selected_value.h"
#include "units/leading_integer.h"

namespace quillon::panel {

std::uint32_t TypedRecordLength(const ParameterToolbars& toolbars) {
  const long typed = units::LeadingInteger(toolbars.Control(ids::kRecordLength).text);
  // A negative typed number gives 0.
  return static_cast<std::uint32_t>(
      std::clamp<long>(typed, 0, std::numeric_limits<std::uint32_t>::max()));
}

SamplingParameters SamplingFromToolbars(const ParameterToolbars& toolbars,
                                        const PanelSettings& panel) {
  SamplingParameters s;
  // Only the second entry means both channels. No selection (−1) falls back to A alone.
  s.channels = toolbars.Control(ids::kSamplingChannels).selection == 1 ? ChannelsChoice::AB
                                                                       : ChannelsChoice::A;
  // A negative table value becomes 0 Hz rather than wrapping around in the unsigned count.
  s.samplesPerSecond = static_cast<std::uint32_t>(
      std::max(0, SelectedValue(toolbars, panel, ids::kSamplingFrequency)));
  s.resolution = SelectedValue(toolbars, panel, ids::kSamplingResolution);
  s.recordLength = TypedRecordLength(toolbars);
  return s;
}

TriggerControls TriggerFromToolbars(const ParameterToolbars& toolbars) {
  TriggerControls t;
  // The list's index is taken directly as the enum value, so each list's entries must stand in the
  // enum's order.
  t.mode = static_cast<TriggerMode>(toolbars.Control(ids::kTriggerMode).selection);
  t.source = static_cast<TriggerSource>(toolbars.Control(ids::kTriggerSource).selection);
  t.edge = static_cast<TriggerEdge>(toolbars.Control(ids::kTriggerEdge).selection);
  t.levelPercent =
      static_cast<float>(units::LeadingInteger(toolbars.Control(ids::kTriggerLevel).text));
  // "250%" reads as 100 for the delay, while the level keeps 250.
  t.delayPercent = static_cast<float>(std::clamp<long>(
      units::LeadingInteger(toolbars.Control(ids::kTriggerDelay).text), -100, 100));
  return t;
}

}  // namespace quillon::panel
