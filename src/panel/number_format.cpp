#include "panel/number_format.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

namespace quillon::panel {

namespace {

std::string TrimBlanks(const char* text) {
  std::string_view s(text);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

std::string FormatWithPrefix(float value) {
  static constexpr char kPrefixes[] = {'p', 'n', 'u', 'm', ' ', 'k', 'M'};
  static constexpr int kUnits = 4;
  static constexpr int kLast = static_cast<int>(sizeof kPrefixes) - 1;

  // Infinities would scale forever and NaN has no magnitude to scale.
  if (!std::isfinite(value)) return FormatFixed(value);

  const bool negative = value < 0.0f;
  float magnitude = std::fabs(value);
  int i = kUnits;
  // The scaling runs in float like the rest of the readout arithmetic; it
  // stops at either end of the prefix list rather than run off it.
  while (magnitude >= 1000.0f && i < kLast) {
    magnitude = static_cast<float>(magnitude * 0.001);
    ++i;
  }
  if (magnitude < 1.0f) {
    while (magnitude > 0.0f && i > 0) {
      magnitude = static_cast<float>(magnitude * 1000.0);
      --i;
      if (magnitude >= 1.0f) break;
    }
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%10.3f%c",
                static_cast<double>(negative ? -magnitude : magnitude), kPrefixes[i]);
  return TrimBlanks(buffer);
}

std::string FormatFixed(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%10.3f", static_cast<double>(value));
  return TrimBlanks(buffer);
}

}  // namespace quillon::panel
