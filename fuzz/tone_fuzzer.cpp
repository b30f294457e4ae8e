// Tone configuration text: any bytes read without harm, and whatever is read
// is written as a text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/tone_file.h"

using namespace quillon::generator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The editor's list lines may hold blanks, which tokens never do.
  (void)ParseToneLine(text);

  ToneConfiguration tones;
  if (!ReadToneText(text, tones).ok()) return 0;
  if (tones.a.count < 0 || tones.a.count > kMaxTones || tones.b.count < 0 ||
      tones.b.count > kMaxTones) {
    __builtin_trap();
  }
  const std::string written = FormatToneFile(tones);
  ToneConfiguration again;
  if (!ReadToneText(written, again).ok() || FormatToneFile(again) != written) __builtin_trap();
  return 0;
}
