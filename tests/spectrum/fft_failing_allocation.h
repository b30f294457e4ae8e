#pragma once
// While one of these lives, every operator new on its thread throws
// std::bad_alloc, as when memory has run out. Other threads, and the same
// thread before and after, allocate normally.
namespace quillon::spectrum::fixtures {

class FailingAllocation {
 public:
  FailingAllocation();
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;
};

}  // namespace quillon::spectrum::fixtures
