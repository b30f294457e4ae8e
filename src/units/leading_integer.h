#pragma once
// The integer at the start of a text, as C's atoi reads it: blanks, a sign,
// digits; the rest ignored.
#include <string_view>

namespace quillon::units {

// "44100H" → 44100, " -7%" → −7; 0 when the text does not start with a
// number. Saturates instead of overflowing.
long LeadingInteger(std::string_view text);

}  // namespace quillon::units
