// The RMS amplitude spectrum: every bin's magnitude divided by N and by the
// window's correction factor e, doubled in power for the bins that stand for
// a positive and a negative frequency (all but DC and fs/2). Squares and sums
// are float; the square root and both divisions are double. Frames add into
// the stored float through double and are averaged with the float 1/F.
#include <algorithm>
#include <cmath>

#include "spectrum/fft.h"
#include "spectrum/spectrum_blocks.h"
#include "spectrum/spectrum_passes.h"
#include "spectrum/window.h"

namespace quillon::spectrum {

bool AmplitudeSpectrum(const ChannelSignal& x, int window, WorkArrays work,
                       std::span<float> weights, std::span<float> result) {
  const int n = static_cast<int>(work.re.size());
  const int half = n / 2;
  const auto bins = result.first(static_cast<std::size_t>(half) + 1);
  const Blocks blocks = CutIntoBlocks(x.Count(), work.re.size());
  const float sumOfSquares = PrepareWindow(window, blocks, n, weights);
  const float e =
      CorrectionFactor(window, blocks.framed, static_cast<int>(blocks.count), n, sumOfSquares);
  std::fill(bins.begin(), bins.end(), 0.0f);
  // An empty block, or a window without power, has nothing to normalise.
  if (!(e > 0.0f)) return true;

  const std::span<const float> blockWeights =
      window == kRec ? std::span<const float>() : weights.first(blocks.length);
  const double divisor = static_cast<double>(n);
  for (std::size_t frame = 0; frame < blocks.frames; ++frame) {
    LoadBlock(x, blocks, frame, blockWeights, work.re, work.im);
    if (RealFft(work.re, work.im) != RealFftResult::Ok) return false;
    for (int k = 0; k <= half; ++k) {
      const float re = work.re[static_cast<std::size_t>(k)];
      const float im = work.im[static_cast<std::size_t>(k)];
      const float power = k == 0 || k == half ? re * re + im * im : 2.0f * (re * re + im * im);
      const double rms = std::sqrt(static_cast<double>(power)) / divisor / e;
      float& r = bins[static_cast<std::size_t>(k)];
      r = static_cast<float>(blocks.framed ? static_cast<double>(r) + rms : rms);
    }
  }
  if (blocks.framed) {
    const float average = 1.0f / static_cast<float>(blocks.frames);
    for (float& r : bins) r *= average;
  }
  return true;
}

}  // namespace quillon::spectrum
