#pragma once
// Where the fits start: the strongest tone of a record from the peak of its
// Hanning-windowed spectrum, interpolated between bins by the ratio of the
// peak's larger neighbour to it (for the Hanning window that ratio α puts the
// tone at δ = (2α − 1)/(α + 1) bins from the peak). On a clean tone this is
// within a hundredth of a bin; the four-parameter fit needs it within half a
// bin of the whole record.
#include <optional>
#include <span>

namespace quillon::measure {

// The frame transformed: the record's first samples, as many as the
// largest power of two that fits, at most this many.
inline constexpr std::size_t kEstimateFrame = std::size_t{1} << 18;

// rad per sample; nullopt when the record has fewer than 4 samples or its
// spectrum is flat zero beside DC.
std::optional<double> EstimateTone(std::span<const double> x);

}  // namespace quillon::measure
