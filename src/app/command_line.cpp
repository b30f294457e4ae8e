/*
 * Turns the program's argument words into a StartRequest. A scan for --version, and then for
 * --help or -h, wins wherever those words appear. Otherwise one walk over the words takes at most
 * one file name. An empty word list gives Run with no document.
 */
#include "app/command_line.h"

#include <algorithm>

namespace quillon::app {

StartRequest ReadCommandLine(const std::vector<std::string>& words) {
  const auto given = [&](const char* word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  StartRequest request;
  if (given("--version")) {
    request.action = StartRequest::Action::PrintVersion;
    return request;
  }
  if (given("--help") || given("-h")) {
    request.action = StartRequest::Action::PrintHelp;
    return request;
  }
  bool optionsEnded = false;
  for (const std::string& word : words) {
    if (!optionsEnded && word == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" fails the size test and is taken as a file name. After "--", even "-x" is taken
    // as a file.
    if (!optionsEnded && word.size() > 1 && word.front() == '-') {
      return {StartRequest::Action::Refuse, std::nullopt, "unknown option " + word};
    }
    // The second file is refused even when it comes after "--".
    if (request.document) {
      return {StartRequest::Action::Refuse, std::nullopt, "opens one file at a time"};
    }
    request.document = word;
  }
  return request;
}

std::string CommandLineHelp() {
  return "Usage: quillon [FILE.wav]\n"
         "       quillon --version\n"
         "\n"
         "The Quillon instrument: oscilloscope, spectrum analyzer and signal generator on the\n"
         "sound card. FILE.wav opens once the splash has gone, as File > Open would.\n"
         "quillon-cli does the same work without a window.\n";
}

}  // namespace quillon::app
