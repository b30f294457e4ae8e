#pragma once
// The power spectrum of what the fits leave of a record, for the figures
// that need frequency: the power within a measurement band and the largest
// spur. Welch's estimate: Hanning frames of kResidualFrame samples (or the
// whole record, zero-padded to a power of two, when it is shorter), half
// overlapping, their power averaged per bin. Scaled so that the bins' sum
// is the residual's mean square: white noise reads its variance in any
// band in proportion to the band's width.
#include <cstddef>
#include <span>
#include <vector>

namespace quillon::measure {

inline constexpr std::size_t kResidualFrame = std::size_t{1} << 16;

struct Spur {
  double frequency = 0;  // fraction of the sampling frequency, 0 … 0.5
  double amplitude = 0;  // peak, in the residual's unit
};

class ResidualSpectrum {
 public:
  // residual holds at least 4 samples.
  explicit ResidualSpectrum(std::span<const double> residual);

  // Mean square of the residual's part between the two frequencies
  // (fractions of the sampling frequency, low < high), bins whose centre
  // lies within them.
  double BandPower(double low, double high) const;

  // The strongest bin between the two frequencies, read as a tone's peak
  // amplitude; the two lowest bins, which the window's leakage of what is
  // left at DC fills, are not searched.
  Spur LargestSpur(double low, double high) const;

 private:
  std::size_t points_ = 0;         // transform length M
  double sumOfWeights_ = 0;        // Σw over a frame
  double sumOfSquares_ = 0;        // Σw² over a frame
  std::vector<double> meanPower_;  // |X_k|² averaged over the frames, k = 0 … M/2
};

}  // namespace quillon::measure
