// libFuzzer target: panel setting files. Any bytes decode without fault, and
// whatever indexes a file holds, everything downstream of a read copes: the
// toolbars refilled from the panel, the description for "panel show", taking
// the panel back from the toolbars and writing it again. A decoded panel
// written and read once more is a fixed point.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "generator/generator_settings.h"
#include "panel/panel_file.h"
#include "panel/parameter_toolbars.h"
#include "panel/sampling_parameters.h"
#include "panel/value_table.h"
#include "settings/display_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  const std::span<const std::uint8_t> bytes(data, size);
  panel::PanelSettings settings = panel::MakeDefaultPanel();
  generator::GeneratorSettings generator;
  if (!panel::DecodePanelSettings(bytes, settings, generator).ok()) return 0;

  // Whatever a file says, an accepted panel asks for no more than its
  // controls offer: no record longer than the longest at the file's rate.
  const double rate = settings.tables[panel::TableId::SamplingFrequency].CurrentValue();
  const double points = settings.tables[panel::TableId::RecordLength].current;
  if (points < 0 || points > panel::kMaxRecordSeconds * rate) std::abort();
  for (const panel::ValueTable& table : settings.tables.All()) {
    if (!table.currentIsNumber && (table.current < 0 || table.current >= table.Count()))
      std::abort();
  }

  for (const panel::ValueTable& table : settings.tables.All()) {
    (void)table.CurrentValue();
    (void)table.CurrentLabel();
  }
  settings::DisplaySettings display;
  display.recordLengthViaPoint = (size & 1) != 0;
  panel::ParameterToolbars bars;
  panel::TriggerParameters trigger;
  panel::SamplingParameters sampling;
  bars.Create(settings, display, trigger, sampling);
  bars.RefillLists(settings, display);
  for (const auto& [key, value] : panel::DescribePanel(settings, generator)) {
    if (key.empty()) std::abort();
  }

  const std::vector<std::uint8_t> once = panel::EncodePanelSettings(settings, generator);
  panel::PanelSettings reread = panel::MakeDefaultPanel();
  generator::GeneratorSettings regenerator;
  if (!panel::DecodePanelSettings(once, reread, regenerator).ok()) std::abort();
  if (panel::EncodePanelSettings(reread, regenerator) != once) std::abort();

  panel::FrameView view;
  view.spectrumType = settings.tables[panel::TableId::SpectrumTypeTable].current;
  view.spectrumShown = settings.spectrumShown != 0;
  panel::TakePanelFromFrame(bars, view, settings);
  if (panel::EncodePanelSettings(settings, generator).size() < panel::kPanelFixedSize) std::abort();
  return 0;
}
