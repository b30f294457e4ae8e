/*
 * Reads and writes the multitone configuration as text: the token "#1", channel A's lines, "#2",
 * then channel B's lines. Reading goes ReadTextFile, SplitToneText, ParseToneList, and writing
 * goes ToneListLines, JoinToneText, then an atomic write. Both paths record the path in
 * settings.sourceFileName only on success.
 */
#include "generator/tone_file.h"

#include <algorithm>
#include <span>

#include "generator/read_text_file.h"
#include "platform/atomic_file.h"

namespace quillon::generator {
namespace {

// The next whitespace-separated token of text (empty at the end), with text
// advanced past it.
std::string_view NextToken(std::string_view& text) {
  constexpr std::string_view kWhitespace = " \t\n\v\f\r";
  // find returns npos when nothing matches; min turns that into the end, so trailing whitespace
  // yields an empty token.
  const std::size_t begin = std::min(text.find_first_not_of(kWhitespace), text.size());
  const std::size_t end = std::min(text.find_first_of(kWhitespace, begin), text.size());
  const std::string_view token = text.substr(begin, end - begin);
  // Drops only the token; the next call skips the whitespace after it.
  text.remove_prefix(end);
  return token;
}

void AppendLines(std::string& text, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
}

}  // namespace

std::vector<std::string> ToneListLines(const ToneList& list) {
  std::vector<std::string> lines;
  // The clamp keeps a bad count inside the array, a negative count giving no lines; tones are
  // numbered from 1.
  const int count = std::clamp(list.count, 0, kMaxTones);
  for (int i = 0; i < count; ++i)
    lines.push_back(FormatToneLine(i + 1, list.tones[static_cast<std::size_t>(i)]));
  return lines;
}

std::optional<ToneLines> SplitToneText(std::string_view text) {
  // The first token must be "#1"; anything else is not a tone file.
  if (NextToken(text) != "#1") return std::nullopt;
  ToneLines lines;
  std::vector<std::string>* list = &lines.a;
  // Each whitespace-separated token counts as one line, and the empty token at the end of the text
  // ends the loop.
  for (std::string_view token = NextToken(text); !token.empty(); token = NextToken(text)) {
    // Only the first "#2" switches lists, even when A is full; a later "#2" is kept as a line of
    // B.
    if (list == &lines.a && token == "#2") {
      list = &lines.b;
    } else if (list->size() < static_cast<std::size_t>(kMaxTones)) {
      list->emplace_back(token);
    } else {
      // Tokens beyond 32 in a list are counted so the caller can report them.
      ++lines.ignoredLines;
    }
  }
  return lines;
}

std::string JoinToneText(const ToneLines& lines) {
  std::string text = "#1\n";
  AppendLines(text, lines.a);
  text += "#2\n";
  AppendLines(text, lines.b);
  return text;
}

ToneList ParseToneList(const std::vector<std::string>& lines) {
  ToneList list;
  for (const std::string& line : lines) {
    if (list.count == kMaxTones) break;
    list.tones[static_cast<std::size_t>(list.count++)] = ParseToneLine(line);
  }
  return list;
}

ToneReadResult ReadToneText(std::string_view text, ToneConfiguration& tones) {
  const std::optional<ToneLines> lines = SplitToneText(text);
  // On failure the tones are left as they were.
  if (!lines) return {kNotToneFileMessage};
  // Both lists are replaced together, so a file never mixes with the previous configuration.
  tones = {ParseToneList(lines->a), ParseToneList(lines->b)};
  ToneReadResult result;
  result.ignoredLines = lines->ignoredLines;
  return result;
}

std::optional<std::string> ReadToneFile(const std::string& path, ToneConfiguration& tones,
                                        GeneratorSettings& settings) {
  const TextFileRead read = ReadTextFile(path, kMaxToneFileBytes, kToneFileKind);
  if (read.error) return read.error;
  // An unopenable file returns quietly, leaving tones and settings unchanged.
  if (!read.text) return std::nullopt;
  ToneReadResult result = ReadToneText(*read.text, tones);
  if (!result.ok()) return std::move(result.error);
  settings.sourceFileName = path;
  return std::nullopt;
}

std::string FormatToneFile(const ToneConfiguration& tones) {
  return JoinToneText({ToneListLines(tones.a), ToneListLines(tones.b)});
}

std::optional<std::string> WriteToneFile(const std::string& path, const ToneConfiguration& tones,
                                         GeneratorSettings& settings) {
  const std::string text = FormatToneFile(tones);
  // On failure, settings.sourceFileName keeps its old path.
  if (!platform::WriteFileAtomically(path, std::span<const char>(text.data(), text.size()))) {
    return kToneFileCreateFailedMessage;
  }
  settings.sourceFileName = path;
  return std::nullopt;
}

}  // namespace quillon::generator
