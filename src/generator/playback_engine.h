#pragma once
// PlaybackEngine: the generator's Run/Stop. Run opens the sound output in
// the generator's format and plays one-second buffers: a fixed signal is
// synthesised once into header 0, which the device loops until Stop; a
// sweep of D seconds starts with two buffers queued (one when D = 1) and
// each finished buffer lets the completion callback synthesise the next
// second into the ring of three, so the buffer of second k is made with
// bufferIndex k and D buffers play in all. After the D-th completion the
// engine asks the frame for its "Run/Stop output" command (timer 100) and
// the output stops on the user interface thread.
//
// Threads: everything here runs on the user interface thread except
// OnDone, which the device calls on its own thread. OnDone only
// synthesises the next second and re-queues it; the display copy, its
// messages and the stop request are posted to the user interface thread
// through the Scheduler. See playback_engine.cpp for the hand-over.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator/generator_context.h"
#include "generator/generator_file.h"
#include "generator/generator_settings.h"
#include "generator/playback_host.h"
#include "generator/playback_state.h"
#include "generator/tone_configuration.h"
#include "platform/scheduler.h"
#include "platform/sound_output.h"
#include "platform/ui.h"
#include "settings/calibration_settings.h"

namespace quillon::generator {

class PlaybackEngine : private platform::SoundOutputEvents {
 public:
  // The frame's one-shot timer that turns the end of a sweep into its
  // "Run/Stop output" command.
  static constexpr int kStopTimerId = 100;
  static constexpr int kStopTimerPeriodMs = 1;

  struct Services {
    platform::Scheduler& scheduler;
    platform::Ui& ui;
    platform::SoundOutput& output;
    const void* timerOwner;  // the window that owns timer 100 (the main frame)
  };

  // The engine keeps references to everything. The context refers to the
  // program-wide records, which a start may change (a sweep duration of 0
  // becomes 1; a single tone is written into slot 0 of the tone lists).
  PlaybackEngine(const GeneratorContext& context, PlaybackHost& host, Services services);
  // Silences and closes a running output (without calling the host).
  ~PlaybackEngine() override;
  PlaybackEngine(const PlaybackEngine&) = delete;
  PlaybackEngine& operator=(const PlaybackEngine&) = delete;

  // The Run/Stop command: starts the output when it is stopped, stops it
  // when it runs. Failures are shown through the Ui and leave the output
  // stopped, the device closed and nothing allocated.
  void ToggleOutput();

  // The file mode: a run without a device written to request's file (see
  // RunToFile); messages go through the Ui. A running output is stopped first.
  void SaveToFile(const GeneratorFileRequest& request, const GeneratorFileProgress& progress = {});

  // Between a successful Run and Stop.
  bool Running() const { return state_.running.load(std::memory_order_acquire); }
  // While the generated signal is shown in the document.
  bool DisplayActive() const { return state_.displayActive.load(std::memory_order_acquire); }
  const PlaybackState& State() const { return state_; }

 private:
  void OnDone(platform::SoundBuffer& buffer) override;  // the device's thread

  void Start();
  void Stop();
  void AbandonStart();
  void CloseDevice(bool report);
  bool DeviceClosed();  // closes a device that refused to close before
  void WaitForCallbacks() const;
  bool Check(platform::SoundResult result);
  void Report(platform::SoundResult result);
  std::optional<std::string> Synthesize(int header, ToneConfiguration& tones);
  bool StillRunning(std::uint64_t run) const;
  void RequestStop(std::uint64_t run);
  void TakeDisplayCopy();

  // The device's thread.
  void Refill(int header);
  void OfferDisplayCopy(int header);
  void PostMessage(std::string text);
  void PostToUi(platform::Scheduler::Task task);

  platform::Scheduler& scheduler_;
  const void* timerOwner_;
  platform::Ui& ui_;
  platform::SoundOutput& output_;
  PlaybackHost& host_;
  const GeneratorContext context_;

  PlaybackState state_;
  bool deviceOpen_ = false;  // user interface thread only

  // What the completion thread synthesises from: a copy taken at Run, so
  // that the dialog or a panel file may change the program-wide records
  // while a sweep plays.
  GeneratorSettings runSettings_;
  ToneConfiguration runTones_;
  settings::CalibrationSettings runCalibration_;
  std::atomic<std::uint64_t> runSerial_{0};

  std::atomic<int> busy_{0};           // completions in progress past their running check
  std::vector<std::uint8_t> staging_;  // the second on its way to the document
  std::atomic<bool> displayPending_{false};
  // Posted tasks hold it weakly, so that a task that outlives the engine does nothing.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace quillon::generator
