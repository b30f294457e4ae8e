/*
 * Wraps a soxr resampler for interleaved two-channel float frames. The constructor builds it once
 * for a fixed pair of rates. Process feeds it repeatedly until all input is taken or soxr stops
 * moving. WorstLagSeconds drives a throwaway converter with silence to measure how far the output
 * trails the input.
 */
#include "platform/sim/rate_converter.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillon::platform::sim {

RateConverter::RateConverter(double inRate, double outRate) : ratio_(outRate / inRate) {
  const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
  soxr_error_t error = nullptr;
  soxr_ = soxr_create(inRate, outRate, 2, &error, &io, &quality, nullptr);
  if (error != nullptr) throw std::runtime_error(error);
}

RateConverter::~RateConverter() { soxr_delete(soxr_); }

void RateConverter::Process(std::span<const float> frames, std::vector<float>& out) {
  std::size_t frameCount = frames.size() / 2;
  const float* at = frames.data();
  while (frameCount > 0) {
    // Output room is the expected frame count at the rate ratio plus 64 frames of slack: 480
    // frames at 48000 to 44100 give 441 + 64 = 505.
    const auto room = static_cast<std::size_t>(static_cast<double>(frameCount) * ratio_) + 64;
    scratch_.resize(room * 2);
    std::size_t used = 0, made = 0;
    soxr_process(soxr_, at, frameCount, &used, scratch_.data(), room, &made);
    out.insert(out.end(), scratch_.begin(),
               scratch_.begin() + static_cast<std::ptrdiff_t>(made * 2));
    if (used == 0 && made == 0) break;  // nothing moves: never spin
    at += used * 2;
    frameCount -= used;
  }
}

double RateConverter::WorstLagSeconds(double inRate, double outRate) {
  RateConverter probe(inRate, outRate);
  const auto chunk = static_cast<std::size_t>(std::ceil(inRate / 1000));
  const std::vector<float> silence(chunk * 2, 0.0f);
  std::vector<float> out;
  double fed = 0;
  double worst = 0;
  // Two seconds of input are fed in chunks of one millisecond, rounded up (45 frames at 44100 Hz).
  // worst keeps the largest shortfall, in output frames, between the frames due by then and the
  // frames that have come out.
  for (double t = 0; t < 2 * inRate; t += static_cast<double>(chunk)) {
    probe.Process(silence, out);
    fed += static_cast<double>(chunk);
    const double due = fed / inRate * outRate;
    worst = std::max(worst, due - static_cast<double>(out.size() / 2));
  }
  return worst / outRate;
}

}  // namespace quillon::platform::sim
