#pragma once
// PlaybackState: one run of the generator, from Run to Stop (or through a
// file in file mode). Buffers are one second long: header 0 holds the first
// second (looped forever for a fixed signal), headers 1 and 2 with header 0
// form the ring a sweep refills from the device's completion callback.
//
// Threads: running, fileMode, displayActive and completed are read by the
// output device's thread and written by the user interface thread, hence
// atomics. The ring, the headers' contents and synthesis belong to the
// device's thread while a sweep runs and to the user interface thread
// otherwise; the engine keeps the two apart (see playback_engine.cpp).
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "generator/output_format.h"
#include "generator/synthesis_state.h"
#include "platform/sound_buffer.h"

namespace quillon::generator {

inline constexpr int kPlaybackHeaders = 3;

struct PlaybackState {
  std::atomic<bool> running{false};
  std::atomic<bool> fileMode{false};       // the file writer drives the run; no device
  std::atomic<bool> displayActive{false};  // each second is copied into the document
  OutputFormat format;
  std::array<platform::SoundBuffer, kPlaybackHeaders> headers{};
  std::array<std::vector<std::uint8_t>, kPlaybackHeaders> data;  // one second each
  int ring = 0;                                                  // 0 … 2; 1 at the start of a run
  std::atomic<std::uint32_t> completed{0};  // buffers the device finished since Run
  int refillHeader = 0;
  int displayHeader = 0;
  SynthesisState synthesis;

  // The start of a run after its checks: three zeroed one-second buffers of
  // format and the synthesis accumulator, header 0 set up (looping forever
  // unless sweepEnabled), ring 1, completed 0, ResetSynthesis. Returns
  // false when memory runs out; nothing is held then.
  bool BeginRun(const OutputFormat& runFormat, bool sweepEnabled);

  // Points header index at its buffer of one second: nothing recorded, no
  // user value, the loop flags, loops times (kLoopForever for a fixed signal).
  void ArmHeader(int index, std::uint32_t loops);

  // Frees the buffers and the accumulator and clears the headers.
  void Release();
};

}  // namespace quillon::generator
