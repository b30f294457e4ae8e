#pragma once
// A RangeCode packs a range into 16 bits: bit 15 marks a symmetric range
// (shown with "±"), bits 12-14 an exponent code e, bits 0-11 a mantissa m.
// The value is m × 10^(3 × (e − 4)) volts, seconds or hertz; 0 means "Off".
// e = 2 micro, 3 milli, 4 units, 5 kilo: 0x300A is 10 ms, 0xC001 is ±1,
// 0x5032 is 50 kHz.
#include <cstdint>

namespace quillon::panel {

using RangeCode = std::uint16_t;

constexpr bool IsOff(RangeCode c) { return c == 0; }
constexpr bool IsSymmetric(RangeCode c) { return (c & 0x8000) != 0; }
constexpr int ExponentCode(RangeCode c) { return (c >> 12) & 0x7; }
constexpr int Mantissa(RangeCode c) { return c & 0x0FFF; }

// m × 10^(3 × (e − 4)), computed in double; 0 for "Off".
double RangeValue(RangeCode c);

}  // namespace quillon::panel
