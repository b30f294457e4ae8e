// quillon's own command line: a file to open, --version and --help, and
// what it refuses.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::app {
namespace {

using Action = StartRequest::Action;

// The table shows that --version or --help wins over anything else on the line, even a file or an
// unknown option before it. Without them, a second file or an unknown option is refused. After
// "--", a word that starts with a dash is taken as the file, and a lone "-" is a file too.
TEST(CommandLine, ReadsAFileVersionHelpAndRefusesTheRest) {
  struct Case {
    std::vector<std::string> words;
    Action action;
    std::string document;  // empty: none
  };
  const Case cases[] = {
      {{}, Action::Run, ""},
      {{"record.wav"}, Action::Run, "record.wav"},
      {{"--", "-odd.wav"}, Action::Run, "-odd.wav"},
      {{"-"}, Action::Run, "-"},
      {{"--version"}, Action::PrintVersion, ""},
      {{"record.wav", "--version"}, Action::PrintVersion, ""},
      {{"--bogus", "--version"}, Action::PrintVersion, ""},
      {{"--help"}, Action::PrintHelp, ""},
      {{"-h", "x.wav"}, Action::PrintHelp, ""},
      {{"--bogus"}, Action::Refuse, ""},
      {{"a.wav", "b.wav"}, Action::Refuse, ""},
      {{"a.wav", "-x"}, Action::Refuse, ""},
  };
  for (const Case& c : cases) {
    const StartRequest request = ReadCommandLine(c.words);
    std::string shown;
    for (const auto& w : c.words) shown += w + " ";
    EXPECT_EQ(request.action, c.action) << shown;
    // An absent document compares as the empty string, so an empty entry in the table means no
    // document was read.
    EXPECT_EQ(request.document.value_or(""), c.document) << shown;
    // Only a refusal carries a problem text; every other action must leave it empty.
    EXPECT_EQ(request.problem.empty(), c.action != Action::Refuse) << shown;
  }
}

}  // namespace
}  // namespace quillon::app
