#pragma once
// A stereo record built in memory for the benches: 16 bits over ±1 V at a
// given rate, channel A = a(t) plus a little noise and channel B = b(t)
// minus the same noise, t in seconds. The noise is a linear congruential
// sequence, so every run measures the same samples.
#include <cmath>
#include <cstdint>

#include "document/decimal_scale.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"

namespace quillon::bench {

class StereoRecord {
 public:
  template <typename SignalA, typename SignalB>
  StereoRecord(std::uint32_t rate, std::uint32_t count, double noise, SignalA a, SignalB b) {
    doc_.channelMask = panel::ChannelMask::AB;
    doc_.sampleCount = count;
    const document::IntervalScale interval = document::IntervalFromRate(rate);
    doc_.intervalMantissa = interval.mantissa;
    doc_.intervalCode = interval.code;
    doc_.waveHeader.format.samplesPerSec = rate;
    document::ChannelScale& ca = doc_.channelA;
    ca.bits = 16;
    ca.fullScaleMax = 1000;
    ca.fullScaleMin = -1000;
    ca.exponentCode = 9;
    ca.samples.resize(count);
    document::ChannelScale& cb = doc_.channelB;
    cb = ca;
    std::uint32_t state = 1;
    for (std::uint32_t i = 0; i < count; ++i) {
      state = state * 1664525u + 1013904223u;
      const double n = noise * (static_cast<double>(state >> 8) / 16777216.0 - 0.5);
      const double t = static_cast<double>(i) / rate;
      ca.samples[i] = static_cast<std::uint16_t>(32768 + std::lround((a(t) + n) * 32767));
      cb.samples[i] = static_cast<std::uint16_t>(32768 + std::lround((b(t) - n) * 32767));
    }
    doc_.zeroLevelA = ca.ZeroLevel();
    doc_.zeroLevelB = cb.ZeroLevel();
    doc_.ComputeStatistics(document::kScopeBoth);
  }
  StereoRecord(const StereoRecord&) = delete;
  StereoRecord& operator=(const StereoRecord&) = delete;

  const document::CLumetraDoc& Doc() const { return doc_; }
  const instrument::Instrument& Instrument() const { return instrument_; }

 private:
  class NoHost : public document::DocumentHost {
   public:
    void ApplyPanelToFrame() override {}
    void UpdateAllViews() override {}
    void PostCloseDocument() override {}
  };

  instrument::Instrument instrument_;
  NoHost host_;
  document::CLumetraDoc doc_{instrument_, host_};
};

}  // namespace quillon::bench
