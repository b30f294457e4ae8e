#pragma once
// The capture buffers of one run. Three circulate through the input device
// and two are spares:
//
//   ring:   [0] [1] [2]      the device fills them in turn; at any moment two
//                            are queued in it and one, the last returned, is
//                            held back as `previous`, so that a trigger near
//                            the start of `current` can still reach into it
//   spare:  [0] [1]          outside circulation
//
// When the trigger search completes a record in previous + current, those two
// are swapped out of the ring against the spares (HandOver): the record stays
// untouched by the device while the user interface thread copies it, and
// capture goes on without a gap.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_buffer.h"

namespace quillon::acquisition {

struct CaptureHeader {
  platform::SoundBuffer buffer;
  std::vector<std::uint8_t> block;
  // A buffer holds data once the device has handed it back filled.
  bool HoldsData() const { return (buffer.flags & platform::kBufferDone) != 0; }
};

class CaptureRing {
 public:
  // Five headers with buffer length 0, no blocks.
  void Create();
  // Blocks of `bytes` each; false when memory runs out (the blocks then
  // stay empty).
  bool Allocate(std::uint32_t bytes);
  // Every header points at its block, with nothing recorded and no flags.
  void Fill();
  // Releases the blocks and the headers, except `keep` (up to two headers
  // that hold a record still to be copied), which are moved to kept.
  void Release(const CaptureHeader* keepFirst, const CaptureHeader* keepSecond);

  // Keeps every header and block alive but out of use, for a device that
  // failed to close and may still write into them; freed by ~CaptureRing.
  void Abandon();

  // The ring positions around index: current = ring[i], next = ring[i + 1],
  // previous = ring[i + 2] (modulo 3).
  void Select(int index);
  // previous and current become the record (recordFirst, recordSecond) and
  // leave the ring; spare[0] takes previous's slot, spare[1] current's.
  void HandOver();

  // The five headers in the order they are prepared and released: the
  // ring, then the spares.
  std::array<CaptureHeader*, 5> All() const;

  std::array<CaptureHeader*, 3> ring{};
  std::array<CaptureHeader*, 2> spare{};
  int ringIndex = 0;
  CaptureHeader* current = nullptr;
  CaptureHeader* next = nullptr;
  CaptureHeader* previous = nullptr;
  CaptureHeader* recordFirst = nullptr;
  CaptureHeader* recordSecond = nullptr;

 private:
  std::vector<std::unique_ptr<CaptureHeader>> owned_;
  std::vector<std::unique_ptr<CaptureHeader>> kept_;
  std::vector<std::unique_ptr<CaptureHeader>> abandoned_;
};

}  // namespace quillon::acquisition
