#include "panel/panel_settings.h"

namespace quillon::panel {

PanelSettings MakeDefaultPanel() {
  PanelSettings panel;
  panel.tables = BuildValueTables();
  return panel;
}

void ResetPanelDefaults(PanelSettings& panel, generator::GeneratorSettings& generator) {
  // A panel whose tables were never built gets them now; otherwise only the
  // choices go back, so whoever refers to the tables keeps valid references.
  if (panel.tables.All().front().labels.empty()) panel.tables = BuildValueTables();
  for (ValueTable& table : panel.tables.All()) table.current = table.builtInDefault;

  const PanelSettings defaults;
  panel.scopeShown = defaults.scopeShown;
  panel.spectrumShown = defaults.spectrumShown;
  panel.reservedShown = defaults.reservedShown;
  panel.generatorOpen = defaults.generatorOpen;
  panel.spectrumLogX = defaults.spectrumLogX;
  panel.spectrumDbY = defaults.spectrumDbY;
  panel.spectrumNormalized = defaults.spectrumNormalized;

  generator = generator::GeneratorSettings{};
}

}  // namespace quillon::panel
