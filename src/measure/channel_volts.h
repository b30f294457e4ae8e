#pragma once
// One channel of a record in volts, as the document scales it: (count − the
// channel's zero level) × its volts per count, carried in double for the
// fits. And the channel's full scale, the reference of dBFS.
#include <vector>

#include "document/wav_record.h"
#include "measure/measure_options.h"

namespace quillon::measure {

// sampleCount values, or fewer when a damaged record's buffer holds fewer.
// The record holds the channel (its mask says so).
std::vector<double> ChannelVolts(const document::WavRecord& record, MeasuredChannel channel);

// Peak volts of the largest sine the channel's range holds: half the span
// from fullScaleMin to fullScaleMax, × 10^(exponentCode − 12).
double FullScalePeakVolts(const document::ChannelScale& scale);

}  // namespace quillon::measure
