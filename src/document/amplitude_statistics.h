#pragma once
// Maximum, minimum, mean and RMS of each channel's record, in volts, and the
// DC levels in counts that the spectrum analyzer's DC removal subtracts.
#include <cstdint>

namespace quillon::document {

struct AmplitudeStatistics {
  float maxA = 0, minA = 0, meanA = 0, rmsA = 0;
  float maxB = 0, minB = 0, meanB = 0, rmsB = 0;
};

// The oscilloscope's display types; statistics depend on them.
enum ScopeType : int {
  kScopeBoth = 0,        // " & "
  kScopeSum = 1,         // " + "
  kScopeDifference = 2,  // " - "
  kScopeLissajous = 3,   // " | "
};

}  // namespace quillon::document
