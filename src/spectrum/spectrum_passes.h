#pragma once
// The four analyses, each over whole records: they cut the record into
// blocks, transform every block in the work arrays (N floats each, N =
// work.re.size()) and leave the result in result (N floats; M of them
// used). Framed analysis averages the frames: magnitudes for "AMS", the
// normalised correlations for "ACR" and "CCR"; "PHS" keeps the first frame.
// A block without energy (every sample at the offset, or a window without
// power) contributes 0 where the normalisation would divide by zero.
// Each returns false when the transform could not get memory for its tables;
// the result is then incomplete.
#include <span>

#include "spectrum/spectrum_signal.h"

namespace quillon::spectrum {

struct WorkArrays {
  std::span<float> re;
  std::span<float> im;
};

// RMS volts per bin, k = 0 .. N/2; weights holds N floats for the window.
bool AmplitudeSpectrum(const ChannelSignal& x, int window, WorkArrays work,
                       std::span<float> weights, std::span<float> result);

// Degrees per bin, −180 .. 180, k = 0 .. N/2.
bool PhaseSpectrum(const ChannelSignal& x, WorkArrays work, std::span<float> result);

// Lags −(N/2 − 1) .. N/2 − 1 at indices 0 .. N − 2; 1 at lag 0.
bool AutoCorrelation(const ChannelSignal& x, WorkArrays work, std::span<float> result);

// Σ a[t]·b[t+m] / sqrt(Σa²·Σb²) at index N/2 − 1 + m: a positive m means
// that B lags A. Uses the samples both channels hold.
bool CrossCorrelation(const ChannelSignal& a, const ChannelSignal& b, WorkArrays workA,
                      WorkArrays workB, std::span<float> result);

}  // namespace quillon::spectrum
