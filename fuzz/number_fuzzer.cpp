// libFuzzer target: numbers typed into a dialog's edit box. Any text reads
// without fault, and a float shown by NumberText reads back as that float.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "units/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon::platform;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<double> value = ParseNumberText(text);
  if (!value || !std::isfinite(*value) || std::fabs(*value) > 3e38) return 0;
  const auto shown = static_cast<float>(*value);
  const std::optional<double> again = ParseNumberText(NumberText(shown));
  if (!again || static_cast<float>(*again) != shown) std::abort();
  return 0;
}
