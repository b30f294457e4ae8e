#pragma once
// The generator dialog's sliders (0 … 100, the top of a vertical slider at 0
// being the largest value) against the values of their boxes: frequencies
// 1 … L (L the integer half of the sample rate), amplitudes 1 … M (the
// output maximum in mV), phases −180 … 180 degrees.
#include <cstdint>

namespace quillon::generator {

// trunc(100 − (v − 1)·100/(L − 1)), kept within 0 … 100.
int FrequencySlider(std::int64_t hz, std::uint32_t highest);
// trunc(100 − (v − 1)·100/(M − 1)), kept within 0 … 100.
int AmplitudeSlider(std::int64_t millivolts, float highest);
// trunc((v + 180)·100/360), kept within 0 … 100.
int PhaseSlider(std::int64_t degrees);

// trunc((L − 1)·(100 − p)·0.01 + 1.01): p = 50 at L = 22050 gives 11025.
std::int64_t FrequencyAtSlider(int position, std::uint32_t highest);
// trunc((100 − p)·(M − 1)·0.01 + 1.01).
std::int64_t AmplitudeAtSlider(int position, float highest);
// trunc(p·3.6 − 180): p = 25 gives −90.
std::int64_t PhaseAtSlider(int position);

}  // namespace quillon::generator
