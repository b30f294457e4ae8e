// The phase spectrum in degrees. Averaging phases across frames would mean
// nothing, so only the first frame (or the single block) is transformed.
// A bin without magnitude has no phase; it reads 0 rather than the ±180
// that atan2 gives a negative zero.
#include <cmath>

#include "spectrum/fft.h"
#include "spectrum/spectrum_blocks.h"
#include "spectrum/spectrum_passes.h"

namespace quillon::spectrum {

bool PhaseSpectrum(const ChannelSignal& x, WorkArrays work, std::span<float> result) {
  // 180 / 3.1415926: the degrees of the program's short π.
  constexpr double kDegreesPerRadian = 57.295780490442965;
  const std::size_t half = work.re.size() / 2;
  const Blocks blocks = CutIntoBlocks(x.Count(), work.re.size());
  LoadBlock(x, blocks, 0, {}, work.re, work.im);
  if (RealFft(work.re, work.im) != RealFftResult::Ok) return false;
  for (std::size_t k = 0; k <= half; ++k) {
    const float re = work.re[k];
    const float im = work.im[k];
    const double radians = re == 0.0f && im == 0.0f
                               ? 0.0
                               : std::atan2(static_cast<double>(im), static_cast<double>(re));
    result[k] = static_cast<float>(radians * kDegreesPerRadian);
  }
  return true;
}

}  // namespace quillon::spectrum
