/*
 * Gives both channel point arrays a new size. It releases the old storage first and catches
 * allocation failure, so that capacity always matches what was actually allocated.
 */
#include "plot/point_arrays.h"

#include <new>

namespace quillon::plot {

bool ReplacePointArrays(std::vector<platform::Point>& a, std::vector<platform::Point>& b, int count,
                        int& capacity) {
  // Swapping with an empty temporary releases the storage; clear() would keep the capacity.
  std::vector<platform::Point>().swap(a);
  std::vector<platform::Point>().swap(b);
  try {
    a.resize(static_cast<std::size_t>(count));
    b.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    std::vector<platform::Point>().swap(a);
    std::vector<platform::Point>().swap(b);
    capacity = 0;
    return false;
  }
  capacity = count;
  return true;
}

}  // namespace quillon::plot
