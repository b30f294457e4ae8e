/*
 * Maps between a toolbar list's selection and the numbers in the table TableOf assigns to it under
 * the current panel.
 */
#include "panel/selected_value.h"

#include <algorithm>
#include <vector>

namespace quillon::panel {

std::int32_t SelectedValue(const ParameterToolbars& toolbars, const PanelSettings& panel,
                           int controlId) {
  const auto table = toolbars.TableOf(controlId, panel);
  return table ? SelectedValueIn(toolbars, panel.tables[*table], controlId) : 0;
}

std::int32_t SelectedValueIn(const ParameterToolbars& toolbars, const ValueTable& table,
                             int controlId) {
  const int index = toolbars.Control(controlId).selection;
  // A selection beyond the table's values, for example when the list shows more labels than the
  // table has numbers, reads as 0, the same as no selection.
  if (index < 0 || index >= static_cast<int>(table.values.size())) return 0;
  return table.values[static_cast<std::size_t>(index)];
}

int EntryOfValue(const ParameterToolbars& toolbars, const PanelSettings& panel, int controlId,
                 std::int64_t value) {
  const auto table = toolbars.TableOf(controlId, panel);
  if (!table) return -1;
  const std::vector<std::int32_t>& values = panel.tables[*table].values;
  // Only entries that are both shown and valued are searched. With duplicate values, the first
  // index wins.
  const std::size_t shown = std::min(values.size(), toolbars.Control(controlId).items.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (values[i] == value) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace quillon::panel
