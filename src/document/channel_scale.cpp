#include "document/channel_scale.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quillon::document {
namespace {

std::int32_t SaturateToI32(double z) {
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  return z >= kMax   ? static_cast<std::int32_t>(kMax)
         : z <= kMin ? static_cast<std::int32_t>(kMin)
                     : static_cast<std::int32_t>(z);
}

}  // namespace

float ChannelScale::VoltsPerCount() const {
  const auto power = static_cast<float>(std::pow(10.0, exponentCode - 12));
  const auto span = static_cast<float>(static_cast<std::int64_t>(fullScaleMax) - fullScaleMin);
  return span * power / std::ldexp(1.0f, bits);
}

std::int32_t ChannelScale::ZeroLevel() const {
  const std::int64_t span = static_cast<std::int64_t>(fullScaleMax) - fullScaleMin;
  // A scale without extent (a damaged file) has no zero of its own; take the
  // middle count, where offset-binary data has it.
  if (span == 0) return bits == 0 ? 0 : SaturateToI32(std::ldexp(1.0, bits - 1));
  // Exact integer arithmetic for the real resolutions, so the truncation
  // never suffers from a rounded quotient.
  if (bits <= 31) {
    const std::int64_t z =
        (std::int64_t{1} << bits) * -static_cast<std::int64_t>(fullScaleMin) / span;
    return SaturateToI32(static_cast<double>(z));
  }
  return SaturateToI32(std::ldexp(1.0, bits) * -static_cast<double>(fullScaleMin) /
                       static_cast<double>(span));
}

}  // namespace quillon::document
