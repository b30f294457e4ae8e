#pragma once
// What the simulated devices accept: the PCM formats a sound card offers
// (1 or 2 channels, 8 or 16 bits, 1 Hz … 192 kHz, consistent sizes).
#include "platform/pcm_format.h"

namespace quillon::platform::sim {

inline bool IsPlayableFormat(const PcmFormat& f) {
  return f.formatTag == 1 && (f.channels == 1 || f.channels == 2) &&
         (f.bitsPerSample == 8 || f.bitsPerSample == 16) && f.samplesPerSec >= 1 &&
         f.samplesPerSec <= 192000 && f.blockAlign == f.channels * BytesPerSample(f.bitsPerSample);
}

}  // namespace quillon::platform::sim
