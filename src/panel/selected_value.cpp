#include "panel/selected_value.h"

namespace quillon::panel {

std::int32_t SelectedValue(const ParameterToolbars& toolbars, const PanelSettings& panel,
                           int controlId) {
  const auto table = toolbars.TableOf(controlId, panel);
  return table ? SelectedValueIn(toolbars, panel.tables[*table], controlId) : 0;
}

std::int32_t SelectedValueIn(const ParameterToolbars& toolbars, const ValueTable& table,
                             int controlId) {
  const int index = toolbars.Control(controlId).selection;
  if (index < 0 || index >= static_cast<int>(table.values.size())) return 0;
  return table.values[static_cast<std::size_t>(index)];
}

}  // namespace quillon::panel
