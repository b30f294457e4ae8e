/*
 * Runs the spectrum analyzer's pass. Configure sizes both channels' work and result arrays and the
 * window weights to N. Compute then checks the settings and invalidates on any change. It runs
 * each channel that is on through its type's transform in Analyse, lets the averager combine the
 * result, and finds the peak. recompute_ and newRecord_ carry from call to call and decide whether
 * a pass runs and whether the averager takes a new record. hasA_ and hasB_ guard what ResultA and
 * ResultB hand out, and every failed allocation clears both of them through Abandon.
 */
#include "spectrum/spectrum_analysis.h"

#include <new>

#include "spectrum/spectrum_axes.h"
#include "spectrum/spectrum_passes.h"
#include "spectrum/spectrum_peak.h"
#include "spectrum/spectrum_signal.h"

namespace quillon::spectrum {
namespace {

ChannelSignal SignalA(const document::CLumetraDoc& doc, bool removeDc) {
  return {doc.channelA, doc.zeroLevelA, doc.dcLevelA, removeDc, doc.sampleCount};
}

ChannelSignal SignalB(const document::CLumetraDoc& doc, bool removeDc) {
  return {doc.channelB, doc.zeroLevelB, doc.dcLevelB, removeDc, doc.sampleCount};
}

}  // namespace

ComputeResult SpectrumAnalysis::Configure(int points) {
  if (!IsValidPoints(points)) return ComputeResult::BadSettings;
  // The same N keeps the arrays as they are; a different one drops the old results before anything
  // is freed.
  if (points == points_) return ComputeResult::Ok;
  Invalidate();
  // The old arrays go first, so that the new ones may take their memory.
  a_ = {};
  b_ = {};
  weights_ = {};
  // points_ is set again only after every array is allocated.
  points_ = 0;
  try {
    const auto n = static_cast<std::size_t>(points);
    for (Channel* c : {&a_, &b_}) {
      c->re.assign(n, 0.0f);
      c->im.assign(n, 0.0f);
      c->result.assign(n, 0.0f);
    }
    weights_.assign(n, 0.0f);
  } catch (const std::bad_alloc&) {
    a_ = {};
    b_ = {};
    weights_ = {};
    return ComputeResult::OutOfMemory;
  }
  points_ = points;
  return ComputeResult::Ok;
}

ComputeResult SpectrumAnalysis::Compute(const document::CLumetraDoc& doc,
                                        const SpectrumSettings& settings) {
  if (!IsValid(settings)) return ComputeResult::BadSettings;
  // Any change of settings restarts the averaging and clears the peaks, so records computed under
  // different settings are never combined.
  if (settings != settings_) {
    settings_ = settings;
    Invalidate();
  }
  // Configure runs after the settings are taken, so the arrays always follow settings.points.
  if (const ComputeResult r = Configure(settings.points); r != ComputeResult::Ok) return r;
  // An empty record returns before recompute_ is cleared, so the pass still runs once samples
  // arrive.
  if (!recompute_ || doc.sampleCount == 0) return ComputeResult::Ok;
  try {
    // Types other than AMS configure the averager Off, which makes Combine leave their results
    // untouched; the bin count is M, so Combine accepts only spans of that length.
    averager_.Configure(settings_.type == kAms ? settings_.averaging : SpectrumAveraging::Off,
                        ResultLength());
  } catch (const std::bad_alloc&) {
    return Abandon();
  }

  // Both flags are cleared first, so a channel that is off, or a pass that fails, leaves no stale
  // result.
  hasA_ = hasB_ = false;
  const float interval = doc.SampleInterval();
  const auto m = static_cast<std::size_t>(ResultLength());
  if (settings_.channelAOn) {
    if (!Analyse(doc, /*channelB=*/false)) return Abandon();
    // Combine overwrites the result in place with the combination, so the peak is found on what is
    // shown.
    averager_.Combine(0, std::span<float>(a_.result).first(m), newRecord_);
    peakA_ = FindPeak(std::span<const float>(a_.result).first(m), PeakWalk::Magnitude,
                      settings_.type, points_, interval);
    hasA_ = true;
  }
  // Under CCR channel B's work arrays serve as the second pair of the cross-correlation, so B gets
  // no result of its own.
  if (settings_.channelBOn && settings_.type != kCcr) {
    if (!Analyse(doc, /*channelB=*/true)) return Abandon();
    averager_.Combine(1, std::span<float>(b_.result).first(m), newRecord_);
    peakB_ = FindPeak(std::span<const float>(b_.result).first(m), PeakWalk::Signed, settings_.type,
                      points_, interval);
    hasB_ = true;
  }
  // Clearing newRecord_ keeps a later recomputation of the same record from being counted again by
  // the averager.
  recompute_ = newRecord_ = false;
  ++passes_;
  return ComputeResult::Ok;
}

bool SpectrumAnalysis::Analyse(const document::CLumetraDoc& doc, bool channelB) {
  Channel& c = channelB ? b_ : a_;
  const ChannelSignal x =
      channelB ? SignalB(doc, settings_.removeDc) : SignalA(doc, settings_.removeDc);
  const WorkArrays work{c.re, c.im};
  switch (settings_.type) {
    case kAms: return AmplitudeSpectrum(x, settings_.window, work, weights_, c.result);
    case kPhs: return PhaseSpectrum(x, work, c.result);
    case kAcr: return AutoCorrelation(x, work, c.result);
    default:
      // Any type other than the three above is treated as the cross-correlation of channel A's
      // signal with B's.
      return CrossCorrelation(x, SignalB(doc, settings_.removeDc), work, WorkArrays{b_.re, b_.im},
                              c.result);
  }
}

ComputeResult SpectrumAnalysis::Abandon() {
  hasA_ = hasB_ = false;
  return ComputeResult::OutOfMemory;
}

void SpectrumAnalysis::RestartAveraging() {
  averager_.Restart();
  recompute_ = true;
}

// Channel index 1 is used only when B has a result and A has none.
int SpectrumAnalysis::AveragedRecords() const { return averager_.Records(hasA_ || !hasB_ ? 0 : 1); }

void SpectrumAnalysis::Invalidate() {
  averager_.Restart();
  recompute_ = true;
  hasA_ = hasB_ = false;
  peakA_ = peakB_ = {};
}

int SpectrumAnalysis::ResultLength() const {
  return spectrum::ResultLength(settings_.type, settings_.points);
}

std::span<const float> SpectrumAnalysis::ResultA() const {
  if (!hasA_) return {};
  return std::span<const float>(a_.result).first(static_cast<std::size_t>(ResultLength()));
}

std::span<const float> SpectrumAnalysis::ResultB() const {
  if (!hasB_) return {};
  return std::span<const float>(b_.result).first(static_cast<std::size_t>(ResultLength()));
}

}  // namespace quillon::spectrum
