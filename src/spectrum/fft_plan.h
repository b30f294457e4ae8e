#pragma once
// What a transform of one length and direction needs besides its data: the
// stage count and the twiddle factors of every stage. Plans are built once
// per length and direction and shared by all later calls, from any thread.
#include <vector>

#include "spectrum/twiddle_table.h"

namespace quillon::spectrum {

struct FftPlan {
  int n = 0;       // a power of two ≥ 2
  int stages = 0;  // log2 n
  bool inverse = false;
  std::vector<const StageTwiddles*> twiddles;  // indexed by stage 1 .. stages; [0] unused
};

// m = the integer part of (ln n / ln 2 + 0.1), taken in double.
int StageCount(int n);

// Throws std::bad_alloc when the tables cannot be built; the next call tries again.
const FftPlan& FftPlanOf(int n, bool inverse);

}  // namespace quillon::spectrum
