#include <gtest/gtest.h>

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
    const bool listed = run.out.find(std::string(" ") + option + " ") != std::string::npos ||
                        run.out.find(std::string(" ") + option + ",") != std::string::npos;
    EXPECT_TRUE(listed) << option;
  }
  for (const char* labels :
       {"AMS|PHS|ACR|CCR", "REC|TRI|HAN|HAM|BLA", "100kH|50kH", "x1|x2|x5|x10|x20"}) {
    EXPECT_NE(run.out.find(labels), std::string::npos) << labels;
  }
}

}  // namespace
}  // namespace quillon::cli
