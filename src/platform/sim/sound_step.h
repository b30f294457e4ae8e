#pragma once
// The calls of a simulated sound device that a test can make fail, and the
// bookkeeping of the failures it asked for.
#include <map>
#include <mutex>

#include "platform/sound_result.h"

namespace quillon::platform::sim {

enum class SoundStep { Open, Prepare, Unprepare, Add, Write, Start, Reset, Close };

class SoundFailures {
 public:
  // The call of step after `skip` more successful ones returns result
  // without doing its work; once.
  void FailAt(SoundStep step, SoundResult result, int skip = 0);
  // NoError, or the failure planned for this call of step (then forgotten).
  SoundResult Check(SoundStep step);

 private:
  struct Plan {
    SoundResult result;
    int skip;
  };
  std::mutex mutex_;
  std::map<SoundStep, Plan> plans_;
};

}  // namespace quillon::platform::sim
