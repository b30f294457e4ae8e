/*
 * Implements the rig's signal source and the frame around the capture engine. CounterSource writes
 * little-endian 16-bit frames: channel A comes from the supplied function and channel B counts
 * frames. CaptureRig creates the toolbars before the document and engine that receive them. It
 * hooks the input device's after-event callback so every event waits for the engine to go idle,
 * and the destructor unhooks it before dropping the engine. ShowNewRecord copies each shown record
 * into the rig's vectors and, when viewsDrawAtOnce is set, reports both views as drawn straight
 * away.
 */
#include "capture_rig.h"

#include <stdexcept>

namespace quillon::acquisition {

void CounterSource::Fill(std::uint64_t firstFrame, const platform::PcmFormat& format,
                         std::span<std::uint8_t> bytes) {
  // Trailing bytes short of a whole block stay untouched; with blockAlign 4, a 10-byte span gives
  // 2 frames and leaves 2 bytes.
  const std::size_t frames = bytes.size() / format.blockAlign;
  for (std::size_t f = 0; f < frames; ++f) {
    const std::uint64_t frame = firstFrame + f;
    const auto a = static_cast<std::uint16_t>(a_(frame));
    const auto b = static_cast<std::uint16_t>(frame);
    std::uint8_t* p = bytes.data() + f * format.blockAlign;
    p[0] = static_cast<std::uint8_t>(a);
    p[1] = static_cast<std::uint8_t>(a >> 8);
    // A mono layout gets only channel A, so the frame counter in b goes unused.
    if (format.channels == 2) {
      p[2] = static_cast<std::uint8_t>(b);
      p[3] = static_cast<std::uint8_t>(b >> 8);
    }
  }
}

CaptureRig::CaptureRig(std::unique_ptr<platform::sim::SignalSource> source,
                       platform::Scheduler* engineScheduler)
    : devices(std::move(source), &scheduler) {
  toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  document = std::make_unique<document::CLumetraDoc>(instrument, *this);
  // A null engineScheduler puts the engine on the rig's own virtual clock, the one Run advances.
  platform::Scheduler& s = engineScheduler != nullptr ? *engineScheduler : scheduler;
  engine = std::make_unique<CaptureEngine>(
      instrument, *this, CaptureEngine::Services{s, ui, devices, this, [](int) {}});
  // Whatever a device event sets off on the capture thread is done before
  // the virtual clock moves on.
  devices.Input().SetAfterEvent([this] { engine->WaitIdle(); });
}

CaptureRig::~CaptureRig() {
  // The callback is cleared before the engine is reset, so no device event reaches WaitIdle on an
  // engine that is going away.
  devices.Input().SetAfterEvent({});
  engine.reset();
}

void CaptureRig::Choose(int controlId, const std::string& label) {
  const panel::ControlModel& control = toolbars.Control(controlId);
  for (std::size_t i = 0; i < control.items.size(); ++i) {
    if (control.items[i] == label) {
      toolbars.Select(controlId, static_cast<int>(i));
      return;
    }
  }
  throw std::invalid_argument("no entry " + label);
}

void CaptureRig::ShowNewRecord() {
  recordTimes.push_back(scheduler.Now());
  // Only the first sampleCount samples are copied, whatever the length of the channel buffers.
  const auto n = static_cast<std::ptrdiff_t>(document->sampleCount);
  recordsA.emplace_back(document->channelA.samples.begin(), document->channelA.samples.begin() + n);
  recordsB.emplace_back(document->channelB.samples.begin(), document->channelB.samples.begin() + n);
  if (viewsDrawAtOnce) {
    engine->ViewDrawn(View::Scope);
    engine->ViewDrawn(View::Spectrum);
  }
}

}  // namespace quillon::acquisition
