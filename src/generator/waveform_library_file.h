#pragma once
// Waveform library files (.wfl): one period of an arbitrary waveform, one
// point per line as three decimal numbers "t,a,b", e.g.
//   0,0,1
//   1,1,0
//   2,0,-1
// t is ignored (a time or an index), a is the channel-A value, b the
// channel-B value; at least 2 points. The program only reads these files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "generator/generator_settings.h"
#include "generator/waveform_library.h"

namespace quillon::generator {

// A period of a second at 96 kHz takes about 2 MB of text; anything far
// larger is no waveform library.
inline constexpr std::size_t kMaxLibraryFileBytes = std::size_t{64} << 20;
inline constexpr char kLibraryFileKind[] = "waveform library file";

inline constexpr char kTooFewLibraryPointsMessage[] =
    "The minimum number of data points allowed for each channel is 2.";

struct LibraryLoadResult {
  std::optional<std::string> error;  // the message to show; nullopt on success
  // A line that is not three numbers ended the data before the text's end.
  bool stoppedEarly = false;
  bool ok() const { return !error.has_value(); }
};

// Drops the current library (pointCount 0), then reads points line by line.
// A line matches as C's "%f,%f,%f" pattern reads it: each number may follow
// blanks and has an optional sign, digits with an optional fraction and an
// optional exponent ("  -1.5e-3"); each comma follows its number directly;
// only whitespace may follow the third number. Lines of whitespace alone are
// passed over. The first line that does not match ends the data; so does a
// number beyond a float's range either way (1e39, 1e-50), and so do the words
// inf and nan, which are no decimal numbers: every point is finite. With more than 1024 points both
// arrays are replaced by arrays of exactly that many points; otherwise they are reused. Fewer than
// 2 points: kTooFewLibraryPointsMessage and pointCount stays 0.
LibraryLoadResult ParseWaveformLibrary(std::string_view text, WaveformLibrary& library);

// Drops the current library first; a file that cannot be opened leaves
// none, without a message (nullopt). A file that is not a regular file,
// holds more than kMaxLibraryFileBytes or fails to read: that error.
// Otherwise ParseWaveformLibrary's
// error, if any; on success settings.sourceFileName becomes path.
std::optional<std::string> LoadWaveformLibrary(const std::string& path, WaveformLibrary& library,
                                               GeneratorSettings& settings);

}  // namespace quillon::generator
