#pragma once
// The cable of the loopback pair: what the output plays, the input records
// latencyMs later, at the input's own rate. Equal rates are a plain copy,
// sample for sample. Different rates are converted band-limited and
// streaming (rate_converter.h), as a DAC's reconstruction filter and an
// ADC's anti-alias filter would: a sine stays a clean sine.
//
// Nothing is lost to a late thread: on the real clock an input that needs
// what the output has not played yet waits for it (while the output is
// open, up to a second), so a late output delays the samples instead of
// leaving a gap. On a virtual clock both ends run on one thread and never
// wait.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "platform/pcm_format.h"
#include "platform/sim/signal_source.h"

namespace quillon::platform::sim {

class RateConverter;

class LoopbackCable : public SignalSource {
 public:
  // inputStartUs: when the input's capture started; outputOpen: whether the
  // output is open now. Both on the clock's time line; called without the
  // cable's lock.
  LoopbackCable(int latencyMs, bool realClock, std::function<std::int64_t()> inputStartUs,
                std::function<bool()> outputOpen);
  ~LoopbackCable() override;

  // From the output's tap, on its thread: frames played, the first one
  // numbered firstFrame since the Open at openUs.
  void Play(std::span<const std::uint8_t> frames, const PcmFormat& format, std::uint64_t firstFrame,
            std::int64_t openUs);

  // The input's recording, on its thread.
  void Fill(std::uint64_t firstFrame, const PcmFormat& format,
            std::span<std::uint8_t> bytes) override;

 private:
  // With the lock held: the frames the output has played, converted to
  // rate, from the oldest held on; restarts the conversion whenever the
  // output's stream or the input's rate changed.
  void Convert(std::uint32_t rate);
  // Where the input at rate reads, with the lock held and the output
  // having played: the stream (converted or not), its frames begin … end − 1,
  // and the offset of its frame 0 from the input's (µs, latency included).
  struct Reading {
    bool converting = false;
    std::uint32_t rate = 0;
    std::int64_t offsetUs = 0;
    std::int64_t begin = 0;
    std::int64_t end = 0;
  };
  Reading ReadingFor(std::uint32_t rate, std::int64_t startUs);
  // With the lock held: waits until ready(), the output has closed or a
  // second has passed.
  void WaitFor(std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready);

  const std::int64_t latencyUs_;
  const bool realClock_;
  const std::function<std::int64_t()> inputStartUs_;
  const std::function<bool()> outputOpen_;

  std::mutex mutex_;
  std::condition_variable played_;
  // The output's stream: 16-bit pairs (A, B) by frame number since its Open.
  std::int64_t outOpenUs_ = 0;
  std::uint32_t outRate_ = 0;  // 0: the output has never played
  std::uint64_t stream_ = 0;   // changes whenever the stream starts anew
  std::vector<std::int16_t> ring_;
  std::uint64_t capacity_ = 0;  // frames
  std::uint64_t begin_ = 0;     // output frames held: begin … end − 1
  std::uint64_t end_ = 0;

  // The same stream at the input's rate: float pairs by frame number at
  // that rate, frame m standing for the moment m / rate after the Open.
  std::unique_ptr<RateConverter> converter_;
  // A converted stream reaches the input this much later than latencyMs,
  // as the converter trails its input (found once per pair of rates), so
  // that the input never asks for what the converter still holds back.
  std::pair<std::uint32_t, std::uint32_t> lagRates_{0, 0};  // (output's, input's)
  std::int64_t convertLagUs_ = 0;
  std::uint32_t convertedRate_ = 0;
  std::uint64_t convertedStream_ = 0;
  std::uint64_t fed_ = 0;  // the next output frame the converter takes
  std::vector<float> converted_;
  std::uint64_t convertedCapacity_ = 0;
  std::uint64_t convertedBegin_ = 0;
  std::uint64_t convertedEnd_ = 0;
  std::vector<float> feed_, made_;  // scratch
};

}  // namespace quillon::platform::sim
