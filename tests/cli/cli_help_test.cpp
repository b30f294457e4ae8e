#include <gtest/gtest.h>

#include "cli_process.h"

namespace quillon::cli {
namespace {

using testing::RunCli;

TEST(CliHelp, ListsEveryCommand) {
  const auto run = RunCli("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.err.empty());
  for (const char* command : {"info", "export", "analyze", "generate", "play", "capture", "render",
                              "devices", "panel"}) {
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

TEST(CliHelp, APaneNotYetDrawableFailsClearly) {
  const auto run = RunCli("render x.wav --spectrum s.png");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("The spectrum analyzer pane cannot be rendered in this version."), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace quillon::cli
