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
  const std::size_t begin = std::min(text.find_first_not_of(kWhitespace), text.size());
  const std::size_t end = std::min(text.find_first_of(kWhitespace, begin), text.size());
  const std::string_view token = text.substr(begin, end - begin);
  text.remove_prefix(end);
  return token;
}

void AppendList(std::string& text, const ToneList& list) {
  const int count = std::clamp(list.count, 0, kMaxTones);
  for (int i = 0; i < count; ++i) {
    text += FormatToneLine(i + 1, list.tones[static_cast<std::size_t>(i)]);
    text += '\n';
  }
}

}  // namespace

ToneReadResult ReadToneText(std::string_view text, ToneConfiguration& tones) {
  if (NextToken(text) != "#1") return {kNotToneFileMessage};

  ToneConfiguration read;
  ToneReadResult result;
  ToneList* list = &read.a;
  for (std::string_view token = NextToken(text); !token.empty(); token = NextToken(text)) {
    if (list == &read.a && token == "#2") {
      list = &read.b;
    } else if (list->count < kMaxTones) {
      list->tones[static_cast<std::size_t>(list->count++)] = ParseToneLine(token);
    } else {
      ++result.ignoredLines;
    }
  }
  tones = read;
  return result;
}

std::optional<std::string> ReadToneFile(const std::string& path, ToneConfiguration& tones,
                                        GeneratorSettings& settings) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  ToneReadResult result = ReadToneText(*text, tones);
  if (!result.ok()) return std::move(result.error);
  settings.sourceFileName = path;
  return std::nullopt;
}

std::string FormatToneFile(const ToneConfiguration& tones) {
  std::string text = "#1\n";
  AppendList(text, tones.a);
  text += "#2\n";
  AppendList(text, tones.b);
  return text;
}

std::optional<std::string> WriteToneFile(const std::string& path, const ToneConfiguration& tones,
                                         GeneratorSettings& settings) {
  const std::string text = FormatToneFile(tones);
  if (!platform::WriteFileAtomically(path, std::span<const char>(text.data(), text.size()))) {
    return kToneFileCreateFailedMessage;
  }
  settings.sourceFileName = path;
  return std::nullopt;
}

}  // namespace quillon::generator
