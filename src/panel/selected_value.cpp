#include "panel/selected_value.h"

namespace quillon::panel {

std::int32_t SelectedValue(const ParameterToolbars& toolbars, const PanelSettings& panel,
                           int controlId) {
  const auto table = toolbars.TableOf(controlId, panel);
  if (!table) return 0;
  const ValueTable& t = panel.tables[*table];
  const int index = toolbars.Control(controlId).selection;
  if (index < 0 || index >= static_cast<int>(t.values.size())) return 0;
  return t.values[static_cast<std::size_t>(index)];
}

}  // namespace quillon::panel
