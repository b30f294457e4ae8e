#pragma once
// Phase wrapping: x − trunc(x / period) × period, with trunc(x / period)
// formed exactly as the waveform's formula forms it. The phase is a running
// sum, so each frame waits for the previous frame's wrap; a float→int→float
// round trip in that chain costs more than the waveform itself. Almost every
// frame wraps 0 or 1 times, so those cases are taken by a branch the
// processor predicts (the quotient is computed beside the chain, not in it)
// and give bit for bit what the general formula gives.
#include <cstdint>

namespace quillon::generator {

// x − whole × period, where whole = trunc(quotient) and quotient is the
// caller's x / period (as its formula computes it); subtract(k) must return
// x − k × period exactly as the formula writes it.
template <class Subtract>
inline double WrapPhase(double x, double quotient, Subtract subtract) {
  if (quotient < 1.0 && quotient > -1.0) return x;  // x − 0 is x
  if (quotient >= 1.0 && quotient < 2.0) return subtract(1);
  // A frequency that is no number (a log sweep from 0 Hz, a sweep of 0 s,
  // both only from damaged settings) starts the phase again.
  if (!(quotient > -9.2e18 && quotient < 9.2e18)) return 0.0;
  return subtract(static_cast<std::int64_t>(quotient));
}

}  // namespace quillon::generator
