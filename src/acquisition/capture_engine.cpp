#include "acquisition/capture_engine.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <thread>

#include "acquisition/record_gap.h"
#include "acquisition/trigger_levels.h"
#include "panel/control_ids.h"

namespace quillon::acquisition {

using platform::SoundResult;
namespace ids = panel::ids;

namespace {

// The device results a step reports; any other result passes in silence.
void ShowIfListed(platform::Ui& ui, SoundResult result, std::initializer_list<SoundResult> listed) {
  if (std::find(listed.begin(), listed.end(), result) != listed.end()) {
    ui.Message(platform::SoundResultName(result));
  }
}

constexpr std::initializer_list<SoundResult> kOpenResults = {
    SoundResult::NoDriver, SoundResult::BadDeviceId, SoundResult::Allocated, SoundResult::NoMem,
    SoundResult::BadFormat};
constexpr std::initializer_list<SoundResult> kPrepareResults = {
    SoundResult::InvalidHandle, SoundResult::NoDriver, SoundResult::NoMem};
constexpr std::initializer_list<SoundResult> kAddResults = {
    SoundResult::InvalidHandle, SoundResult::NoDriver, SoundResult::NoMem, SoundResult::Unprepared};
constexpr std::initializer_list<SoundResult> kResetResults = {
    SoundResult::InvalidHandle, SoundResult::NoDriver, SoundResult::NoMem};
constexpr std::initializer_list<SoundResult> kCloseResults = {
    SoundResult::NoMem, SoundResult::InvalidHandle, SoundResult::NoDriver,
    SoundResult::StillPlaying};

}  // namespace

CaptureEngine::CaptureEngine(instrument::Instrument& instrument, CaptureHost& host,
                             Services services)
    : instrument_(instrument),
      host_(host),
      services_(std::move(services)),
      input_(services_.devices.Input()) {
  if (!services_.sleep) {
    services_.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  }
}

CaptureEngine::~CaptureEngine() {
  services_.scheduler.KillTimer(services_.timerOwner, kRestartTimerId);
  if (Running()) {
    running_.store(false, std::memory_order_seq_cst);
    Stop();
  }
  // The last chance for a device that failed to close to let go of the
  // buffers before they are freed.
  if (deviceLeftOpen_) {
    input_.Reset();
    input_.Close();
  }
}

void CaptureEngine::RunStop() {
  document::CLumetraDoc* document = host_.ActiveDocument();
  const bool start = !running_.load(std::memory_order_acquire);
  running_.store(start, std::memory_order_seq_cst);
  if (start) {
    Start(document);
  } else {
    Stop();
  }
  host_.CaptureStateChanged();
}

void CaptureEngine::RequestRestart() {
  if (!Running()) return;
  restart_.store(1, std::memory_order_release);
  RunStop();
  services_.scheduler.SetTimer(services_.timerOwner, kRestartTimerId, kRestartPeriodMs,
                               [this] { OnRestartTimer(); });
}

void CaptureEngine::OnRestartTimer() {
  if (restart_.load(std::memory_order_acquire) < 2) return;
  services_.scheduler.KillTimer(services_.timerOwner, kRestartTimerId);
  restart_.store(0, std::memory_order_release);
  if (!Running()) {
    clickOnStart_ = false;
    RunStop();
  } else {
    host_.CaptureStateChanged();
  }
}

// --- starting and stopping -------------------------------------------------

void CaptureEngine::Start(document::CLumetraDoc* document) {
  if (clickOnStart_) {
    services_.devices.PlayClick();
    services_.sleep(kClickWaitMs);
  }
  clickOnStart_ = true;

  panel::ParameterToolbars& toolbars = host_.Toolbars();
  const panel::SamplingParameters sampling =
      panel::SamplingFromToolbars(toolbars, instrument_.panel);
  if (sampling.recordLength == 0) {
    services_.ui.Message(kZeroPointsMessage);
    toolbars.SetText(ids::kRecordLength, "1");
    running_.store(false, std::memory_order_release);
    return;
  }

  pendingScope_ = pendingSpectrum_ = 0;
  recordReady_.store(false, std::memory_order_release);
  slot_.store(kFree, std::memory_order_release);
  restart_.store(0, std::memory_order_release);
  droppedRecords_.store(0, std::memory_order_release);
  throttleTicks_ = 0;
  ring_.Create();

  // Nothing to record into: a run without a document could never be
  // stopped cleanly, so it does not begin.
  if (document == nullptr) {
    services_.ui.Message(kNoDocumentMessage);
    AbandonStart();
    return;
  }

  document->ApplySamplingParameters(sampling);
  const auto frames = static_cast<std::uint32_t>(document->channelA.samples.size());
  if (frames == 0) {  // the document could not make room; it is closing
    AbandonStart();
    return;
  }
  format_ = document->waveHeader.format;
  layout_ = SampleLayout{format_.blockAlign, format_.channels, format_.bitsPerSample,
                         instrument_.display.invertInput};
  TakeTriggerParameters(panel::TriggerFromToolbars(toolbars), frames);

  thread_ = std::make_unique<CaptureThread>([this](const CaptureThread::Event& e) { OnEvent(e); });
  const SoundResult opened = input_.Open(format_, *thread_);
  if (opened != SoundResult::NoError) {
    ShowIfListed(services_.ui, opened, kOpenResults);
    EndThread(false);
    AbandonStart();
    return;
  }

  if (!ring_.Allocate(format_.blockAlign * frames)) {
    // The program cannot go on without its capture buffers; the device is
    // closed first so that it holds nothing of a run that never began.
    input_.Close();
    EndThread(true);
    AbandonStart();
    services_.ui.Standard(platform::StandardMessage::OutOfMemory);
    host_.PostCloseDocument();
    return;
  }
  ring_.Fill();

  // Two buffers queued, one held back as `previous`, two spares. A failure
  // from here on leaves the run set, so that the next Run/Stop stops it.
  const std::array<CaptureHeader*, 5> all = ring_.All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const SoundResult prepared = input_.Prepare(all[i]->buffer);
    if (prepared != SoundResult::NoError) {
      ShowIfListed(services_.ui, prepared, kPrepareResults);
      return;
    }
    if (i < 2) {
      const SoundResult added = input_.Add(all[i]->buffer);
      if (added != SoundResult::NoError) {
        ShowIfListed(services_.ui, added, kAddResults);
        return;
      }
    }
  }
  ring_.Select(0);
  search_ = StartSearch(trigger_.mode, instrument_.trigger.delaySamples);

