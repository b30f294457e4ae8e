#pragma once
// Tone configuration files (.tcf): the text form of a ToneConfiguration.
// Whitespace-free lines, each ended by "\n": "#1", one tone line per
// channel-A tone, "#2", then one tone line per channel-B tone to the end:
//   #1
//   1:Sine,1000Hz,1.000000
//   2:Square,3000Hz,0.330000
//   #2
//   1:PinkNoise,---,0.500000
// "default.tcf" in the program directory holds the start-up configuration.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/generator_settings.h"
#include "generator/tone_configuration.h"
#include "generator/tone_line.h"

namespace quillon::generator {

inline constexpr char kDefaultToneFile[] = "default.tcf";

inline constexpr char kNotToneFileMessage[] =
    "The file is not in Tone Configuration File (tcf) Format.";
inline constexpr char kToneFileCreateFailedMessage[] = "fail to create the file";

// Far above the 64 lines of two full lists: anything larger is no tone file.
inline constexpr std::size_t kMaxToneFileBytes = std::size_t{1} << 20;
inline constexpr char kToneFileKind[] = "tone configuration file";

struct ToneReadResult {
  std::optional<std::string> error;  // the message to show; nullopt on success
  // Tone lines past the 32 a channel can hold; they are left out.
  int ignoredLines = 0;
  bool ok() const { return !error.has_value(); }
};

// A file's tone lines as text, per channel, at most 32 each.
struct ToneLines {
  std::vector<std::string> a;
  std::vector<std::string> b;
  int ignoredLines = 0;  // lines past the 32 a channel can hold
};

// The tokens of a file (whitespace-separated), each channel's tone lines
// unchanged: channel A's up to "#2", channel B's after it, the first 32 of
// each. nullopt when the first token is not exactly "#1".
std::optional<ToneLines> SplitToneText(std::string_view text);
// "#1", A's lines, "#2", B's lines, each followed by "\n".
std::string JoinToneText(const ToneLines& lines);
// The tones of lines (ParseToneLine), the first 32.
ToneList ParseToneList(const std::vector<std::string>& lines);
// The list's tones as numbered lines (FormatToneLine), the first 32.
std::vector<std::string> ToneListLines(const ToneList& list);

// Reads whitespace-separated tokens. The first must be exactly "#1", or the
// result is kNotToneFileMessage and tones is unchanged. Then every token is a
// tone line (ParseToneLine) of channel A until "#2", and of channel B after
// it; without "#2" channel B is empty. Each channel keeps its first 32 lines.
// On success tones holds exactly what was read: counts and slots, with the
// unused slots cleared.
ToneReadResult ReadToneText(std::string_view text, ToneConfiguration& tones);

// A file that cannot be opened: nullopt and nothing changes. A file that is
// not a regular file, holds more than kMaxToneFileBytes or fails to read:
// that error, nothing changes. Otherwise ReadToneText's error, if any; on
// success settings.sourceFileName becomes path.
std::optional<std::string> ReadToneFile(const std::string& path, ToneConfiguration& tones,
                                        GeneratorSettings& settings);

// The file's text for tones (counts outside 0 … 32 are taken as the nearest
// end of that range).
std::string FormatToneFile(const ToneConfiguration& tones);

// Writes the file atomically: nullopt on success, with
// settings.sourceFileName = path; otherwise kToneFileCreateFailedMessage and
// any previous file stays whole.
std::optional<std::string> WriteToneFile(const std::string& path, const ToneConfiguration& tones,
                                         GeneratorSettings& settings);

}  // namespace quillon::generator
