/*
 * Plays one click on a thread of its own. Play starts Sound unless one is still running. Sound
 * opens a mono 16-bit stream whose callback copies the precomputed samples and then silence. It
 * waits until the callback marks them sent, then closes the stream and clears sounding_.
 */
#include "platform/audio/click_sound.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/audio/rtaudio_stream.h"
#include "platform/pcm_format.h"

namespace quillon::platform::audio {
namespace {

constexpr unsigned kRate = 44100;
// 44100 × 4 / 1000 = 176.4, truncated to 176 frames.
constexpr std::size_t kClickFrames = kRate * 4 / 1000;

std::array<std::int16_t, kClickFrames> MakeClick() {
  std::array<std::int16_t, kClickFrames> samples{};
  constexpr double kTwoPi = 6.283185307179586;
  for (std::size_t i = 0; i < kClickFrames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    samples[i] =
        static_cast<std::int16_t>(12000.0 * std::exp(-t / 0.001) * std::sin(kTwoPi * 2000.0 * t));
  }
  return samples;
}

const std::array<std::int16_t, kClickFrames> kClick = MakeClick();

struct ClickPosition {
  std::size_t next = 0;  // the callback's own
  std::atomic<bool> sent{false};
};

// Plays the click, then silence until the stream is closed.
int ClickCallback(void* output, void*, unsigned frames, double, RtAudioStreamStatus, void* user) {
  auto* position = static_cast<ClickPosition*>(user);
  auto* samples = static_cast<std::int16_t*>(output);
  std::memset(samples, 0, frames * sizeof(std::int16_t));
  // Once the click has been sent, next equals kClickFrames and take is 0, leaving only silence.
  const std::size_t take = std::min<std::size_t>(frames, kClickFrames - position->next);
  std::memcpy(samples, kClick.data() + position->next, take * sizeof(std::int16_t));
  position->next += take;
  // The release store pairs with the acquire load in Sound's wait loop.
  if (position->next == kClickFrames) position->sent.store(true, std::memory_order_release);
  return 0;
}

}  // namespace

ClickSound::~ClickSound() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) thread_.join();
}

void ClickSound::Play() {
  std::lock_guard lock(mutex_);
  if (sounding_.load(std::memory_order_acquire)) return;
  // The previous thread has finished, so joining it here returns at once.
  if (thread_.joinable()) thread_.join();  // finished: sounding_ is clear
  sounding_.store(true, std::memory_order_relaxed);
  thread_ = std::thread([this] { Sound(); });
}

void ClickSound::Sound() {
  ClickPosition position;
  OpenedStream opened =
      OpenDefaultStream(api_, StreamDirection::Output, MakePcmFormat(1, kRate, 16), kRate / 100,
                        &ClickCallback, &position);
  if (opened.result == SoundResult::NoError && StartStream(*opened.audio) == SoundResult::NoError) {
    using namespace std::chrono_literals;
    // Waits at most 100 × 5 ms = 500 ms for the click to be sent.
    for (int i = 0; i < 100 && !position.sent.load(std::memory_order_acquire); ++i) {
      std::this_thread::sleep_for(5ms);
    }
  }
  // The stream is closed before Sound returns, because the callback points at position on this
  // stack.
  if (opened.audio) CloseStream(*opened.audio, true);
  sounding_.store(false, std::memory_order_release);
}

}  // namespace quillon::platform::audio