  const SoundResult started = input_.Start();
  if (started != SoundResult::NoError) {
    ShowIfListed(services_.ui, started, kAddResults);
    return;
  }
  services_.scheduler.SetTimer(services_.timerOwner, kRefreshTimerId, kRefreshPeriodMs,
                               [this] { OnRefreshTimer(); });
}

void CaptureEngine::TakeTriggerParameters(const panel::TriggerControls& controls,
                                          std::uint32_t recordLength) {
  panel::TriggerParameters& t = instrument_.trigger;
  t.mode = controls.mode;
  t.source = controls.source;
  t.edge = controls.edge;
  t.levelCounts = std::clamp(LevelCounts(controls.levelPercent, layout_.bits), 0, 65535);
  t.delaySamples =
      t.mode == panel::TriggerMode::None ? 0 : DelaySamples(controls.delayPercent, recordLength);
  trigger_ = TriggerSettings{t.mode, t.source, t.edge, t.levelCounts};
}

void CaptureEngine::AbandonStart() {
  ring_.Release(nullptr, nullptr);
  running_.store(false, std::memory_order_release);
}

void CaptureEngine::Stop() {
  // The capture thread may be in the middle of a buffer; once it has seen
  // running cleared it leaves the device and the ring alone.
  while (dataBusy_.load(std::memory_order_seq_cst)) std::this_thread::yield();

  ShowIfListed(services_.ui, input_.Reset(), kResetResults);
  for (CaptureHeader* header : ring_.All()) {
    if (header != nullptr) input_.Unprepare(header->buffer);
  }
  const SoundResult closed = input_.Close();
  ShowIfListed(services_.ui, closed, kCloseResults);
  EndThread(closed == SoundResult::NoError);

  // The blocks go only now that no notification can reach them; a record
  // still waiting to be copied keeps its two. A device that would not close
  // may still be filling them: they stay, unused, as long as the engine.
  const bool pending = slot_.load(std::memory_order_acquire) == kDelivered;
  if (closed == SoundResult::NoError) {
    ring_.Release(pending ? ring_.recordFirst : nullptr, pending ? ring_.recordSecond : nullptr);
  } else {
    ring_.Abandon();
    deviceLeftOpen_ = true;
  }
  services_.scheduler.KillTimer(services_.timerOwner, kRefreshTimerId);
}

