/*
 * Sets up and tears down the memory of one playback run. BeginRun copies the format, resizes the
 * three byte buffers and the synthesis accumulator, arms header 0 and resets the ring counters.
 * Release frees all of it when an allocation fails. ArmHeader points a header at its buffer, so it
 * must run after the buffers have their final size.
 */
#include "generator/playback_state.h"

#include <new>

#include "generator/synthesize_buffer.h"

namespace quillon::generator {

bool PlaybackState::BeginRun(const OutputFormat& runFormat, bool sweepEnabled) {
  format = runFormat;
  headers = {};
  try {
    // assign to avgBytesPerSec makes each buffer exactly one second of bytes. It can reallocate,
    // which is why the headers are cleared above and armed only afterwards.
    for (std::vector<std::uint8_t>& buffer : data) buffer.assign(format.avgBytesPerSec, 0);
    ResetSynthesis(synthesis, format.samplesPerSec);
  } catch (const std::bad_alloc&) {
    // Any bad_alloc, from the buffers or from the accumulator, frees everything, so a failed start
    // holds no memory.
    Release();
    return false;
  }
  // In a sweep, header 0 plays once so the device completes it and the ring moves on; a fixed
  // signal loops on it forever.
  ArmHeader(0, sweepEnabled ? 1 : platform::kLoopForever);
  ring = 1;
  completed.store(0, std::memory_order_relaxed);
  refillHeader = 0;
  displayHeader = 0;
  return true;
}

void PlaybackState::ArmHeader(int index, std::uint32_t loops) {
  platform::SoundBuffer& header = headers[static_cast<std::size_t>(index)];
  std::vector<std::uint8_t>& buffer = data[static_cast<std::size_t>(index)];
  header.data = buffer.data();
  header.length = static_cast<std::uint32_t>(buffer.size());
  header.bytesRecorded = 0;
  header.user = 0;
  header.flags = platform::kBufferBeginLoop | platform::kBufferEndLoop;
  header.loops = loops;
}

void PlaybackState::Release() {
  // Swapping with an empty vector gives back the capacity, which clear would keep.
  for (std::vector<std::uint8_t>& buffer : data) std::vector<std::uint8_t>().swap(buffer);
  std::vector<float>().swap(synthesis.accumulator);
  headers = {};
}

}  // namespace quillon::generator
