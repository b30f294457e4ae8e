/*
 * Turns a scroll code into the bar's new position: a fixed line or page step from the current one,
 * or straight to the thumb or an end, clamped to the range.
 */
#include "platform/scroll_code.h"

#include <algorithm>

namespace quillon::platform {

std::optional<int> ScrollTarget(ScrollCode code, int thumb, int pos, int min, int max) {
  int target = 0;
  switch (code) {
    case ScrollCode::LineUp: target = pos - 10; break;
    case ScrollCode::LineDown: target = pos + 10; break;
    case ScrollCode::PageUp: target = pos - max / 10; break;
    case ScrollCode::PageDown: target = pos + max / 10; break;
    case ScrollCode::ThumbTrack: target = thumb; break;
    case ScrollCode::Top: target = min; break;
    case ScrollCode::Bottom: target = max; break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::EndScroll: return std::nullopt;
  }
  // A max below min collapses the range to min. Example: pos 5, max 200, PageUp gives 5 − 20 =
  // −15, clamped to 0 when min is 0.
  return std::clamp(target, min, std::max(min, max));
}

}  // namespace quillon::platform
