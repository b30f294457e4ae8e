#pragma once
// A FIFO of buffer pointers whose pops never allocate or free, so the audio
// callback may pop from it. Pushes (on the caller's thread) do the growing.
// Not synchronised: the owner guards it with its own mutex.
#include <cstddef>
#include <vector>

#include "platform/sound_buffer.h"

namespace quillon::platform::audio {

class BufferQueue {
 public:
  bool Empty() const { return head_ == items_.size(); }
  std::size_t Size() const { return items_.size() - head_; }
  SoundBuffer& Front() const { return *items_[head_]; }

  // May allocate: not from the audio callback unless Reserve made room.
  void Push(SoundBuffer& buffer) {
    if (head_ == items_.size()) {
      items_.clear();
      head_ = 0;
    }
    items_.push_back(&buffer);
  }
  // Room for `more` pushes beyond what is queued without allocating.
  void Reserve(std::size_t more) {
    if (head_ > 0) {
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    items_.reserve(items_.size() + more);
  }
  SoundBuffer& Pop() {
    SoundBuffer& front = *items_[head_++];
    if (head_ == items_.size()) {
      items_.clear();  // keeps the capacity
      head_ = 0;
    }
    return front;
  }

 private:
  std::vector<SoundBuffer*> items_;
  std::size_t head_ = 0;
};

}  // namespace quillon::platform::audio
