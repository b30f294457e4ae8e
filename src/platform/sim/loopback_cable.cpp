// The cable keeps the last seconds the output played, as 16-bit pairs
// indexed by the output's frame number since its Open, and lines the two
// ends up on the clock they share:
//
//   input frame j (µs since its Start: j·10⁶/rIn) records the output at
//   startUs + j·10⁶/rIn − latencyUs − openUs,
//
// i.e. output frame k = round(that time · rOut / 10⁶). At equal rates
// k = j + constant, so a written buffer comes back sample for sample. At
// other rates the output's stream goes through the converter, whose frame
// m stands for the moment m / rIn after the Open: the input reads frame
// m = round(that time · rIn / 10⁶) = j + constant of the converted stream.
#include "platform/sim/loopback_cable.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "platform/sim/pcm_sample.h"
#include "platform/sim/rate_converter.h"

namespace quillon::platform::sim {
namespace {

constexpr std::int64_t kUsPerSec = 1'000'000;
constexpr auto kLongestWait = std::chrono::seconds(1);
constexpr auto kOpenCheck = std::chrono::milliseconds(10);
// Beyond the converter's worst lag, for output played in uneven pieces.
constexpr std::int64_t kLagMarginUs = 2000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The frame of a stream at toRate nearest to the moment input frame j
// hears, given the offset between that stream's frame 0 and the input's
// frame 0 (µs, latency included). Split into whole seconds so that nothing
// overflows.
std::int64_t FrameFor(std::uint64_t j, std::uint32_t inRate, std::uint32_t toRate,
                      std::int64_t offsetUs) {
  const std::int64_t offsetSec = FloorDiv(offsetUs, kUsPerSec);
  const std::int64_t offsetRest = offsetUs - offsetSec * kUsPerSec;  // 0 … 10⁶
  const auto secs = static_cast<std::int64_t>(j / inRate);
  const auto rest = static_cast<std::int64_t>(j % inRate);
  const std::int64_t den = kUsPerSec * inRate;
  const std::int64_t num = offsetRest * toRate * inRate + rest * kUsPerSec * toRate + den / 2;
  return (secs + offsetSec) * toRate + num / den;
}

std::int16_t ToSample(float v) {
  return static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
}

}  // namespace

LoopbackCable::LoopbackCable(int latencyMs, bool realClock,
                             std::function<std::int64_t()> inputStartUs,
                             std::function<bool()> outputOpen)
    : latencyUs_(std::int64_t{std::max(latencyMs, 0)} * 1000),
      realClock_(realClock),
      inputStartUs_(std::move(inputStartUs)),
      outputOpen_(std::move(outputOpen)) {}

LoopbackCable::~LoopbackCable() = default;

void LoopbackCable::Play(std::span<const std::uint8_t> frames, const PcmFormat& format,
                         std::uint64_t firstFrame, std::int64_t openUs) {
  {
    std::lock_guard lock(mutex_);
    if (openUs != outOpenUs_ || format.samplesPerSec != outRate_ || firstFrame < end_) {
      outOpenUs_ = openUs;
      outRate_ = format.samplesPerSec;
      const std::uint64_t keepUs = std::max<std::uint64_t>(2 * kUsPerSec, latencyUs_ + kUsPerSec);
      capacity_ = keepUs * outRate_ / kUsPerSec;
      ring_.assign(capacity_ * 2, 0);
      begin_ = end_ = firstFrame;
      ++stream_;
    }
    if (firstFrame != end_) {  // a gap: nothing is known before it
      begin_ = firstFrame;
      ++stream_;
    }
    const int bits = format.bitsPerSample;
    const int step = BytesPerSample(bits);
    const std::size_t n = frames.size() / format.blockAlign;
    const std::uint8_t* at = frames.data();
    for (std::size_t f = 0; f < n; ++f, at += format.blockAlign) {
      const std::size_t slot = (firstFrame + f) % capacity_ * 2;
      ring_[slot] = ReadSample(at, bits);
      ring_[slot + 1] = format.channels == 2 ? ReadSample(at + step, bits) : ring_[slot];
    }
    end_ = firstFrame + n;
    if (end_ - begin_ > capacity_) begin_ = end_ - capacity_;
  }
  played_.notify_all();
}

void LoopbackCable::Convert(std::uint32_t rate) {
  if (!converter_ || convertedRate_ != rate || convertedStream_ != stream_ || fed_ < begin_) {
    converter_ = std::make_unique<RateConverter>(outRate_, rate);
    if (lagRates_ != std::pair{outRate_, rate}) {
      lagRates_ = {outRate_, rate};
      convertLagUs_ =
          std::llround(RateConverter::WorstLagSeconds(outRate_, rate) * kUsPerSec) + kLagMarginUs;
    }
    convertedRate_ = rate;
    convertedStream_ = stream_;
    fed_ = begin_;
    convertedCapacity_ = 2 * std::uint64_t{rate};
    converted_.assign(convertedCapacity_ * 2, 0.0f);
    // The converter's first frame stands for the moment of output frame begin.
    convertedBegin_ = convertedEnd_ = (begin_ * rate + outRate_ / 2) / outRate_;
  }
  if (fed_ >= end_) return;
  feed_.clear();
  for (std::uint64_t k = fed_; k < end_; ++k) {
    const std::size_t slot = k % capacity_ * 2;
    feed_.push_back(ring_[slot]);
    feed_.push_back(ring_[slot + 1]);
  }
  fed_ = end_;
  made_.clear();
  converter_->Process(feed_, made_);
  for (std::size_t i = 0; i + 1 < made_.size(); i += 2, ++convertedEnd_) {
    const std::size_t slot = convertedEnd_ % convertedCapacity_ * 2;
    converted_[slot] = made_[i];
    converted_[slot + 1] = made_[i + 1];
  }
  if (convertedEnd_ - convertedBegin_ > convertedCapacity_)
    convertedBegin_ = convertedEnd_ - convertedCapacity_;
}

LoopbackCable::Reading LoopbackCable::ReadingFor(std::uint32_t rate, std::int64_t startUs) {
  Reading r;
  r.converting = outRate_ != rate;
  if (r.converting) Convert(rate);
  r.rate = r.converting ? rate : outRate_;
  r.offsetUs = startUs - latencyUs_ - (r.converting ? convertLagUs_ : 0) - outOpenUs_;
  r.begin = static_cast<std::int64_t>(r.converting ? convertedBegin_ : begin_);
  r.end = static_cast<std::int64_t>(r.converting ? convertedEnd_ : end_);
  return r;
}

void LoopbackCable::WaitFor(std::unique_lock<std::mutex>& lock,
                            const std::function<bool()>& ready) {
  // The output may close while the input waits, and asking it takes its
  // lock, which its tap holds while it plays into the cable: ask between
  // short waits, without the cable's lock.
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (!ready() && std::chrono::steady_clock::now() < deadline) {
    if (played_.wait_for(lock, kOpenCheck, ready)) return;
    lock.unlock();
    const bool open = outputOpen_();
    lock.lock();
    if (!open) return;
  }
}

void LoopbackCable::Fill(std::uint64_t firstFrame, const PcmFormat& format,
                         std::span<std::uint8_t> bytes) {
  const std::int64_t startUs = inputStartUs_();
  const bool outputOpen = outputOpen_();
  const std::size_t n = bytes.size() / format.blockAlign;
  const std::uint32_t rate = format.samplesPerSec;
  std::unique_lock lock(mutex_);
  if (realClock_ && outputOpen && n > 0) {
    WaitFor(lock, [&] {
      if (outRate_ == 0) return false;
      const Reading r = ReadingFor(rate, startUs);
      return r.end > FrameFor(firstFrame + n - 1, rate, r.rate, r.offsetUs);
    });
  }
  const int bits = format.bitsPerSample;
  const int step = BytesPerSample(bits);
  const Reading r = outRate_ != 0 ? ReadingFor(rate, startUs) : Reading{};
  std::uint8_t* at = bytes.data();
  for (std::size_t f = 0; f < n; ++f, at += format.blockAlign) {
    std::int16_t a = 0;
    std::int16_t b = 0;
    const std::int64_t k = outRate_ != 0 ? FrameFor(firstFrame + f, rate, r.rate, r.offsetUs) : -1;
    if (k >= r.begin && k < r.end) {
      if (r.converting) {
        const std::size_t slot = static_cast<std::uint64_t>(k) % convertedCapacity_ * 2;
        a = ToSample(converted_[slot]);
        b = ToSample(converted_[slot + 1]);
      } else {
        const std::size_t slot = static_cast<std::uint64_t>(k) % capacity_ * 2;
        a = ring_[slot];
        b = ring_[slot + 1];
      }
    }
    WriteSample(at, bits, a);
    if (format.channels == 2) WriteSample(at + step, bits, b);
  }
}

}  // namespace quillon::platform::sim
