/*
 * Runs the CLI's devices command as a process on the server guarded by QUILLON_NEED_PULSE_SERVER
 * and checks its listing: the null sink and its monitor with channel count and rate list, inputs
 * before outputs, one device per line. Any extra word or option makes it a usage error with status
 * 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_process.h"
#include "support/pulse_server.h"

namespace quillon::cli {
namespace {

using testing::RunCli;

TEST(CliDevices, ListsTheServersSinkAndMonitorAsDefaults) {
  QUILLON_NEED_PULSE_SERVER();
  const auto run = RunCli("devices");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_NE(run.out.find("input=Monitor of Null Output;channels=2;rates="), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("output=Null Output;channels=2;rates="), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(",44100,"), std::string::npos) << run.out;
  // Inputs first; every line is one device with its default mark last.
  EXPECT_LT(run.out.find("input="), run.out.find("output="));
  std::size_t lines = 0;
  // Stepping one past each match lets find move on to the next mark. The count equals the newline
  // count only if every line holds exactly one ";default=".
  for (std::size_t at = 0; (at = run.out.find(";default=", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')));
}

TEST(CliDevices, TakesNoArguments) {
  EXPECT_EQ(RunCli("devices extra").status, 2);
  EXPECT_EQ(RunCli("devices --all").status, 2);
}

}  // namespace
}  // namespace quillon::cli
