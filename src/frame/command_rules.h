#pragma once
// When each command of the main frame is enabled and checked. Pure rules over
// a snapshot of the frame's state, so that they are stated in one place.
#include <optional>

#include "frame/toolbar_pairs.h"

namespace quillon::frame {

struct FrameState {
  bool running = false;         // acquisition runs
  bool restartPending = false;  // a restart after a parameter change is pending
  bool holdsSamples = false;    // the document's sampleCount is not 0
  bool scopeShown = true;
  bool spectrumShown = true;
  bool spectrumIsAms = true;  // the spectrum type is "AMS"
  bool generatorShowsSignal = false;
  bool outputRunning = false;
  bool measurementLine = false;  // the measurement line is switched on
  PairShown triggerPair = PairShown::First;
  PairShown scopePair = PairShown::First;
  PairShown spectrumPair = PairShown::None;
};

struct CommandStatus {
  bool enabled = false;
  // nullopt: the command has no check mark, or its mark is left as it is.
  std::optional<bool> checked;
};

// The Run/Stop monitoring check mark is stateful (it shows once for a
// pending auto-run) and is worked out by the frame itself.
CommandStatus EvaluateCommand(int commandId, const FrameState& state);

}  // namespace quillon::frame
