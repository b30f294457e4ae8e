#pragma once
// The radix-2 decimation-in-time transform in place on separate real and
// imaginary arrays, run pass by pass over the whole arrays:
//   - stages 1 and 2 before the bit reversal, where their partners lie n/2
//     and n/4 apart in long runs instead of next to each other (a butterfly
//     gives the same result wherever its operands are stored);
//   - the bit reversal;
//   - the later stages two at a time, four points of two stages per pass,
//     over runs of consecutive twiddle indices j;
//   - for the inverse, the scaling by the float 1/n.
// Each butterfly sees the operands and twiddle factor it would see in the
// stage-by-stage loop, so every bit of the result is the same.
#include "spectrum/fft_plan.h"

namespace quillon::spectrum {

// re and im hold plan.n points each.
void RunFft(const FftPlan& plan, float* re, float* im);

// The same transform stage by stage, with its twiddle factors worked out as
// it goes: for when the plan's tables cannot be allocated.
void RunFftWithoutTables(float* re, float* im, int n, bool inverse);

}  // namespace quillon::spectrum
