#pragma once
// A table of values built once each, on first use, from whichever thread asks
// first: the transforms keep their plans, twiddle factors and rotations here,
// one slot per transform length (or stage). A slot whose build throws
// (std::bad_alloc) stays empty and is built again at the next request.
// std::call_once would do the same, but it hangs under ThreadSanitizer once
// a build has thrown.
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace quillon::spectrum {

template <typename T, std::size_t Slots>
class FftCache {
 public:
  // The value of slot index, made by build() if the slot is empty. An index
  // past the table throws std::out_of_range.
  template <typename Build>
  const T& Get(std::size_t index, Build build) {
    if (const T* value = ready_.at(index).load(std::memory_order_acquire)) return *value;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!values_[index]) {
      values_[index] = std::make_unique<const T>(build());
      ready_[index].store(values_[index].get(), std::memory_order_release);
    }
    return *values_[index];
  }

 private:
  std::mutex mutex_;
  std::array<std::unique_ptr<const T>, Slots> values_;
  std::array<std::atomic<const T*>, Slots> ready_{};
};

}  // namespace quillon::spectrum
