#pragma once
// Where the results of a computation lie. A spectrum of N points has
// M = N/2 + 1 bins; bin k lies at k·fs/N Hz. A correlation has M = N − 1
// lags; result index i lies at lag i − (N/2 − 1) samples, so index N/2 − 1
// is lag 0 and the lags run from −(N/2 − 1) to N/2 − 1.
// The arithmetic is float, as the readouts and the peak positions use it.

#include "spectrum/spectrum_settings.h"

namespace quillon::spectrum {

using panel::IsCorrelation;

// M, the number of results of the type at N points.
int ResultLength(SpectrumType spectrumType, int points);

// N/2 − 1, the index of lag 0.
int LagZeroIndex(int points);

// (float(k) / float(N)) / Ts Hz; 0 while the record has no sample interval.
float BinFrequency(int k, int points, float sampleInterval);

// (float(i) − float(N/2 − 1)) · Ts seconds.
float LagDelay(int i, int points, float sampleInterval);

}  // namespace quillon::spectrum
