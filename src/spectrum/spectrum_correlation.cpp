// Auto- and cross-correlation through the power and cross spectra of blocks
// of N/2 samples zero-padded to N. The inverse transform of a block's power
// spectrum holds the correlation at lags 0 .. N/2 − 1 (and the negative lags
// wrapped to the top, which zero padding keeps apart). Each block is
// normalised by its own energy; frames add up and are averaged with the
// float 1/F. All arithmetic is float but the square root of SA·SB.
#include <algorithm>
#include <cmath>

#include "spectrum/fft.h"
#include "spectrum/spectrum_blocks.h"
#include "spectrum/spectrum_passes.h"

namespace quillon::spectrum {
namespace {

// Adds a block's value to a frame average, or stores a single block's.
void Put(float& r, float value, bool framed) { r = framed ? r + value : value; }

// The one-sided values R[0 .. h−1] (R[0] at lag 0) laid out over lags
// −(h−1) .. h−1 at indices 0 .. 2h−2, scaled by the frame average.
void Mirror(std::span<float> r, std::size_t h, float scale) {
  for (std::size_t m = 1; m < h; ++m) r[h - 1 + m] = r[m] * scale;
  r[h - 1] = r[0] * scale;
  for (std::size_t m = 1; m < h; ++m) r[h - 1 - m] = r[h - 1 + m];
}

float FrameAverage(const Blocks& blocks) {
  return blocks.framed ? 1.0f / static_cast<float>(blocks.frames) : 1.0f;
}

float SumOfSquares(std::span<const float> values) {
  float sum = 0.0f;
  for (const float v : values) sum += v * v;
  return sum;
}

}  // namespace

bool AutoCorrelation(const ChannelSignal& x, WorkArrays work, std::span<float> result) {
  const std::size_t n = work.re.size();
  const std::size_t h = n / 2;
  const float divisor = static_cast<float>(n);
  const Blocks blocks = CutIntoBlocks(x.Count(), h);
  if (blocks.framed) {
    std::fill(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(h + 1), 0.0f);
  }

  for (std::size_t frame = 0; frame < blocks.frames; ++frame) {
    LoadBlock(x, blocks, frame, {}, work.re, work.im);
    if (RealFft(work.re, work.im) != RealFftResult::Ok) return false;
    for (std::size_t j = 0; j < n; ++j) {
      work.re[j] = (work.re[j] * work.re[j] + work.im[j] * work.im[j]) / divisor;
      work.im[j] = 0.0f;
    }
    Fft(work.re, work.im, /*inverse=*/true);
    const float energy = work.re[0];
    for (std::size_t j = 0; j < h; ++j) {
      Put(result[j], energy > 0.0f ? work.re[j] / energy : 0.0f, blocks.framed);
    }
  }
  Mirror(result, h, FrameAverage(blocks));
  return true;
}

bool CrossCorrelation(const ChannelSignal& a, const ChannelSignal& b, WorkArrays workA,
                      WorkArrays workB, std::span<float> result) {
  const std::size_t n = workA.re.size();
  const std::size_t h = n / 2;
  const float divisor = static_cast<float>(n);
  const Blocks blocks = CutIntoBlocks(std::min(a.Count(), b.Count()), h);
  if (blocks.framed) std::fill(result.begin(), result.end(), 0.0f);

  for (std::size_t frame = 0; frame < blocks.frames; ++frame) {
    LoadBlock(a, blocks, frame, {}, workA.re, workA.im);
    LoadBlock(b, blocks, frame, {}, workB.re, workB.im);
    const float energyA = SumOfSquares(workA.re.first(blocks.length));
    const float energyB = SumOfSquares(workB.re.first(blocks.length));
    const float g = static_cast<float>(std::sqrt(static_cast<double>(energyA * energyB)) /
                                       static_cast<double>(n));
    const float reciprocal = g > 0.0f ? 1.0f / g : 0.0f;
    if (!(reciprocal > 0.0f) || !std::isfinite(reciprocal)) {
      // Nothing to normalise by: the block adds 0 to every lag.
      if (!blocks.framed) {
        std::fill(result.begin(), result.begin() + static_cast<std::ptrdiff_t>(n - 1), 0.0f);
      }
      continue;
    }
    if (RealFft(workA.re, workA.im) != RealFftResult::Ok) return false;
    if (RealFft(workB.re, workB.im) != RealFftResult::Ok) return false;
    for (std::size_t j = 0; j < n; ++j) {
      const float ar = workA.re[j], ai = workA.im[j];
      const float br = workB.re[j], bi = workB.im[j];
      const float cr = (ar * br + ai * bi) / divisor;
      const float ci = (ar * bi - ai * br) / divisor;
      workA.re[j] = cr;
      workA.im[j] = ci;
      workB.re[j] = cr;
      workB.im[j] = -ci;
    }
    Fft(workA.re, workA.im, /*inverse=*/true);
    for (std::size_t m = 0; m < h; ++m) {
      Put(result[h - 1 + m], workA.re[m] * reciprocal, blocks.framed);
    }
    Fft(workB.re, workB.im, /*inverse=*/true);
    for (std::size_t m = 1; m < h; ++m) {
      Put(result[h - 1 - m], workB.re[m] * reciprocal, blocks.framed);
    }
  }
  if (blocks.framed) {
    const float average = FrameAverage(blocks);
    for (std::size_t i = 0; i + 1 < n; ++i) result[i] *= average;
  }
  return true;
}

}  // namespace quillon::spectrum
