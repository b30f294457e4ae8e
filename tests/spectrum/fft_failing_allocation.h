#pragma once
// While one of these lives, every operator new on its thread of more than
// largerThan bytes (by default: every one) throws std::bad_alloc, as when
// memory has run out. Other threads, and the same thread before and after,
// allocate normally.
#include <cstddef>

namespace quillon::spectrum::fixtures {

class FailingAllocation {
 public:
  explicit FailingAllocation(std::size_t largerThan = 0);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
};

}  // namespace quillon::spectrum::fixtures
