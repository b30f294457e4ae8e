// Bringing the toolbars in line with the panel: at creation and whenever the
// panel's tables were replaced (a panel file read, the defaults restored).
#include <algorithm>
#include <string>

#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"

namespace quillon::panel {

namespace {

int IndexOfValue(const ValueTable& table, std::int32_t value) {
  const auto it = std::find(table.values.begin(), table.values.end(), value);
  return it == table.values.end() ? -1 : static_cast<int>(it - table.values.begin());
}

// Percentages live in edit boxes as "<number>%", bounded like their up-downs.
int Percent(const ValueTable& table) { return std::clamp(table.current, -100, 100); }

}  // namespace

void ParameterToolbars::RefillLists(const PanelSettings& panel,
                                    const settings::DisplaySettings& display) {
  for (ToolbarModel& bar : bars_) {
    for (ControlModel& c : bar.controls) {
      if (c.kind != ControlKind::List) continue;
      const ValueTable& table = panel.tables[*TableOf(c.id, panel)];
      c.items = table.labels;
      c.selection = table.current >= 0 && table.current < table.Count() ? table.current : -1;
      Notify(c);
    }
  }

  const ValueTable& length = panel.tables[TableId::RecordLength];
  ControlModel& lengthBox = Control(ids::kRecordLength);
  lengthBox.items = length.labels;
  lengthBox.selection = IndexOfValue(length, length.current);
  lengthBox.text = std::to_string(length.current);
  lengthBox.enabled = display.recordLengthViaPoint;
  Notify(lengthBox);

  const int level = Percent(panel.tables[TableId::TriggerLevel]);
  const int delay = Percent(panel.tables[TableId::TriggerDelay]);
  SetText(ids::kTriggerLevel, std::to_string(level) + "%");
  SetText(ids::kTriggerDelay, std::to_string(delay) + "%");  // the up-downs follow
}

void ParameterToolbars::Create(const PanelSettings& panel, const settings::DisplaySettings& display,
                               TriggerParameters& trigger, SamplingParameters& sampling) {
  RefillLists(panel, display);
  const ValueTables& t = panel.tables;

  // With one channel there is nothing but A to trigger on.
  const int channels = t[TableId::SamplingChannels].CurrentValue();
  if (channels == 0) {
    Select(ids::kTriggerSource, 0);
    Enable(ids::kTriggerSource, false);
  }

  trigger.mode = static_cast<TriggerMode>(t[TableId::TriggerMode].CurrentValue());
  trigger.source = channels == 0
                       ? TriggerSource::A
                       : static_cast<TriggerSource>(t[TableId::TriggerSource].CurrentValue());
  trigger.edge = static_cast<TriggerEdge>(t[TableId::TriggerEdge].CurrentValue());

  // A table left pointing nowhere must not zero the sampling format.
  if (const auto rate = t[TableId::SamplingFrequency].CurrentValue(); rate > 0) {
    sampling.samplesPerSecond = static_cast<std::uint32_t>(rate);
  }
  if (const auto bits = t[TableId::SamplingResolution].CurrentValue(); bits > 0) {
    sampling.resolution = bits;
  }
  sampling.channels = static_cast<ChannelsChoice>(channels);
  sampling.recordLength = static_cast<std::uint32_t>(std::max(1, t[TableId::RecordLength].current));
}

}  // namespace quillon::panel
