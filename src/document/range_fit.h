#pragma once
// Which entry of a volt range list shows a channel whole: the smallest range
// not below the channel's full scale, max(|fullScaleMax|, |fullScaleMin|)
// × 10^(exponentCode − 12) volts. Both views choose their default ranges so.
#include "document/channel_scale.h"
#include "panel/value_table.h"

namespace quillon::document {

// Index into a volt range table whose entry 0 is Off (the oscilloscope's ±
// ranges, the spectrum analyzer's volt ranges); entry 0 is never chosen, and
// a full scale above every entry gets the largest.
int FitRangeIndex(const panel::ValueTable& rangeTable, const ChannelScale& scale);

}  // namespace quillon::document
