#pragma once
// The harmonics of a fitted fundamental: each k·ω, folded back into 0 … π
// where sampling aliases it, fitted by the three-parameter fit on what the
// fundamental left and taken out of it in turn, so that what remains is the
// record's noise. A harmonic that lands on the fundamental or on an earlier
// harmonic finds nothing left there and reads (nearly) zero: its share is
// already in the fit that took that frequency.
#include <span>
#include <vector>

#include "measure/sine_fit.h"

namespace quillon::measure {

// Where harmonic `order` of ω lands: order·ω folded into 0 … π.
double FoldedOmega(double omega, int order);

// Fits the harmonics 2 … harmonics of omega on residual and subtracts each
// from it; the fits in order. A harmonic that lands within a hundredth of a
// bin of the whole record from DC or fs/2 is fitted there: so close, its
// sine and cosine are a ramp and a constant (or their alternating twins),
// which would read any drift of the record as a huge harmonic. At DC the
// offset already took it, and it reads zero.
std::vector<SineFit> FitHarmonics(std::span<double> residual, double omega, int harmonics);

}  // namespace quillon::measure
