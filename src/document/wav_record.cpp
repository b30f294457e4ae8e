/*
 * Compares two WavRecords field by field: the record's own values and notes through one std::tie
 * tuple, then both channel scales and the wave header through Fields helpers that tie their
 * members. Every comparison is a tuple equality, so the records are equal only if every tied
 * member compares equal.
 */
#include "document/wav_record.h"

#include <tuple>

namespace quillon::document {
namespace {

auto Fields(const ChannelScale& c) {
  return std::tie(c.bits, c.fullScaleMax, c.fullScaleMin, c.exponentCode, c.samples);
}

// The header's nested format record is flattened into the same tuple as the RIFF ids and sizes, so
// a difference in any of these format fields makes the headers unequal.
auto Fields(const WaveHeader& h) {
  const WaveFormat& f = h.format;
  return std::tie(h.riffId, h.riffSize, h.waveId, h.fmtId, h.fmtSize, f.formatTag, f.channels,
                  f.samplesPerSec, f.avgBytesPerSec, f.blockAlign, f.bitsPerSample, f.extraSize,
                  h.dataId, h.dataSize);
}

}  // namespace

bool operator==(const WavRecord& a, const WavRecord& b) {
  return std::tie(a.channelMask, a.intervalMantissa, a.intervalCode, a.sampleCount, a.zeroLevelA,
                  a.zeroLevelB, a.notes, a.formatVersion, a.recordDuration) ==
             std::tie(b.channelMask, b.intervalMantissa, b.intervalCode, b.sampleCount,
                      b.zeroLevelA, b.zeroLevelB, b.notes, b.formatVersion, b.recordDuration) &&
         Fields(a.channelA) == Fields(b.channelA) && Fields(a.channelB) == Fields(b.channelB) &&
         Fields(a.waveHeader) == Fields(b.waveHeader);
}

}  // namespace quillon::document
