#pragma once
// How a pass cuts a channel into blocks of L samples (L = N for spectra,
// N/2 for correlations, which are zero-padded to twice their length so that
// the circular correlation equals the linear one for every lag shown).
// A record longer than L is framed: F = count / L consecutive frames from
// sample 0, the remainder unused. A record of L samples or fewer is one
// block of all its samples, zero-padded to N.
// Example: 2.5·L samples give 2 frames; 0.7·L samples give one block.
#include <cstddef>
#include <span>

#include "spectrum/spectrum_signal.h"

namespace quillon::spectrum {

struct Blocks {
  std::size_t count = 0;   // samples in the record
  std::size_t length = 0;  // samples per block: L when framed, count otherwise
  std::size_t frames = 1;  // F when framed, 1 otherwise
  bool framed = false;
};

Blocks CutIntoBlocks(std::size_t count, std::size_t blockLength);

// The weights of the window over one block (weights[j] for j < length) and
// their sum of squares S in float: half-width H = L/2 and period D = N when
// framed, H = count/2 and D = count for a single block. REC fills nothing
// and gives 0.
float PrepareWindow(int window, const Blocks& blocks, int points, std::span<float> weights);

// re = the frame's values (times weights, unless weights is empty), then
// zeros up to re.size(); im = 0.
void LoadBlock(const ChannelSignal& signal, const Blocks& blocks, std::size_t frame,
               std::span<const float> weights, std::span<float> re, std::span<float> im);

}  // namespace quillon::spectrum
