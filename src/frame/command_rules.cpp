#include "frame/command_rules.h"

#include "frame/command_ids.h"
#include "panel/control_ids.h"

namespace quillon::frame {
namespace {

bool Rule(int id, const FrameState& s) {
  const bool stopped = !s.running;
  switch (id) {
    case cmd::kFileSave:
    case cmd::kFileSaveAs: return stopped && s.holdsSamples;
    case cmd::kScopeExport: return s.scopeShown && stopped && s.holdsSamples;
    case cmd::kSpectrumExport: return s.spectrumShown && stopped && s.holdsSamples;
    case cmd::kSpectrumXScale:
    case cmd::kSpectrumYScale: return stopped && s.spectrumIsAms && s.spectrumShown;
    case cmd::kRunStop: return (s.scopeShown || s.spectrumShown) && !s.generatorShowsSignal;
    case cmd::kExit:
    case cmd::kTriggerPair:
    case cmd::kScopePair:
    case cmd::kSpectrumPair:
    case cmd::kScopePane:
    case cmd::kSpectrumPane:
    case cmd::kRunStopOutput:
    case cmd::kMeasurementLine:
    case panel::ids::kShowSampling:
    case panel::ids::kShowTrigger:
    case panel::ids::kShowScope1:
    case panel::ids::kShowScope2:
    case panel::ids::kShowSpectrum1:
    case panel::ids::kShowSpectrum2: return true;
    default: return stopped;  // every other file, setting and help command
  }
}

std::optional<bool> Check(int id, const FrameState& s) {
  switch (id) {
    // The pair's mark is set when its first toolbar is shown and left alone
    // while the second one is; the second is only ever reached from the first.
    case cmd::kTriggerPair: return s.triggerPair != PairShown::None;
    case cmd::kScopePair: return s.scopePair != PairShown::None;
    case cmd::kSpectrumPair: return s.spectrumPair != PairShown::None;
    case cmd::kScopePane: return s.scopeShown;
    case cmd::kSpectrumPane: return s.spectrumShown;
    case cmd::kRunStopOutput: return s.outputRunning;
    case cmd::kMeasurementLine: return s.measurementLine;
    default: return std::nullopt;
  }
}

}  // namespace

CommandStatus EvaluateCommand(int commandId, const FrameState& state) {
  return {Rule(commandId, state), Check(commandId, state)};
}

}  // namespace quillon::frame