void CaptureEngine::EndThread(bool deviceClosed) {
  if (!thread_) return;
  if (deviceClosed) {
    thread_->Join();  // its run ends with the closed notification
    thread_.reset();
    return;
  }
  // A device that did not close may still call the thread's queue; the
  // queue stays alive, drained and ignoring them, for the engine's lifetime.
  thread_->Quit();
  thread_->Join();
  strandedThreads_.push_back(std::move(thread_));
}

// --- the capture thread ----------------------------------------------------

void CaptureEngine::OnEvent(const CaptureThread::Event& event) {
  switch (event.kind) {
    case CaptureThread::Kind::Closed: {
      int expected = 1;
      restart_.compare_exchange_strong(expected, 2, std::memory_order_acq_rel);
      break;
    }
    case CaptureThread::Kind::Data: OnData(); break;
    default: break;
  }
}

void CaptureEngine::OnData() {
  dataBusy_.store(true, std::memory_order_seq_cst);
  if (running_.load(std::memory_order_seq_cst) && restart_.load(std::memory_order_seq_cst) == 0) {
    ring_.Select(ring_.ringIndex);
    const CaptureHeader& previous = *ring_.previous;
    const CaptureHeader& current = *ring_.current;
    if (TriggerSearch(search_, trigger_, layout_, previous.block, previous.HoldsData(),
                      current.block)) {
      const std::size_t frames =
          format_.blockAlign == 0 ? 0 : previous.block.size() / format_.blockAlign;
      const std::size_t start = RecordStart(search_.triggerPosition, search_.delaySamples, frames);
      // Counted only where the record would have gone to the screen.
      const bool wanted = !recordReady_.load(std::memory_order_acquire) ||
                          trigger_.mode == panel::TriggerMode::Single;
      if (wanted && RecordSpansGap(previous.buffer.flags, current.buffer.flags, start)) {
        DropRecord();
      } else {
        Deliver();
      }
    }
    Requeue(*ring_.previous);
    ring_.ringIndex = (ring_.ringIndex + 1) % 3;
  }
  dataBusy_.store(false, std::memory_order_release);
}

void CaptureEngine::Requeue(CaptureHeader& header) {
  input_.Unprepare(header.buffer);
  header.buffer.bytesRecorded = 0;
  header.buffer.user = 0;
  header.buffer.flags = 0;
  input_.Prepare(header.buffer);
  input_.Add(header.buffer);
}

