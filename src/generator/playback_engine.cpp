// The hand-over between the user interface thread and the device's
// completion thread, without locks:
//
// - running is cleared before the device is reset, and a completion counts
//   itself in busy_ before it reads running (both sequentially consistent).
//   Stop waits for busy_ to drain, resets the device and waits again: a
//   completion that saw running true has queued its refill before the
//   reset, and those the reset reports see running false and return. No
//   completion touches the buffers after that, so they can be freed.
// - The first seconds are synthesised before the first Write; from then on
//   only the completion thread touches the ring and the synthesis state,
//   and it reads the run's own copy of the settings.
// - The display copy: the completion thread copies the second now playing
//   into staging_ only while displayPending_ is false, sets it (release)
//   and posts; the user interface thread shows staging_ and clears it. A
//   second arriving while the previous one is still waiting is not shown,
//   so staging_ is never read and written at once.
//
//   Sweep of 3 s:  Run: header 0 (k=0), header 1 (k=1) queued
//                  done 1: ring 2, refill header 2 (k=2), show header 1
//                  done 2: the last buffer is queued already
//                  done 3: post the stop request → timer 100 → Run/Stop output
#include "generator/playback_engine.h"

#include <algorithm>
#include <new>
#include <thread>
#include <utility>

#include "generator/file_run.h"
#include "generator/output_format.h"
#include "generator/run_start_check.h"
#include "generator/silence.h"
#include "generator/synthesize_buffer.h"

