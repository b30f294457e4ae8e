#pragma once
// A "%f" writer that reads exactly as C's printf in the "C" locale but costs
// a fraction of it, for text files of millions of numbers (the exports and
// the generator's text output).
#include <cstddef>

namespace quillon::units {

// Room PutFixed may need: a sign, the 39 integer digits of the largest
// float, the point and six decimals.
inline constexpr std::size_t kFixedMaxChars = 48;

// Writes "%f" of value (promoted to double, six decimals; "-0.000000" for a
// negative zero, "inf" and "nan" as printf spells them) at p and returns the
// end of what it wrote. end − p must be at least kFixedMaxChars.
char* PutFixed(char* p, char* end, float value);

}  // namespace quillon::units
