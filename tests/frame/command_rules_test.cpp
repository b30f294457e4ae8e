/*
 * Checks that EvaluateCommand derives each command's enabled state and check mark from a
 * FrameState alone. One table drives the enabling case by case, and one state checks the marks of
 * the pane, pair and output commands.
 */
#include "frame/command_rules.h"

#include <gtest/gtest.h>

#include "frame/command_ids.h"

namespace quillon::frame {
namespace {

struct RuleCase {
  int command;
  bool running, holdsSamples, scope, spectrum, ams, generatorShows;
  bool enabled;
};

TEST(CommandRules, EnablingFollowsAcquisitionPanesAndTheRecord) {
  // Columns follow RuleCase: running, holding samples, scope, spectrum, AMS, generator showing,
  // then the expected result. Save As, Load Panel and Display are off while running even with
  // samples, and Exit stays on. An export needs its pane shown.
  const RuleCase cases[] = {
      {cmd::kRunStop, false, false, true, true, true, false, true},
      {cmd::kRunStop, true, false, false, true, true, false, true},  // running: Run/Stop stops it
      {cmd::kRunStop, false, false, true, true, true, true, false},  // the generator owns the input
      {cmd::kFileSave, false, false, true, true, true, false, false},  // nothing to save
      {cmd::kFileSave, false, true, true, true, true, false, true},
      {cmd::kFileSaveAs, true, true, true, true, true, false, false},
      {cmd::kScopeExport, false, true, false, true, true, false, false},
      {cmd::kSpectrumExport, false, true, true, true, true, false, true},
      {cmd::kSpectrumXScale, false, false, true, true, false, false, false},  // not AMS
      {cmd::kSpectrumYScale, false, false, true, false, true, false, false},  // pane closed
      {cmd::kSpectrumYScale, false, false, true, true, true, false, true},
      {cmd::kLoadPanel, true, false, true, true, true, false, false},
      {cmd::kCalibration, false, false, true, true, true, false, true},
      {cmd::kDisplay, true, false, true, true, true, false, false},
      {cmd::kExit, true, false, true, true, true, false, true},
  };
  for (const RuleCase& c : cases) {
    // Fields not set here keep FrameState's defaults.
    FrameState s;
    s.running = c.running;
    s.holdsSamples = c.holdsSamples;
    s.scopeShown = c.scope;
    s.spectrumShown = c.spectrum;
    s.spectrumIsAms = c.ams;
    s.generatorShowsSignal = c.generatorShows;
    EXPECT_EQ(EvaluateCommand(c.command, s).enabled, c.enabled) << "command " << c.command;
  }
}

TEST(CommandRules, CheckMarksFollowPanesPairsAndOutput) {
  FrameState s;
  s.scopeShown = false;
  s.spectrumPair = PairShown::Second;
  s.triggerPair = PairShown::None;
  s.outputRunning = true;
  // A hidden pane is unchecked. A pair is checked while its second toolbar shows and unchecked at
  // None.
  EXPECT_EQ(EvaluateCommand(cmd::kScopePane, s).checked, false);
  EXPECT_EQ(EvaluateCommand(cmd::kSpectrumPane, s).checked, true);
  EXPECT_EQ(EvaluateCommand(cmd::kSpectrumPair, s).checked, true);
  EXPECT_EQ(EvaluateCommand(cmd::kTriggerPair, s).checked, false);
  EXPECT_EQ(EvaluateCommand(cmd::kRunStopOutput, s).checked, true);
  // Notes carries no check mark at all, rather than an unchecked one.
  EXPECT_EQ(EvaluateCommand(cmd::kNotes, s).checked, std::nullopt);
}

}  // namespace
}  // namespace quillon::frame
