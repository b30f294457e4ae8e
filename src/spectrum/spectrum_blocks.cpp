/*
 * Cuts a channel's record into blocks, builds the window weights for one block and loads a
 * weighted, zero-padded frame into the transform arrays; CutIntoBlocks' result feeds both other
 * steps.
 */
#include "spectrum/spectrum_blocks.h"

#include <algorithm>

#include "spectrum/window.h"

namespace quillon::spectrum {

Blocks CutIntoBlocks(std::size_t count, std::size_t blockLength) {
  // Example: 2500 samples at L = 1024 give 2 frames of 1024; the last 452 samples go unused.
  if (count > blockLength) return {count, blockLength, count / blockLength, true};
  return {count, count, 1, false};
}

float PrepareWindow(int window, const Blocks& blocks, int points, std::span<float> weights) {
  if (window == kRec) return 0.0f;
  const int length = static_cast<int>(blocks.length);
  const int halfWidth = length / 2;
  // A single short block is windowed over its own length, a frame over the transform length N.
  const int period = blocks.framed ? points : length;
  float sumOfSquares = 0.0f;
  for (int j = 0; j < length; ++j) {
    const float w = WindowWeight(window, j, halfWidth, period);
    weights[static_cast<std::size_t>(j)] = w;
    sumOfSquares += w * w;
  }
  return sumOfSquares;
}

void LoadBlock(const ChannelSignal& signal, const Blocks& blocks, std::size_t frame,
               std::span<const float> weights, std::span<float> re, std::span<float> im) {
  const std::size_t start = frame * blocks.length;
  if (weights.empty()) {
    for (std::size_t t = 0; t < blocks.length; ++t) re[t] = signal[start + t];
  } else {
    for (std::size_t t = 0; t < blocks.length; ++t) re[t] = signal[start + t] * weights[t];
  }
  // Zeros past the block pad it out to the transform length.
  std::fill(re.begin() + static_cast<std::ptrdiff_t>(blocks.length), re.end(), 0.0f);
  std::fill(im.begin(), im.end(), 0.0f);
}

}  // namespace quillon::spectrum