void CaptureEngine::Deliver() {
  const bool single = trigger_.mode == panel::TriggerMode::Single;
  // Outside Single mode a record on its way to the screen is never
  // replaced; in Single mode one that waits may be, but never one the user
  // interface thread is copying.
  if (!recordReady_.load(std::memory_order_acquire) || single) {
    int expected = kFree;
    bool own = slot_.compare_exchange_strong(expected, kWriting, std::memory_order_acq_rel);
    if (!own && single && expected == kDelivered) {
      own = slot_.compare_exchange_strong(expected, kWriting, std::memory_order_acq_rel);
    }
    if (own) {
      ring_.HandOver();
      // The spare now in current's slot has been filled by an earlier run
      // round; it holds no data for the search until the device refills it.
      CaptureHeader& fresh = *ring_.current;
      input_.Unprepare(fresh.buffer);
      fresh.buffer.bytesRecorded = 0;
      fresh.buffer.user = 0;
      fresh.buffer.flags = 0;
      deliveredPosition_ = search_.triggerPosition;
      deliveredDelay_ = search_.delaySamples;
      slot_.store(kDelivered, std::memory_order_release);
      recordReady_.store(true, std::memory_order_release);
      // The message may still be queued when the engine is gone.
      services_.scheduler.Post([this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.lock()) AssembleRecord();
      });
    }
  }
  AfterCompletion(search_, trigger_.mode);
}

void CaptureEngine::DropRecord() {
  const std::uint64_t total = droppedRecords_.fetch_add(1, std::memory_order_acq_rel) + 1;
  services_.scheduler.Post([this, total, alive = std::weak_ptr<char>(alive_)] {
    if (alive.lock()) host_.RecordsDropped(total);
  });
  AfterCompletion(search_, trigger_.mode);
}

// --- the user interface thread's side of a record --------------------------

void CaptureEngine::AssembleRecord() {
  document::CLumetraDoc* document = host_.ActiveDocument();
  if (!recordReady_.load(std::memory_order_acquire)) return;
  int expected = kDelivered;
  if (!slot_.compare_exchange_strong(expected, kCopying, std::memory_order_acq_rel)) return;

  const CaptureHeader& first = *ring_.recordFirst;
  const CaptureHeader& second = *ring_.recordSecond;
  const std::size_t a = format_.blockAlign;
  const std::size_t bytes = first.block.size();
  const std::size_t frames = a == 0 ? 0 : bytes / a;
  const bool fits = document != nullptr && document->channelA.samples.size() >= frames &&
                    document->channelB.samples.size() >= frames;
  if (fits) {
    // The record starts inside the first buffer and ends inside the second.
    const std::size_t b = RecordStart(deliveredPosition_, deliveredDelay_, frames) * a;
    document->CopyPcmFrames(std::span<const std::uint8_t>(first.block).subspan(b),
                            std::span<const std::uint8_t>(second.block).first(b), format_,
                            layout_.invert);
  }
  // The capture thread may write into the pair again as soon as it is copied.
  slot_.store(kFree, std::memory_order_release);
  if (!fits) return;

  if (host_.ScopeShown()) ++pendingScope_;
  if (host_.SpectrumShown()) ++pendingSpectrum_;
  document->TakeNewRecord(frames, host_.ScopeType());
  host_.ShowNewRecord();
  // A single shot ends the run, unless the user stopped it already while
  // the record was on its way.
  if (trigger_.mode == panel::TriggerMode::Single && Running()) RunStop();
  ++throttleTicks_;
}

void CaptureEngine::OnRefreshTimer() {
  if (!recordReady_.load(std::memory_order_acquire) || throttleTicks_ == 0) return;
  const bool scopeWaits = host_.ScopeShown() && pendingScope_ > 0;
  const bool spectrumWaits = host_.SpectrumShown() && pendingSpectrum_ > 0;
  if (throttleTicks_ > 6 && !scopeWaits && !spectrumWaits) {
    throttleTicks_ = 0;
    recordReady_.store(false, std::memory_order_release);
  } else {
    ++throttleTicks_;
  }
}

void CaptureEngine::ViewDrawn(View view) {
  int& pending = view == View::Scope ? pendingScope_ : pendingSpectrum_;
  pending = std::max(0, pending - 1);
}

int CaptureEngine::PendingDraws(View view) const {
  return view == View::Scope ? pendingScope_ : pendingSpectrum_;
}

void CaptureEngine::WaitIdle() {
  if (thread_) thread_->WaitIdle();
}

}  // namespace quillon::acquisition
