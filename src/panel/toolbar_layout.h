#pragma once
// The fixed arrangement of the six parameter toolbars: which controls each
// holds, in order, with their kinds, sizes and bindings. Contents (items,
// selections, texts) are left empty for ParameterToolbars to fill.
#include <array>

#include "panel/parameter_toolbars.h"

namespace quillon::panel {

// Indexed by ToolbarId; the trigger and oscilloscope 1 toolbars start visible.
std::array<ToolbarModel, kToolbarCount> LayoutToolbars();

}  // namespace quillon::panel
