#pragma once
// A document whose record is built from volts, for the analyzer's tests.
// Both channels are 16-bit with a full scale of ±1 V: 2^−15 V per count and
// the zero level at 32768, so the volts a test asks for are kept to the
// nearest count and Volts() gives back exactly what the analyzer reads.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/decimal_scale.h"
#include "document/fake_document_host.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"

namespace quillon::spectrum::fixtures {

inline constexpr double kVoltsPerCount = 1.0 / 32768.0;
inline constexpr double kPi = 3.14159265358979323846;

// count volts, v(t) for t = 0 .. count − 1.
inline std::vector<double> Signal(int count, const std::function<double(int)>& v) {
  std::vector<double> x(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) x[static_cast<std::size_t>(t)] = v(t);
  return x;
}

// A reproducible signal without structure, within ±amplitude volts: a
// linear congruential sequence from state, plus a slow tone so that the
// spectrum is not flat.
inline std::vector<double> Rough(int count, std::uint32_t state, double amplitude = 0.4) {
  std::vector<double> x(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) {
    state = state * 1664525u + 1013904223u;
    const double noise = static_cast<double>(state >> 8) / 16777216.0 - 0.5;
    x[static_cast<std::size_t>(t)] = amplitude * (noise + 0.5 * std::sin(0.05 * t));
  }
  return x;
}

class TestRecord {
 public:
  explicit TestRecord(std::uint32_t rate = 8000) { SetRate(rate); }

  void SetRate(std::uint32_t rate) {
    const document::IntervalScale interval = document::IntervalFromRate(rate);
    doc.intervalMantissa = interval.mantissa;
    doc.intervalCode = interval.code;
    doc.waveHeader.format.samplesPerSec = rate;
  }

  // Channel A alone (mask 1), B alone (mask 2) or both (mask 3); the DC
  // levels come from the document's own statistics.
  void SetA(const std::vector<double>& a) { Set(1, a.size(), {&a, nullptr}); }
  void SetB(const std::vector<double>& b) { Set(2, b.size(), {nullptr, &b}); }
  void SetAB(const std::vector<double>& a, const std::vector<double>& b) {
    Set(3, a.size(), {&a, &b});
  }

  // What the analyzer reads of a channel, DC not removed.
  static std::vector<double> Volts(const document::ChannelScale& channel) {
    std::vector<double> v;
    for (const std::uint16_t s : channel.samples) v.push_back((s - 32768.0) * kVoltsPerCount);
    return v;
  }

  instrument::Instrument instrument;
  document::FakeDocumentHost host;
  document::CLumetraDoc doc{instrument, host};

 private:
  struct Channels {
    const std::vector<double>* a;
    const std::vector<double>* b;
  };
  void Set(std::uint8_t mask, std::size_t count, Channels volts) {
    Fill(doc.channelA, doc.zeroLevelA, volts.a);
    Fill(doc.channelB, doc.zeroLevelB, volts.b);
    doc.channelMask = static_cast<panel::ChannelMask>(mask);
    doc.sampleCount = static_cast<std::uint32_t>(count);
    doc.ComputeStatistics(document::kScopeBoth);
  }
  static void Fill(document::ChannelScale& channel, std::int32_t& zeroLevel,
                   const std::vector<double>* volts) {
    channel.bits = 16;
    channel.fullScaleMax = 1000;
    channel.fullScaleMin = -1000;
    channel.exponentCode = 9;
    channel.samples.assign(1, 32768);  // a channel not recorded keeps one sample
    zeroLevel = channel.ZeroLevel();
    if (volts == nullptr) return;
    channel.samples.clear();
    for (const double v : *volts) {
      const double count = std::clamp(std::round(v / kVoltsPerCount) + 32768.0, 0.0, 65535.0);
      channel.samples.push_back(static_cast<std::uint16_t>(count));
    }
  }
};

}  // namespace quillon::spectrum::fixtures
