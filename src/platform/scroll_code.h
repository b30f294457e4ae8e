#pragma once
// What the user did to a view's scroll bar, and where that moves the bar.
// Positions are whole scroll units; the views keep their own ranges
// (0 … max) and say how far one unit moves the picture.
#include <optional>

namespace quillon::platform {

enum class ScrollCode {
  LineUp,         // the arrow towards the start (left or up)
  LineDown,       // the arrow towards the end (right or down)
  PageUp,         // the trough towards the start
  PageDown,       // the trough towards the end
  ThumbPosition,  // the thumb was released
  ThumbTrack,     // the thumb is being dragged; the new position comes along
  Top,            // to the start
  Bottom,         // to the end
  EndScroll,      // the user let go
};

// The bar's new position: a line moves 10 units, a page a tenth of max, a
// dragged thumb goes where it was dragged (thumb), Top and Bottom go to min
// and max; clamped to min … max. nullopt for the codes that move nothing
// (ThumbPosition, EndScroll).
std::optional<int> ScrollTarget(ScrollCode code, int thumb, int pos, int min, int max);

}  // namespace quillon::platform
