#pragma once
// The lists the generator dialog offers, as it shows them: the sample rates,
// channels and resolutions of the sampling page, and the frequencies (Hz),
// amplitudes (mV) and phase differences (degrees) its boxes drop down. The
// panel's value tables take the same lists.
#include <array>
#include <cstdint>
#include <string_view>

namespace quillon::generator {

inline constexpr std::array<std::string_view, 5> kSampleRateLabels = {
    "11025 Hz", "22050 Hz", "44100 Hz", "48000 Hz", "96000 Hz"};
inline constexpr std::array<std::string_view, 2> kChannelLabels = {"A", "A&B"};
inline constexpr std::array<std::string_view, 2> kResolutionLabels = {"8 Bit", "16 Bit"};
inline constexpr std::array<std::int32_t, 2> kResolutionBits = {8, 16};

inline constexpr std::array<std::int32_t, 11> kFrequencyChoices = {
    40000, 30000, 20000, 10000, 5000, 2000, 1000, 500, 200, 100, 50};
inline constexpr std::array<std::int32_t, 5> kAmplitudeChoices = {1000, 500, 200, 100, 50};
inline constexpr std::array<std::int32_t, 9> kPhaseChoices = {-180, -135, -90, -45, 0,
                                                              45,   90,   135, 180};

}  // namespace quillon::generator
