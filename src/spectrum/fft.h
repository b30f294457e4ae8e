#pragma once
// The analyzer's transforms: an in-place radix-2 complex FFT (forward and
// inverse) and a real-input FFT that runs one complex FFT of half the length.
// Real and imaginary parts live in separate float arrays. The float/double
// steps of the arithmetic are fixed: they decide every bit of the results.
//
// The first call for a length builds that length's twiddle factors and
// rotations and keeps them for the rest of the run; later calls allocate
// nothing. Any number of threads may transform their own arrays at once.
#include <span>

namespace quillon::spectrum {

// π as every angle of the analyzer uses it: float(4·atan(1.0)).
float Pi();

// In place; re and im hold n elements, n a power of two ≥ 2. The forward
// transform is unscaled; the inverse scales by the float 1/n. It never
// fails: without memory for its tables it gives the same result, slower.
void Fft(std::span<float> re, std::span<float> im, bool inverse);

enum class RealFftResult {
  Ok,
  InverseRefused,  // show "IFFT can not be handled."; nothing transformed
  OutOfMemory,     // the length's tables could not be allocated; outputs untouched
};

// The n-point forward DFT of n real samples (n a power of two ≥ 4): on input
// x holds the samples, on output x the n real parts and im the n imaginary
// parts (its input ignored).
RealFftResult RealFft(std::span<float> x, std::span<float> im, bool inverse = false);

}  // namespace quillon::spectrum
