#pragma once
// A block of PCM frames handed to a sound device, after the platform's wave
// buffer header: the device fills it (input) or plays it (output) and hands
// it back with the done flag set. The caller owns the memory; a device only
// holds the pointer between Add/Write and handing the buffer back.
#include <cstdint>

namespace quillon::platform {

inline constexpr std::uint32_t kBufferDone = 0x01;       // the device has finished with it
inline constexpr std::uint32_t kBufferPrepared = 0x02;   // set by Prepare, cleared by Unprepare
inline constexpr std::uint32_t kBufferBeginLoop = 0x04;  // output: the first buffer of a loop
inline constexpr std::uint32_t kBufferEndLoop = 0x08;    // output: the last buffer of a loop
inline constexpr std::uint32_t kBufferInQueue = 0x10;    // queued in the device
// Input: the device lost frames (an overflow, or no buffer queued to take
// them) right before the buffer's first frame, or between two of its frames.
// Its data is then not one unbroken stretch with what came before.
inline constexpr std::uint32_t kBufferGapBefore = 0x20;
inline constexpr std::uint32_t kBufferGapWithin = 0x40;
inline constexpr std::uint32_t kBufferGaps = kBufferGapBefore | kBufferGapWithin;
inline constexpr std::uint32_t kLoopForever = 0xFFFFFFFFu;

struct SoundBuffer {
  std::uint8_t* data = nullptr;
  std::uint32_t length = 0;         // bytes; a whole number of frames
  std::uint32_t bytesRecorded = 0;  // input: bytes the device filled
  std::uintptr_t user = 0;          // the caller's own value
  std::uint32_t flags = 0;          // kBuffer* bits
  std::uint32_t loops = 0;  // output: times the buffer is played (kLoopForever: until Reset)
};

}  // namespace quillon::platform
