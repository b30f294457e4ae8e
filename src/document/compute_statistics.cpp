#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "document/lumetra_doc.h"

namespace quillon::document {
namespace {

// Max and min start from 0, so a record that never crosses zero reports 0 V
// on its other side; the oscilloscope's statistics line is read that way.
struct Accumulator {
  float max = 0, min = 0, sum = 0, sumOfSquares = 0;

  void Add(float v) {
    if (v > max) max = v;
    if (v < min) min = v;
    sum += v;
    sumOfSquares += v * v;
  }
};

struct Channel {
  std::span<const std::uint16_t> samples;
  std::int32_t zero;
  float voltsPerCount;

  float Volts(std::size_t i) const {
    return static_cast<float>(static_cast<std::int32_t>(samples[i]) - zero) * voltsPerCount;
  }
};

void Store(const Accumulator& acc, float reciprocal, float& max, float& min, float& mean,
           float& rms) {
  max = acc.max;
  min = acc.min;
  mean = reciprocal * acc.sum;
  rms = static_cast<float>(std::sqrt(static_cast<double>(reciprocal * acc.sumOfSquares)));
}

// Mean offset from the zero level, in counts, truncated toward zero.
std::int32_t DcLevel(const Channel& channel, std::size_t n, float reciprocal) {
  float sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sum += static_cast<float>(static_cast<std::int32_t>(channel.samples[i]) - channel.zero);
  }
  return static_cast<std::int32_t>(reciprocal * sum);
}

}  // namespace

void CLumetraDoc::ComputeStatistics(int scopeType) {
  statistics = {};
  // An empty record has no mean to divide out: everything reads 0.
  if (sampleCount == 0) {
    dcLevelA = dcLevelB = 0;
    return;
  }
  const Channel a{channelA.samples, zeroLevelA, channelA.VoltsPerCount()};
  const Channel b{channelB.samples, zeroLevelB, channelB.VoltsPerCount()};
  // sampleCount never exceeds the buffers; the guard keeps a damaged
  // document from reading past them.
  const std::size_t nA = std::min<std::size_t>(sampleCount, a.samples.size());
  const std::size_t nB = std::min<std::size_t>(sampleCount, b.samples.size());

  if (scopeType == kScopeSum || scopeType == kScopeDifference) {
    const std::size_t n = std::min(nA, nB);
    const float reciprocal = n == 0 ? 0.0f : 1.0f / static_cast<float>(n);
    Accumulator combined;
    for (std::size_t i = 0; i < n; ++i) {
      const float va = a.Volts(i);
      const float vb = b.Volts(i);
      combined.Add(scopeType == kScopeSum ? va + vb : va - vb);
    }
    Store(combined, reciprocal, statistics.maxA, statistics.minA, statistics.meanA,
          statistics.rmsA);
    dcLevelA = DcLevel(a, n, reciprocal);
    dcLevelB = DcLevel(b, n, reciprocal);
    return;
  }

  // Each shown channel on its own; a channel not recorded keeps its DC level.
  const auto own = [](const Channel& channel, std::size_t n, float& max, float& min, float& mean,
                      float& rms, std::int32_t& dcLevel) {
    const float reciprocal = n == 0 ? 0.0f : 1.0f / static_cast<float>(n);
    Accumulator acc;
    for (std::size_t i = 0; i < n; ++i) acc.Add(channel.Volts(i));
    Store(acc, reciprocal, max, min, mean, rms);
    dcLevel = DcLevel(channel, n, reciprocal);
  };
  if (panel::HasA(channelMask)) {
    own(a, nA, statistics.maxA, statistics.minA, statistics.meanA, statistics.rmsA, dcLevelA);
  }
  if (panel::HasB(channelMask)) {
    own(b, nB, statistics.maxB, statistics.minB, statistics.meanB, statistics.rmsB, dcLevelB);
  }
}

}  // namespace quillon::document
