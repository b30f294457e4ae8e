#pragma once
// The panel: the current field of every value table together with which
// instruments are shown and the spectrum view's axis options. The generator's
// further settings (sweep, display in oscilloscope, library file) belong to
// the panel too but live in GeneratorSettings, their single home.
#include <cstdint>

#include "generator/generator_settings.h"
#include "panel/value_table.h"

namespace quillon::panel {

struct PanelSettings {
  ValueTables tables;
  std::int32_t scopeShown = 1;
  std::int32_t spectrumShown = 1;
  std::int32_t reservedShown = 0;  // a third instrument flag, always 0
  std::int32_t generatorOpen = 0;
  std::int32_t spectrumLogX = 0;
  std::int32_t spectrumDbY = 0;
  std::int32_t spectrumNormalized = 1;
};

// Tables with their built-in defaults selected and every flag at its default.
PanelSettings MakeDefaultPanel();

// Every current field, every flag and the generator's settings back to the
// built-in defaults (start-up, and File New after start-up).
void ResetPanelDefaults(PanelSettings& panel, generator::GeneratorSettings& generator);

}  // namespace quillon::panel
