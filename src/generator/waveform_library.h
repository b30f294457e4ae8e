#pragma once
// One period of an arbitrary waveform per channel, as a list of points; the
// generator's library oscillator runs through it once per period.
#include <cstddef>
#include <vector>

namespace quillon::generator {

inline constexpr std::size_t kLibraryInitialPoints = 1024;

struct WaveformLibrary {
  // Room for at least pointCount points each; kept at 1024 or more.
  std::vector<float> a = std::vector<float>(kLibraryInitialPoints);
  std::vector<float> b = std::vector<float>(kLibraryInitialPoints);
  std::size_t pointCount = 0;  // 0: no library loaded; at least 2 when loaded
};

}  // namespace quillon::generator
