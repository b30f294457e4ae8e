/*
 * Keeps at most one planned failure per step, in a map guarded by a mutex; Check counts skip down
 * to zero, then returns the planned result once and erases the plan.
 */
#include "platform/sim/sound_step.h"

namespace quillon::platform::sim {

void SoundFailures::FailAt(SoundStep step, SoundResult result, int skip) {
  std::lock_guard lock(mutex_);
  // A negative skip becomes 0, and a new plan replaces any earlier plan for the same step.
  plans_[step] = Plan{result, skip < 0 ? 0 : skip};
}

SoundResult SoundFailures::Check(SoundStep step) {
  std::lock_guard lock(mutex_);
  const auto it = plans_.find(step);
  if (it == plans_.end()) return SoundResult::NoError;
  if (it->second.skip > 0) {
    --it->second.skip;
    return SoundResult::NoError;
  }
  const SoundResult result = it->second.result;
  plans_.erase(it);
  return result;
}

}  // namespace quillon::platform::sim
