#include "panel/percent_text_rule.h"

#include <algorithm>
#include <string>

#include "panel/control_ids.h"
#include "panel/number_format.h"

namespace quillon::panel {

long ApplyPercentTextRule(ParameterToolbars& toolbars, int controlId, TriggerParameters& trigger) {
  const std::string& text = toolbars.Control(controlId).text;
  if (text.empty() || text.back() != '%') {
    const long number = LeadingInteger(text);
    if (controlId == ids::kTriggerLevel && number != 0) trigger.levelMarkerShown = true;
    toolbars.SetText(controlId, std::to_string(std::clamp(number, -100L, 100L)) + "%");
  }
  // A "%" typed along with the number skips the rewrite, not the limits.
  return std::clamp(LeadingInteger(toolbars.Control(controlId).text), -100L, 100L);
}

}  // namespace quillon::panel
