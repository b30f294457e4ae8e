#pragma once
// The decimal scales of the record, by their document names; the rules live
// in platform/decimal_scale.h, shared with the generator's files.
#include "units/decimal_scale.h"

namespace quillon::document {

using units::DecimalValue;
using units::FullScale;
using units::FullScaleFromMillivolts;
using units::IntervalFromFileRate;
using units::IntervalFromRate;
using units::IntervalScale;

}  // namespace quillon::document
