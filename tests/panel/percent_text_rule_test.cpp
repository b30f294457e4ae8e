/*
 * Checks that ApplyPercentTextRule reads a trigger level or delay edit, clamps its number to ±100,
 * returns that number and writes it back with a percent sign. Text that already ends in % is left
 * as typed but still read and clamped. Only a non-zero level typed without its sign sets
 * levelMarkerShown.
 */
#include "panel/percent_text_rule.h"

#include <gtest/gtest.h>

#include "panel/control_ids.h"

namespace quillon::panel {
namespace {

TEST(PercentTextRule, TextWithoutItsSignIsClampedAndRewritten) {
  struct Case {
    int controlId;
    const char* typed;
    const char* shown;
    long value;
    bool marker;
  };
  const Case cases[] = {
      {ids::kTriggerLevel, "250", "100%", 100, true},
      {ids::kTriggerLevel, "-7", "-7%", -7, true},
      {ids::kTriggerLevel, "-300", "-100%", -100, true},
      {ids::kTriggerLevel, "0", "0%", 0, false},
      {ids::kTriggerLevel, "abc", "0%", 0, false},
      {ids::kTriggerLevel, "", "0%", 0, false},
      {ids::kTriggerLevel, "30%", "30%", 30, false},  // already rewritten: left alone
      {ids::kTriggerDelay, "55", "55%", 55, false},   // the delay never shows markers
      {ids::kTriggerDelay, "150%", "150%", 100, false},
  };
  // Fresh toolbars and trigger structs for each case keep a marker or text from carrying over into
  // the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ParameterToolbars toolbars;
    TriggerParameters trigger;
    toolbars.SetText(c.controlId, c.typed);
    EXPECT_EQ(ApplyPercentTextRule(toolbars, c.controlId, trigger), c.value);
    EXPECT_EQ(toolbars.Control(c.controlId).text, c.shown);
    EXPECT_EQ(trigger.levelMarkerShown, c.marker);
  }
}

}  // namespace
}  // namespace quillon::panel
