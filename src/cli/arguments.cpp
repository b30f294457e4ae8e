/*
 * Splits argv, from index first on, into positional words and an options map. Words are taken left
 * to right. "-o" always takes the next word, a "--name=value" word splits at its first '=', and a
 * "--name" takes the next word unless that word is itself an option. A repeated option overwrites
 * the earlier value, because the map holds one value per name.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "cli/cli_error.h"

namespace quillon::cli {
namespace {

bool IsOption(const std::string& word) {
  // A bare "--" fails the size check and is kept as a positional word, as is every single-dash
  // word other than -o.
  return word == "-o" || (word.size() > 2 && word.rfind("--", 0) == 0);
}

}  // namespace

Arguments::Arguments(int argc, char** argv, int first) {
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "-o") {  // the one short option: the output file
      // -o takes the next word even when it starts with "--"; as the last word, it gets an empty
      // value.
      options_["-o"] = i + 1 < argc ? argv[++i] : "";
    } else if (IsOption(word)) {
      const auto eq = word.find('=');
      if (eq != std::string::npos) {
        // Example: "--fft=1024" stores "--fft" → "1024", and "--a=b=c" stores "--a" → "b=c".
        options_[word.substr(0, eq)] = word.substr(eq + 1);
      } else if (i + 1 < argc && !IsOption(argv[i + 1])) {
        // "--fft 1024" uses up both words; in "--dc --fft 1024", --dc gets an empty value.
        options_[word] = argv[++i];
      } else {
        options_[word] = "";
      }
    } else {
      positional_.push_back(word);
    }
  }
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> Arguments::Unknown(const std::vector<std::string>& allowed) const {
  std::vector<std::string> unknown;
  for (const auto& [name, value] : options_) {
    // Names come out in the map's sorted order, not the order they were typed in.
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) unknown.push_back(name);
  }
  return unknown;
}

std::string OneFileToTextOutput(const Arguments& args, const std::string& command) {
  const auto out = args.Value("-o");
  // Usage error (exit 2) for zero or several positional words, no -o, or -o with an empty value,
  // such as a trailing -o.
  if (args.Positional().size() != 1 || !out || out->empty()) {
    throw UsageError(command + " takes one WAV file and -o OUT.txt");
  }
  return *out;
}

}  // namespace quillon::cli
