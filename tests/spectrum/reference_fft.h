#pragma once
// The transforms written out step by step, one scalar operation
// at a time, with no tables and nothing reordered. The library's fast
// versions must reproduce these results bit for bit.
#include <span>

namespace quillon::spectrum::reference {

void Fft(std::span<float> re, std::span<float> im, bool inverse);

// Returns false (outputs untouched) for the inverse flag.
bool RealFft(std::span<float> x, std::span<float> im, bool inverse);

}  // namespace quillon::spectrum::reference
