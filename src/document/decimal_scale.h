#pragma once
// The decimal scales of the record, by their document names; the rules live
// in platform/decimal_scale.h, shared with the generator's files.
#include "platform/decimal_scale.h"

namespace quillon::document {

using platform::DecimalValue;
using platform::FullScale;
using platform::FullScaleFromMillivolts;
using platform::IntervalFromFileRate;
using platform::IntervalFromRate;
using platform::IntervalScale;

}  // namespace quillon::document
