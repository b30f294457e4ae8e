/*
 * Runs the CLI's help, version and usage-error paths as a process and checks their text. The
 * top-level help lists each command. Each command's help shows its synopsis, options, labels and
 * defaults. --version prints the build's QUILLON_VERSION. A missing or unknown command, or an
 * option a command does not take, exits with 2 and prints a usage line on stderr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_process.h"

namespace quillon::cli {
namespace {

using testing::RunCli;

TEST(CliHelp, ListsEveryCommand) {
  const auto run = RunCli("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.err.empty());
  for (const char* command :
       {"info", "export", "analyze", "generate", "play", "capture", "render", "devices", "panel"}) {
    // A command counts only at the start of a two-space-indented line followed by a space, so a
    // name that appears inside other text does not match.
    EXPECT_NE(run.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;
  }
}

TEST(CliHelp, CommandHelpShowsItsSynopsis) {
  const auto run = RunCli("panel --help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Usage: quillon-cli panel defaults -o FILE.psf | panel show FILE.psf"),
            std::string::npos);
}

TEST(CliHelp, UsageErrorsExitWithTwoAndPrintTheUsage) {
  // The empty string runs the CLI with no command at all.
  for (const char* args : {"", "frobnicate", "--nonsense"}) {
    const auto run = RunCli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("Usage: quillon-cli COMMAND"), std::string::npos) << args;
    EXPECT_TRUE(run.out.empty()) << args;
  }
}

TEST(CliHelp, RenderHelpListsEveryViewOptionWithItsLabels) {
  const auto run = RunCli("render --help");
  EXPECT_EQ(run.status, 0);
  for (const char* option :
       {"--scope",   "--spectrum", "--size",    "--type",      "--x-range",       "--x-mult",
        "--a-range", "--a-mult",   "--b-range", "--b-mult",    "--spectrum-type", "--fft",
        "--window",  "--sx-range", "--sx-mult", "--sa-range",  "--sb-range",      "--sa-mult",
        "--sb-mult", "--log",      "--db",      "--normalized"}) {
    // An option may be followed by a space (before its value or description) or by a comma (in a
    // list of aliases).
    const bool listed = run.out.find(std::string(" ") + option + " ") != std::string::npos ||
                        run.out.find(std::string(" ") + option + ",") != std::string::npos;
    EXPECT_TRUE(listed) << option;
  }
  for (const char* labels :
       {"AMS|PHS|ACR|CCR", "REC|TRI|HAN|HAM|BLA", "100kH|50kH", "x1|x2|x5|x10|x20"}) {
    EXPECT_NE(run.out.find(labels), std::string::npos) << labels;
  }
}

TEST(CliHelp, VersionIsTheProjectsVersion) {
  const auto run = RunCli("--version");
  EXPECT_EQ(run.status, 0);
  // QUILLON_VERSION is a compile-time macro, so the output must match the build under test.
  EXPECT_EQ(run.out, std::string("quillon-cli ") + QUILLON_VERSION + "\n");
  EXPECT_TRUE(run.err.empty());
}

// Each command's help names its options with the labels of the lists they
// set and their defaults, where a synopsis said only "[generator options]".
TEST(CliHelp, EachCommandsHelpListsItsOptionsLabelsAndDefaults) {
  struct Case {
    const char* command;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"generate",
       {" --wave-a NAME", "None|Sine|Square|Triangle|SawTooth|WhiteNoise|PinkNoise|MultiTones",
        "channel A's waveform; default Sine", " --sweep-a START:END[:lin|log]",
        " --sweep-seconds D", "default 1", " --tones FILE.tcf", " --panel FILE.psf", " --text"}},
      {"play", {" --device DEVICE", "system|loopback", " --freq-b HZ", "default 1000"}},
      {"capture",
       {" --trigger MODE", "None|Repeat|Single", "default Repeat", " --points N", "default 441",
        " --records K", " --wave-b NAME"}},
      {"analyze", {" --type TYPE", "AMS|PHS|ACR|CCR", " --dc on|off", " --channels CH"}},
      {"info", {" --panel FILE.psf", " --config FILE.cfg"}},
      {"panel", {" -o FILE.psf"}},
  };
  for (const Case& c : cases) {
    const auto run = RunCli(std::string(c.command) + " --help");
    EXPECT_EQ(run.status, 0) << c.command;
    for (const std::string& text : c.shown) {
      EXPECT_NE(run.out.find(text), std::string::npos) << c.command << ": " << text;
    }
  }
}

// An option the command does not take is refused, not ignored: before, info,
// export, analyze and panel read past it.
TEST(CliHelp, EveryCommandRefusesAnOptionItDoesNotTake) {
  // Each case pairs a valid command with an option that belongs to another command, or with no
  // command at all.
  for (const char* command : {"info x.wav --fft 512", "export x.wav -o y.txt --frobnicate",
                              "analyze x.wav -o y.txt --scope z.png", "panel show x.psf --rate 8",
                              "devices --device loopback", "generate -o x.wav --points 10"}) {
    const auto run = RunCli(command);
    EXPECT_EQ(run.status, 2) << command;
    // The refusal must both name the unaccepted option and show the command's usage.
    EXPECT_NE(run.err.find(" does not take --"), std::string::npos) << command << ": " << run.err;
    EXPECT_NE(run.err.find("Usage: quillon-cli "), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace quillon::cli
