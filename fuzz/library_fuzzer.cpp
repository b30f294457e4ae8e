// Waveform library text: any bytes read without harm into a library that is
// either empty or holds at least 2 finite points within its arrays.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "generator/waveform_library_file.h"

using namespace quillon::generator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WaveformLibrary library;
  const LibraryLoadResult result = ParseWaveformLibrary(text, library);
  const std::size_t p = library.pointCount;
  if (result.ok() != (p >= 2) || p > library.a.size() || p > library.b.size()) __builtin_trap();
  for (std::size_t i = 0; i < p; ++i) {
    if (!std::isfinite(library.a[i]) || !std::isfinite(library.b[i])) __builtin_trap();
  }
  return 0;
}
