/*
 * Reads waveform-library text into the WaveformLibrary's two channel arrays. ParseWaveformLibrary
 * makes two passes over the text with ForEachPoint: the first counts points so the arrays can be
 * sized, the second stores them. Each line is cut up by ParsePoint using TakeNumber and TakeComma,
 * and the first line that does not match ends the data for both passes alike. LoadWaveformLibrary
 * reads the file with a size cap, runs the parser, turns a failed allocation into an out-of-memory
 * message and records the path only on success.
 */
#include "generator/waveform_library_file.h"

#include <algorithm>
#include <charconv>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include "generator/read_text_file.h"
#include "platform/regular_file.h"

namespace quillon::generator {
namespace {

constexpr std::string_view kBlanks = " \t\v\f\r";

struct LibraryPoint {
  float a = 0;
  float b = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Takes one "%f" number off the front of text: blanks, then a sign, digits
// with an optional fraction, and an exponent when digits follow its 'e'.
std::optional<float> TakeNumber(std::string_view& text) {
  // min turns npos into size, so text made only of blanks yields no digits and no number.
  std::size_t i = std::min(text.find_first_not_of(kBlanks), text.size());
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t integerEnd = SkipDigits(text, i);
  std::size_t end = integerEnd;
  // Counts digits on both sides of the point, so "-.5" passes but "." or "-" alone gives nullopt.
  std::size_t digits = integerEnd - i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = SkipDigits(text, end + 1);
    digits += fractionEnd - (end + 1);
    end = fractionEnd;
  }
  if (digits == 0) return std::nullopt;
  // The exponent is taken only when a digit follows it, so in "1e,2,3" the 'e' is left in place
  // and the comma check after it fails.
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t j = end + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) end = SkipDigits(text, j);
  }

  // from_chars knows no '+', and reads the same digits whatever the locale.
  std::string_view number = text.substr(start, end - start);
  if (number.front() == '+') number.remove_prefix(1);
  float value = 0;
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || stop != number.data() + number.size()) return std::nullopt;
  // end is an index into text, so the leading blanks are removed together with the number.
  text.remove_prefix(end);
  return value;
}

bool TakeComma(std::string_view& text) {
  if (text.empty() || text.front() != ',') return false;
  text.remove_prefix(1);
  return true;
}

std::optional<LibraryPoint> ParsePoint(std::string_view line) {
  const std::optional<float> t = TakeNumber(line);
  if (!t || !TakeComma(line)) return std::nullopt;
  const std::optional<float> a = TakeNumber(line);
  if (!a || !TakeComma(line)) return std::nullopt;
  const std::optional<float> b = TakeNumber(line);
  // kBlanks holds '\r', so a line ending in CRLF still matches.
  if (!b || line.find_first_not_of(kBlanks) != std::string_view::npos) return std::nullopt;
  return LibraryPoint{*a, *b};
}

// Calls visit for each point in order; true when a line that does not match
// ended the data.
template <typename Visit>
bool ForEachPoint(std::string_view text, Visit visit) {
  while (!text.empty()) {
    // min makes a last line with no '\n' run to the text's end.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.find_first_not_of(kBlanks) == std::string_view::npos) continue;
    const std::optional<LibraryPoint> point = ParsePoint(line);
    if (!point) return true;
    visit(*point);
  }
  return false;
}

}  // namespace

LibraryLoadResult ParseWaveformLibrary(std::string_view text, WaveformLibrary& library) {
  library.pointCount = 0;

  std::size_t count = 0;
  LibraryLoadResult result;
  // Only the first pass sets stoppedEarly; the second reads the same text and stops at the same
  // line.
  result.stoppedEarly = ForEachPoint(text, [&count](const LibraryPoint&) { ++count; });
  // More than 1024 points gives new arrays of exactly count; otherwise arrays already 1024 or
  // larger are kept, so there is room for the second pass's writes.
  if (count > kLibraryInitialPoints) {
    library.a = std::vector<float>(count);
    library.b = std::vector<float>(count);
  } else if (library.a.size() < kLibraryInitialPoints || library.b.size() < kLibraryInitialPoints) {
    library.a.resize(std::max(library.a.size(), kLibraryInitialPoints));
    library.b.resize(std::max(library.b.size(), kLibraryInitialPoints));
  }

  std::size_t p = 0;
  ForEachPoint(text, [&library, &p](const LibraryPoint& point) {
    library.a[p] = point.a;
    library.b[p] = point.b;
    ++p;
  });
  // pointCount was set to 0 at the start and stays 0, though the array contents were already
  // overwritten.
  if (p < 2) {
    result.error = kTooFewLibraryPointsMessage;
    return result;
  }
  library.pointCount = p;
  return result;
}

std::optional<std::string> LoadWaveformLibrary(const std::string& path, WaveformLibrary& library,
                                               GeneratorSettings& settings) {
  library.pointCount = 0;
  const TextFileRead read = ReadTextFile(path, kMaxLibraryFileBytes, kLibraryFileKind);
  if (read.error) return read.error;
  if (!read.text) return std::nullopt;
  LibraryLoadResult result;
  try {
    result = ParseWaveformLibrary(*read.text, library);
  } catch (const std::bad_alloc&) {
    library.pointCount = 0;
    return platform::FileProblemText(platform::FileProblem::OutOfMemory, path, kLibraryFileKind);
  }
  if (!result.ok()) return std::move(result.error);
  settings.sourceFileName = path;
  return std::nullopt;
}

}  // namespace quillon::generator
