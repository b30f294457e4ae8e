#pragma once
// A playback engine on a simulated output and a virtual clock, with a host
// that records what the engine asked of the program around it, and the
// seconds a run of the same settings synthesises, for comparison.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "generator/playback_engine.h"
#include "platform/sim/scripted_ui.h"
#include "platform/sim/sim_scheduler.h"
#include "platform/sim/sim_sound_output.h"
#include "synthesis_test_support.h"

namespace quillon::generator {

using Bytes = std::vector<std::uint8_t>;

class RecordingHost : public PlaybackHost {
 public:
  void StopCaptureIfRunning() override { calls.push_back("StopCapture"); }
  void EnterGeneratorDisplay(const OutputFormat& format) override {
    calls.push_back("Enter");
    entered = format;
  }
  void LeaveGeneratorDisplay() override { calls.push_back("Leave"); }
  void ShowBufferInDocument(std::span<const std::uint8_t> frames, const OutputFormat&) override {
    calls.push_back("Show");
    shown.emplace_back(frames.begin(), frames.end());
  }
  void IssueRunStopOutput() override {
    calls.push_back("RunStop");
    if (runStop) runStop();
  }
  void OutputStateChanged() override { calls.push_back("Changed"); }

  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }

  std::vector<std::string> calls;
  std::vector<Bytes> shown;
  OutputFormat entered;
  std::function<void()> runStop;  // what the frame's command does
};

// Every frame the device plays, silence included, gathered on its thread.
class PlayedFrames {
 public:
  void Attach(platform::sim::SimSoundOutput& output) {
    output.SetTap([this](std::span<const std::uint8_t> frames, const OutputFormat&, std::uint64_t) {
      const std::lock_guard lock(mutex_);
      bytes_.insert(bytes_.end(), frames.begin(), frames.end());
    });
  }
  Bytes Take() {
    const std::lock_guard lock(mutex_);
    return bytes_;
  }

 private:
  std::mutex mutex_;
  Bytes bytes_;
};

// The first seconds of a run of settings, one after the other.
inline Bytes SynthesisedSeconds(const GeneratorSettings& settings, const ToneConfiguration& tones,
                                std::uint32_t seconds) {
  TestRun run;
  run.settings = settings;
  run.tones = tones;
  run.Start();
  Bytes all;
  for (std::uint32_t k = 0; k < seconds; ++k) {
    const Bytes second = run.Next();
    all.insert(all.end(), second.begin(), second.end());
  }
  return all;
}

inline Bytes Second(const Bytes& seconds, const OutputFormat& format, std::uint32_t k) {
  const auto begin = seconds.begin() + std::ptrdiff_t{format.avgBytesPerSec} * k;
  return Bytes(begin, begin + format.avgBytesPerSec);
}

}  // namespace quillon::generator
