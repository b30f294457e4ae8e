#include "spectrum/fft_failing_allocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool failing = false;
thread_local std::size_t limit = 0;

}  // namespace

namespace quillon::spectrum::fixtures {

FailingAllocation::FailingAllocation(std::size_t largerThan) {
  failing = true;
  limit = largerThan;
}
FailingAllocation::~FailingAllocation() { failing = false; }

}  // namespace quillon::spectrum::fixtures

// The program's replacement of the global allocation functions, every form
// of them: a sanitizer's runtime brings its own for any form left out, and
// its memory must not come back through these.
void* operator new(std::size_t size) {
  if (!failing || size <= limit) {
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
