#pragma once
// Number formatting and parsing shared by the views, the exports and the
// toolbar handlers.
#include <string>
#include <string_view>

#include "units/leading_integer.h"

namespace quillon::panel {

// The value brought into 1 … 1000 by powers of 1000 with the matching prefix
// letter of "p n u m (blank) k M", as "%10.3f%c" trimmed on both sides:
// 0.0015 → "1.500m", 0 → "0.000", 2500 → "2.500k", −0.25 → "-250.000m".
// Magnitudes beyond the prefix list keep the nearest end prefix.
std::string FormatWithPrefix(float value);

// "%10.3f" with the surrounding blanks trimmed.
std::string FormatFixed(float value);

// The integer at the start of a text, as C's atoi reads it (platform/leading_integer.h).
using units::LeadingInteger;

}  // namespace quillon::panel
