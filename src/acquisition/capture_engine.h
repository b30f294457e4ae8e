#pragma once
// The capture engine: Run/Stop monitoring. A run opens the sound input in
// the document's PCM format, keeps three buffers of one record length
// circulating through it, and hands each returned buffer with the one before
// it to the trigger search on a CaptureThread of its own. A completed record
// is swapped out of the ring (CaptureRing) and announced to the user
// interface thread, which copies it into the document (AssembleRecord) and
// has the views redraw (a record across samples the input lost is dropped
// and counted instead, see record_gap.h); a 30 ms refresh timer lets the
// next record through once the views have drawn and seven ticks have passed.
//
// Between the threads there are no locks, only these atomics:
//   running      set and cleared by the UI thread; the capture thread does
//                nothing with a buffer unless it is set
//   restart      0 idle; 1 a parameter change stopped the run (UI);
//                2 the device reported closed (capture thread)
//   recordReady  a record waits or is on screen: set by the capture thread,
//                cleared by the refresh timer
//   record slot  who owns the two record buffers: free, delivered, being
//                copied by the UI thread, or being written by the capture
//                thread; a buffer under copy is never put back in the ring
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "acquisition/acquisition_control.h"
#include "acquisition/capture_host.h"
#include "acquisition/capture_ring.h"
#include "acquisition/capture_thread.h"
#include "acquisition/trigger_search.h"
#include "instrument/instrument.h"
#include "panel/toolbar_parameters.h"
#include "platform/scheduler.h"
#include "platform/sound_devices.h"
#include "platform/ui.h"

namespace quillon::acquisition {

inline constexpr int kRefreshTimerId = 1;
inline constexpr int kRefreshPeriodMs = 30;
inline constexpr int kRestartTimerId = 2;
inline constexpr int kRestartPeriodMs = 10;
inline constexpr int kClickWaitMs = 200;
inline constexpr char kZeroPointsMessage[] = "Number of Sampling Points can not be zero!";
inline constexpr char kNoDocumentMessage[] = "No active document found!";

enum class View { Scope, Spectrum };

class CaptureEngine : public AcquisitionControl {
 public:
  struct Services {
    platform::Scheduler& scheduler;
    platform::Ui& ui;
    platform::SoundDevices& devices;    // the input, and the click before a start
    const void* timerOwner;             // the frame, whose timers 1 and 2 these are
    std::function<void(int ms)> sleep;  // the wait after the click
  };

  CaptureEngine(instrument::Instrument& instrument, CaptureHost& host, Services services);
  ~CaptureEngine() override;  // stops a run

  bool Running() const override { return running_.load(std::memory_order_acquire); }
  bool RestartPending() const override { return restart_.load(std::memory_order_acquire) != 0; }
  // Starts a run when stopped, stops it when running.
  void RunStop() override;
  // A parameter changed: a running acquisition stops and starts again with
  // the new values, without the click, once the device has closed.
  void RequestRestart();

  // A view has drawn the latest record.
  void ViewDrawn(View view);
  int PendingDraws(View view) const;
  bool RecordReady() const { return recordReady_.load(std::memory_order_acquire); }
  int ThrottleTicks() const { return throttleTicks_; }
  // Records of this run dropped because the input lost samples inside them.
  std::uint64_t DroppedRecords() const { return droppedRecords_.load(std::memory_order_acquire); }

  // Waits until the capture thread has handled every notification queued so
  // far. Tests on a virtual clock call it after each device event.
  void WaitIdle();

 private:
  void Start(document::CLumetraDoc* document);
  void Stop();
  bool StartFailed(platform::SoundResult result);
  void EndThread(bool deviceClosed);
  void TakeTriggerParameters(const panel::TriggerControls& controls, std::uint32_t recordLength);
  // A start that failed before the device was opened, or after it was
  // closed again: the ring is given up and the run is not running.
  void AbandonStart();

  void OnRestartTimer();
  void OnRefreshTimer();
  void AssembleRecord();

  // Capture thread.
  void OnEvent(const CaptureThread::Event& event);
  void OnData();
  void Deliver();
  void DropRecord();
  void Requeue(CaptureHeader& header);

  instrument::Instrument& instrument_;
  CaptureHost& host_;
  Services services_;
  platform::SoundInput& input_;

  // Cross-thread state.
  std::atomic<bool> running_{false};
  std::atomic<int> restart_{0};
  std::atomic<bool> recordReady_{false};
  enum Slot : int { kFree, kDelivered, kCopying, kWriting };
  std::atomic<int> slot_{kFree};
  std::atomic<bool> dataBusy_{false};
  std::atomic<std::uint64_t> droppedRecords_{0};

  // User interface thread.
  bool clickOnStart_ = true;
  bool deviceLeftOpen_ = false;  // a Close failed; the device may still hold buffers
  int pendingScope_ = 0;
  int pendingSpectrum_ = 0;
  int throttleTicks_ = 0;
  std::unique_ptr<CaptureThread> thread_;
  std::vector<std::unique_ptr<CaptureThread>> strandedThreads_;

  // Set by the UI thread before the device starts, then the capture
  // thread's while running; the record fields are handed over by slot_.
  CaptureRing ring_;
  platform::PcmFormat format_;
  SampleLayout layout_;
  TriggerSettings trigger_;
  SearchState search_;
  std::int32_t deliveredPosition_ = 0;
  std::int32_t deliveredDelay_ = 0;

  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace quillon::acquisition
