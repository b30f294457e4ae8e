#pragma once
// What the window program's command line asks for:
//   quillon [FILE.wav]      start, and open FILE.wav once the splash has gone
//   quillon --version       print the version
//   quillon --help          print the usage
// Qt's own options (-platform, -style, ...) are taken out by QApplication
// before the words are read for a file; --version and --help are read
// before, so that they need no display.
#include <optional>
#include <string>
#include <vector>

namespace quillon::app {

struct StartRequest {
  enum class Action { Run, PrintVersion, PrintHelp, Refuse };
  Action action = Action::Run;
  std::optional<std::string> document;  // Run: the WAV document to open after the splash
  std::string problem;                  // Refuse: what is wrong, for the usage error
};

// words: the arguments after the program's name. --version or --help
// anywhere wins; otherwise an unknown option or a second file is refused.
// "--" ends the options, so a file may start with '-'.
StartRequest ReadCommandLine(const std::vector<std::string>& words);

// The usage --help prints.
std::string CommandLineHelp();

}  // namespace quillon::app
