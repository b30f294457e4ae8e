// The cable keeps the last seconds the output played, as 16-bit pairs
// (A, B) indexed by the output's frame number since its Open, and lines
// the two ends up on the clock they share:
//
//   input frame j (µs since its Start: j·10⁶/rIn) records the output at
//   startUs + j·10⁶/rIn − latencyUs − openUs, i.e. output frame
//   k = round((that time) · rOut / 10⁶).
//
// At equal rates k = j + constant, so a written buffer comes back sample
// for sample; at other rates the nearest output frame is taken.
#include "platform/sim/loopback_sound_devices.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/sim/pcm_sample.h"

namespace quillon::platform::sim {
namespace {

constexpr std::int64_t kUsPerSec = 1'000'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The output frame nearest to the moment input frame j hears, given the
// offset between the output's frame 0 and the input's frame 0 (µs, latency
// included). Split into whole seconds so that nothing overflows.
std::int64_t OutputFrameFor(std::uint64_t j, std::uint32_t inRate, std::uint32_t outRate,
                            std::int64_t offsetUs) {
  const std::int64_t offsetSec = FloorDiv(offsetUs, kUsPerSec);
  const std::int64_t offsetRest = offsetUs - offsetSec * kUsPerSec;  // 0 … 10⁶
  const auto secs = static_cast<std::int64_t>(j / inRate);
  const auto rest = static_cast<std::int64_t>(j % inRate);
  const std::int64_t den = kUsPerSec * inRate;
  const std::int64_t num =
      offsetRest * outRate * inRate + rest * kUsPerSec * outRate + den / 2;
  return (secs + offsetSec) * outRate + num / den;
}

}  // namespace

struct LoopbackSoundDevices::Cable : SignalSource {
  explicit Cable(int latencyMs) : latencyUs(std::int64_t{std::max(latencyMs, 0)} * 1000) {}

  // From the output's tap: frames played, the first one numbered firstFrame
  // since the Open at openUs.
  void Play(std::span<const std::uint8_t> frames, const PcmFormat& format,
            std::uint64_t firstFrame, std::int64_t openUs) {
    std::lock_guard lock(mutex);
    if (openUs != outOpenUs || format.samplesPerSec != outRate || firstFrame < end) {
      outOpenUs = openUs;
      outRate = format.samplesPerSec;
      const std::uint64_t keepUs = std::max<std::uint64_t>(2 * kUsPerSec, latencyUs + kUsPerSec);
      capacity = keepUs * outRate / kUsPerSec;
      ring.assign(capacity * 2, 0);
      begin = end = firstFrame;
    }
    if (firstFrame != end) begin = firstFrame;  // a gap: nothing is known before it
    const int bits = format.bitsPerSample;
    const int step = BytesPerSample(bits);
    const std::size_t n = frames.size() / format.blockAlign;
    const std::uint8_t* at = frames.data();
    for (std::size_t f = 0; f < n; ++f, at += format.blockAlign) {
      const std::size_t slot = (firstFrame + f) % capacity * 2;
      ring[slot] = ReadSample(at, bits);
      ring[slot + 1] = format.channels == 2 ? ReadSample(at + step, bits) : ring[slot];
    }
    end = firstFrame + n;
    if (end - begin > capacity) begin = end - capacity;
  }

  void Fill(std::uint64_t firstFrame, const PcmFormat& format,
            std::span<std::uint8_t> bytes) override {
    const std::int64_t startUs = inputStartUs();
    std::lock_guard lock(mutex);
    const int bits = format.bitsPerSample;
    const int step = BytesPerSample(bits);
    const std::size_t n = bytes.size() / format.blockAlign;
    const std::int64_t offsetUs = startUs - latencyUs - outOpenUs;
    std::uint8_t* at = bytes.data();
    for (std::size_t f = 0; f < n; ++f, at += format.blockAlign) {
      std::int16_t a = 0;
      std::int16_t b = 0;
      if (outRate != 0) {
        const std::int64_t k =
            OutputFrameFor(firstFrame + f, format.samplesPerSec, outRate, offsetUs);
        if (k >= static_cast<std::int64_t>(begin) && k < static_cast<std::int64_t>(end)) {
          const std::size_t slot = static_cast<std::uint64_t>(k) % capacity * 2;
          a = ring[slot];
          b = ring[slot + 1];
        }
      }
      WriteSample(at, bits, a);
      if (format.channels == 2) WriteSample(at + step, bits, b);
    }
  }

  const std::int64_t latencyUs;
  std::function<std::int64_t()> inputStartUs;

  std::mutex mutex;
  std::int64_t outOpenUs = 0;
  std::uint32_t outRate = 0;  // 0: the output has never played
  std::vector<std::int16_t> ring;
  std::uint64_t capacity = 0;  // frames
  std::uint64_t begin = 0;     // output frames held: begin … end − 1
  std::uint64_t end = 0;
};

LoopbackSoundDevices::LoopbackSoundDevices(Scheduler* virtualClock, int latencyMs)
    : cable_(std::make_unique<Cable>(latencyMs)),
      input_(std::make_unique<SimSoundInput>(*cable_, virtualClock)),
      output_(std::make_unique<SimSoundOutput>(virtualClock)) {
  cable_->inputStartUs = [input = input_.get()] { return input->StartUs(); };
  output_->SetTap([cable = cable_.get(), output = output_.get()](
                      std::span<const std::uint8_t> frames, const PcmFormat& format,
                      std::uint64_t firstFrame) {
    cable->Play(frames, format, firstFrame, output->OpenUs());
  });
}

LoopbackSoundDevices::~LoopbackSoundDevices() {
  // The output feeds the cable and the input reads it: both stop first.
  output_.reset();
  input_.reset();
}

SimSoundInput& LoopbackSoundDevices::Input() { return *input_; }
SimSoundOutput& LoopbackSoundDevices::Output() { return *output_; }

}  // namespace quillon::platform::sim