namespace quillon::generator {
namespace {

using platform::SoundResult;

class BusyScope {
 public:
  explicit BusyScope(std::atomic<int>& busy) : busy_(busy) { busy_.fetch_add(1); }
  ~BusyScope() { busy_.fetch_sub(1, std::memory_order_release); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  std::atomic<int>& busy_;
};

}  // namespace

PlaybackEngine::PlaybackEngine(const GeneratorContext& context, PlaybackHost& host,
                               Services services)
    : scheduler_(services.scheduler),
      timerOwner_(services.timerOwner),
      ui_(services.ui),
      output_(services.output),
      host_(host),
      context_(context) {}

PlaybackEngine::~PlaybackEngine() {
  state_.running.store(false);
  CloseDevice(false);
}

void PlaybackEngine::ToggleOutput() {
  const bool start = !state_.running.load();
  state_.running.store(start);
  if (host_.DialogOpen()) host_.ApplyDialogPages();
  if (start) {
    Start();
  } else {
    Stop();
  }
  host_.OutputStateChanged();
}

void PlaybackEngine::Start() {
  state_.fileMode.store(false);
  state_.displayActive.store(false);
  if (!DeviceClosed()) {
    AbandonStart();
    return;
  }
  GeneratorSettings& settings = context_.settings;
  const OutputFormat format = GeneratorOutputFormat(settings);
  const bool display = settings.displayInOscilloscope;
  state_.displayActive.store(display);
  if (display) {
    host_.StopCaptureIfRunning();
    host_.EnterGeneratorDisplay(format);
  }

  const StartCheck check = CheckRunStart(settings, context_.tones);
  if (!check.go) {
    if (check.message) ui_.Message(*check.message);
    if (host_.DialogOpen()) host_.RefreshDialogControls();
    AbandonStart();
    return;
  }

  if (!Check(output_.Open(format, *this))) {
    AbandonStart();
    return;
  }
  deviceOpen_ = true;

  bool allocated = state_.BeginRun(format, settings.sweepEnabled);
  if (allocated && display) {
    try {
      staging_.assign(format.avgBytesPerSec, 0);
    } catch (const std::bad_alloc&) {
      allocated = false;
    }
  }
  if (!allocated) {
    ui_.Standard(platform::StandardMessage::OutOfMemory);
    AbandonStart();
    return;
  }
  runSettings_ = settings;
  runCalibration_ = context_.calibration;
  runSerial_.fetch_add(1, std::memory_order_relaxed);

  if (!Check(output_.Prepare(state_.headers[0]))) {
    AbandonStart();
    return;
  }
  // The program-wide tone lists take the single tone, as every synthesis
  // does; the run keeps its own copy from here on.
  if (auto error = Synthesize(0, context_.tones)) ui_.Message(*error);
  runTones_ = context_.tones;
  if (display) host_.ShowBufferInDocument(state_.data[0], format);

  const bool ring = runSettings_.sweepEnabled && runSettings_.sweepDuration >= 2;
  if (ring) {
    state_.ArmHeader(1, 1);
    state_.ArmHeader(2, 1);  // prepared when the ring first reaches it
    if (!Check(output_.Prepare(state_.headers[1]))) {
      AbandonStart();
      return;
    }
    if (auto error = Synthesize(1, runTones_)) ui_.Message(*error);
  }

  if (!Check(output_.Write(state_.headers[0])) ||
      (ring && !Check(output_.Write(state_.headers[1])))) {
    AbandonStart();
    return;
  }

  if (host_.DialogOpen()) {
    host_.SetRunCaption(true);
    host_.UpdateDialogEnabling();
  }
}

void PlaybackEngine::Stop() {
  if (state_.displayActive.exchange(false)) host_.LeaveGeneratorDisplay();
  if (host_.DialogOpen()) host_.SetRunCaption(false);
  CloseDevice(true);
  if (host_.DialogOpen()) host_.UpdateDialogEnabling();
}

// A start that fails at any step leaves nothing behind: the device closed,
// the buffers freed and the generator display left. Stopping at the failed
// step would leave the device open and its memory held until the program
// ends, and the acquisition controls disabled with nothing playing.
void PlaybackEngine::AbandonStart() {
  state_.running.store(false);
  CloseDevice(false);
  if (state_.displayActive.exchange(false)) host_.LeaveGeneratorDisplay();
}

void PlaybackEngine::CloseDevice(bool report) {
  if (deviceOpen_) {
    // A completion past its running check may still queue its refill: it
    // finishes first, so that the reset hands back everything queued.
    WaitForCallbacks();
    const SoundResult reset = output_.Reset();
    WaitForCallbacks();
    if (report && reset != SoundResult::NoError) Report(reset);
    for (platform::SoundBuffer& header : state_.headers) {
      if ((header.flags & platform::kBufferPrepared) != 0) output_.Unprepare(header);
    }
    const SoundResult close = output_.Close();
    if (close != SoundResult::NoError) {
      if (report) Report(close);
      // A device that will not close may still play from the buffers: they
      // stay until a later Stop, Run or the engine's end closes it.
      return;
    }
    deviceOpen_ = false;
  }
  state_.Release();
  std::vector<std::uint8_t>().swap(staging_);
  displayPending_.store(false, std::memory_order_release);
}

bool PlaybackEngine::DeviceClosed() {
  if (deviceOpen_) CloseDevice(true);
  return !deviceOpen_;
}

void PlaybackEngine::WaitForCallbacks() const {
  while (busy_.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}

bool PlaybackEngine::Check(SoundResult result) {
  if (result == SoundResult::NoError) return true;
  Report(result);
  return false;
}

void PlaybackEngine::Report(SoundResult result) {
  ui_.Message(platform::SoundResultName(result));
  if (host_.DialogOpen()) host_.FocusDialog();
}

std::optional<std::string> PlaybackEngine::Synthesize(int header, ToneConfiguration& tones) {
  std::vector<std::uint8_t>& buffer = state_.data[static_cast<std::size_t>(header)];
  const GeneratorContext run{runSettings_, tones, context_.library, runCalibration_};
  auto error = SynthesizeBuffer(state_.synthesis, run, state_.format, buffer);
  if (error) FillSilence(buffer, state_.format);
  ++state_.synthesis.bufferIndex;
  return error;
}

bool PlaybackEngine::StillRunning(std::uint64_t run) const {
  return state_.running.load() && runSerial_.load(std::memory_order_relaxed) == run;
}

void PlaybackEngine::RequestStop(std::uint64_t run) {
  // The user may have stopped the output, or started another, since the
  // sweep ended: the command toggles, so it must not come twice.
  if (!StillRunning(run)) return;
  if (host_.DialogOpen()) {
    host_.PostDialogRunStopClick();
    return;
  }
  const std::weak_ptr<char> alive = alive_;
  const bool timer =
      scheduler_.SetTimer(timerOwner_, kStopTimerId, kStopTimerPeriodMs, [this, alive, run] {
        if (alive.expired()) return;
        scheduler_.KillTimer(timerOwner_, kStopTimerId);
        if (StillRunning(run)) host_.IssueRunStopOutput();
      });
  // Without the timer the sweep would end in silence that plays on until
  // the user stops it.
  if (!timer) host_.IssueRunStopOutput();
}

void PlaybackEngine::TakeDisplayCopy() {
  if (!displayPending_.load(std::memory_order_acquire)) return;
  if (state_.displayActive.load()) host_.ShowBufferInDocument(staging_, state_.format);
  displayPending_.store(false, std::memory_order_release);
}

void PlaybackEngine::OnDone(platform::SoundBuffer&) {
  const std::uint32_t completed = state_.completed.fetch_add(1) + 1;
  const BusyScope busy(busy_);
  if (!state_.running.load() || !runSettings_.sweepEnabled) return;

  const std::uint32_t duration = runSettings_.sweepDuration;
  if (completed >= duration) {
    const std::uint64_t run = runSerial_.load(std::memory_order_relaxed);
    PostToUi([this, run] { RequestStop(run); });
    return;
  }
  if (completed == duration - 1) return;  // the last second is queued already

  state_.ring = (state_.ring + 1) % kPlaybackHeaders;
  state_.refillHeader = state_.ring;
  state_.displayHeader = (state_.ring + 2) % kPlaybackHeaders;  // the one playing now
  if (state_.displayActive.load()) OfferDisplayCopy(state_.displayHeader);
  Refill(state_.refillHeader);
}

void PlaybackEngine::Refill(int header) {
  platform::SoundBuffer& buffer = state_.headers[static_cast<std::size_t>(header)];
  output_.Unprepare(buffer);
  state_.ArmHeader(header, 1);
  if (const SoundResult result = output_.Prepare(buffer); result != SoundResult::NoError) {
    PostMessage(std::string(platform::SoundResultName(result)));
    return;
  }
  if (auto error = Synthesize(header, runTones_)) PostMessage(std::move(*error));
  if (const SoundResult result = output_.Write(buffer); result != SoundResult::NoError) {
    PostMessage(std::string(platform::SoundResultName(result)));
  }
}

void PlaybackEngine::OfferDisplayCopy(int header) {
  if (displayPending_.load(std::memory_order_acquire)) return;
  const std::vector<std::uint8_t>& playing = state_.data[static_cast<std::size_t>(header)];
  std::copy(playing.begin(), playing.end(), staging_.begin());
  displayPending_.store(true, std::memory_order_release);
  PostToUi([this] { TakeDisplayCopy(); });
}

void PlaybackEngine::PostMessage(std::string text) {
  PostToUi([this, text = std::move(text)] {
    ui_.Message(text);
    if (host_.DialogOpen()) host_.FocusDialog();
  });
}

void PlaybackEngine::PostToUi(platform::Scheduler::Task task) {
  scheduler_.Post([alive = std::weak_ptr<char>(alive_), task = std::move(task)] {
    if (!alive.expired()) task();
  });
}

void PlaybackEngine::SaveToFile(const GeneratorFileRequest& request,
                                const GeneratorFileProgress& progress) {
  if (host_.DialogOpen()) host_.ApplyDialogPages();
  // The file run takes the run's buffers: an output playing from them is
  // stopped properly first rather than only marked stopped.
  if (state_.running.load()) {
    state_.running.store(false);
    Stop();
    host_.OutputStateChanged();
  }
  if (!DeviceClosed()) return;
  const FileRunResult result = RunToFile(state_, request, context_, progress);
  if (result.outcome == FileRunResult::Outcome::OutOfMemory) {
    ui_.Standard(platform::StandardMessage::OutOfMemory);
  } else if (result.message) {
    ui_.Message(*result.message);
  }
  if (result.outcome != FileRunResult::Outcome::Ran && host_.DialogOpen()) {
    host_.RefreshDialogControls();
  }
}

}  // namespace quillon::generator
