#pragma once
// A view's two trace point arrays, one per channel, resized together.
#include <vector>

#include "platform/canvas.h"

namespace quillon::plot {

// Frees both arrays before taking the new ones, so that a long trace's
// arrays are never held twice, and sets capacity to count. On allocation
// failure both arrays are left empty, capacity is 0 and false is returned.
bool ReplacePointArrays(std::vector<platform::Point>& a, std::vector<platform::Point>& b, int count,
                        int& capacity);

}  // namespace quillon::plot
