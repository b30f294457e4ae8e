#pragma once
// The measurement line: the figures of a distortion and noise measurement
// of each channel the record holds, in one line under a pane, e.g.
//   "A: 997.00 Hz  -1.00 dBFS 0.7071 Vrms  THD -80.0 dB  THD+N -74.2 dB
//    SINAD 74.2 dB  ENOB 12.03 bit"
// with the channels one after the other. A channel without a tone to fit
// says why instead of showing figures, and so does an empty record.
#include <string>

#include "document/wav_record.h"

namespace quillon::frame {

std::string MeasurementLineText(const document::WavRecord& record);

}  // namespace quillon::frame
