#pragma once
// A streaming band-limited sample-rate converter for interleaved stereo
// float frames, as a sound card's reconstruction and anti-alias filters
// would convert: linear phase, the pass band kept to 20-bit accuracy, and
// its state kept from one call to the next. Output frame m stands for the
// moment m / outRate after input frame 0; the filter holds back some
// milliseconds of output until the input that follows has arrived.
#include <cstddef>
#include <span>
#include <vector>

struct soxr;

namespace quillon::platform::sim {

class RateConverter {
 public:
  RateConverter(double inRate, double outRate);
  ~RateConverter();
  RateConverter(const RateConverter&) = delete;
  RateConverter& operator=(const RateConverter&) = delete;

  // Takes frames (A, B pairs) and appends the frames that come out to out.
  void Process(std::span<const float> frames, std::vector<float>& out);

  // How far, in seconds, the output that has come out may trail the input
  // fed so far when the input arrives a millisecond at a time: the filter's
  // look-ahead plus the blocks it works in. Found by running a converter
  // for two seconds, as it depends on both rates.
  static double WorstLagSeconds(double inRate, double outRate);

 private:
  soxr* soxr_ = nullptr;
  double ratio_;
  std::vector<float> scratch_;
};

}  // namespace quillon::platform::sim
