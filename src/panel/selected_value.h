#pragma once
// The number behind a toolbar list's selection, looked up in the table the
// list shows under the panel (range code, multiplier, hertz, bits, points…).
#include <cstdint>

#include "panel/panel_settings.h"
#include "panel/parameter_toolbars.h"

namespace quillon::panel {

// 0 when the list has no selection or the control shows no table.
std::int32_t SelectedValue(const ParameterToolbars& toolbars, const PanelSettings& panel,
                           int controlId);

// The number behind the list's selection in the table given, for the lists
// whose table follows a setting their owner keeps (the spectrum lists follow
// the spectrum view's type and normalised flag). 0 without a selection in it.
std::int32_t SelectedValueIn(const ParameterToolbars& toolbars, const ValueTable& table,
                             int controlId);

// The entry of a list whose number is value (the entry "16B" for 16 bits,
// "44100H" for 44100 Hz), or −1 when the list shows none.
int EntryOfValue(const ParameterToolbars& toolbars, const PanelSettings& panel, int controlId,
                 std::int64_t value);

}  // namespace quillon::panel
