/*
 * Holds one run's five capture headers and moves them between the device ring, the spares and a
 * record. A run goes Create, Allocate, Fill, then Select and HandOver while capturing, and ends
 * with Release or Abandon.
 */
#include "acquisition/capture_ring.h"

#include <algorithm>
#include <new>

namespace quillon::acquisition {

void CaptureRing::Create() {
  owned_.clear();
  // Clearing kept_ frees the record headers an earlier run kept for copying, and the record
  // pointers are reset below.
  kept_.clear();
  for (int i = 0; i < 5; ++i) owned_.push_back(std::make_unique<CaptureHeader>());
  for (int i = 0; i < 3; ++i)
    ring[static_cast<std::size_t>(i)] = owned_[static_cast<std::size_t>(i)].get();
  spare = {owned_[3].get(), owned_[4].get()};
  recordFirst = recordSecond = nullptr;
  Select(0);
}

bool CaptureRing::Allocate(std::uint32_t bytes) {
  try {
    for (auto& header : owned_) header->block.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    // Swapping with an empty vector gives back the memory already assigned, which clear would
    // keep.
    for (auto& header : owned_) std::vector<std::uint8_t>().swap(header->block);
    return false;
  }
  return true;
}

void CaptureRing::Fill() {
  for (auto& header : owned_) {
    header->buffer = platform::SoundBuffer{};
    header->buffer.data = header->block.data();
    header->buffer.length = static_cast<std::uint32_t>(header->block.size());
  }
}

void CaptureRing::Release(const CaptureHeader* keepFirst, const CaptureHeader* keepSecond) {
  kept_.clear();
  for (auto& header : owned_) {
    // A matching header moves into kept_ and stays valid for the copy; the others are freed with
    // owned_ below.
    if (header.get() == keepFirst || header.get() == keepSecond) kept_.push_back(std::move(header));
  }
  owned_.clear();
  ring = {};
  spare = {};
  current = next = previous = nullptr;
  if (kept_.empty()) recordFirst = recordSecond = nullptr;
}

void CaptureRing::Abandon() {
  for (auto* list : {&owned_, &kept_}) {
    for (auto& header : *list) abandoned_.push_back(std::move(header));
    list->clear();
  }
  ring = {};
  spare = {};
  current = next = previous = nullptr;
}

void CaptureRing::Select(int index) {
  ringIndex = index;
  current = ring[static_cast<std::size_t>(index % 3)];
  next = ring[static_cast<std::size_t>((index + 1) % 3)];
  previous = ring[static_cast<std::size_t>((index + 2) % 3)];
}

void CaptureRing::HandOver() {
  recordFirst = previous;
  recordSecond = current;
  // With ringIndex 1, previous is ring[0] and current ring[1]: spare[0] goes into ring[0],
  // spare[1] into ring[1], and next (ring[2]) stays queued.
  ring[static_cast<std::size_t>((ringIndex + 2) % 3)] = spare[0];
  ring[static_cast<std::size_t>(ringIndex % 3)] = spare[1];
  previous = spare[0];
  current = spare[1];
  spare = {recordFirst, recordSecond};
}

std::array<CaptureHeader*, 5> CaptureRing::All() const {
  return {ring[0], ring[1], ring[2], spare[0], spare[1]};
}

}  // namespace quillon::acquisition
