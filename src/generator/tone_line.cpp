#include "generator/tone_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "generator/waveform_labels.h"

namespace quillon::generator {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// The text from begin up to end (npos: the line's end); empty when the
// delimiters come in the wrong order.
std::string_view Field(std::string_view line, std::size_t begin, std::size_t end) {
  if (end == std::string_view::npos) end = line.size();
  return begin <= end ? Trim(line.substr(begin, end - begin)) : std::string_view{};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::uint32_t LeadingFrequency(std::string_view text) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::uint64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = std::min(value * 10 + static_cast<unsigned>(text[i] - '0'), kMax);
  }
  return negative ? 0 : static_cast<std::uint32_t>(value);
}

// Locale-independent: a Qt program runs under the user's locale, where C's
// atof may want a decimal comma.
float LeadingAmplitude(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return 0;
  }
  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return 0;
  const auto amplitude = static_cast<float>(value);
  return std::isfinite(amplitude) ? amplitude : 0.0f;
}

}  // namespace

ToneEntry ParseToneLine(std::string_view line) {
  constexpr auto npos = std::string_view::npos;
  const std::size_t p1 = line.find(':');
  const std::size_t p2 = line.find(',');
  const std::size_t p3 = p2 == npos ? npos : line.find(',', p2 + 1);
  const std::size_t wBegin = p1 == npos ? 0 : p1 + 1;

  ToneEntry tone;
  tone.waveform = WaveformCodeOfLabel(Field(line, wBegin, p2));
  if (p2 != npos) tone.frequency = LeadingFrequency(Field(line, p2 + 1, p3));
  if (p3 != npos) tone.relativeAmplitude = LeadingAmplitude(Field(line, p3 + 1, npos));
  return tone;
}

std::string FormatToneLine(int position, const ToneEntry& tone) {
  std::string line = std::to_string(position);
  line += ':';
  line += WaveformLabel(tone.waveform);
  line += ',';
  if (tone.waveform == kWhiteNoise || tone.waveform == kPinkNoise) {
    line += "---";
  } else {
    line += std::to_string(tone.frequency);
    line += "Hz";
  }
  line += ',';
  // "%f" as C prints it in the "C" locale, whatever the user's locale is;
  // the largest float takes 47 characters.
  char amplitude[64];
  char* const end =
      std::to_chars(amplitude, amplitude + sizeof amplitude,
                    static_cast<double>(tone.relativeAmplitude), std::chars_format::fixed, 6)
          .ptr;
  line.append(amplitude, end);
  return line;
}

}  // namespace quillon::generator
