// libFuzzer target: the configuration file "Tolva.cfg". Any bytes decode
// without fault; a decoded record encodes back to its first 46 bytes except
// for option words other than 0 and 1, which read as off and are written 0.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "settings/configuration_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon::settings;
  const std::span<const std::uint8_t> bytes(data, size);
  DisplaySettings display;
  CalibrationSettings calibration;
  if (!DecodeConfiguration(bytes, display, calibration)) {
    if (size >= kConfigurationSize) std::abort();
    return 0;
  }
  const ConfigurationRecord again = EncodeConfiguration(display, calibration);
  for (std::size_t i = 0; i < kConfigurationSize; ++i) {
    const bool optionWord = i >= 22 && i < 30;
    if (optionWord) continue;
    if (again[i] != bytes[i]) std::abort();  // colours, draw mode, float bit patterns
  }
  for (std::size_t at = 22; at < 30; at += 2) {
    const bool on = bytes[at] == 1 && bytes[at + 1] == 0;
    if (again[at] != (on ? 1 : 0) || again[at + 1] != 0) std::abort();
  }
  return 0;
}
