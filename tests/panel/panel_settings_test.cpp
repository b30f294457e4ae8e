/*
 * Checks that MakeDefaultPanel leaves every value table at its built-in default with fixed display
 * flags, and that ResetPanelDefaults returns a changed panel and generator to those same defaults.
 * The reset tests also check two things: the tables keep their storage, and a panel whose tables
 * were never built gets them built.
 */
#include "panel/panel_settings.h"

#include <gtest/gtest.h>

namespace quillon::panel {
namespace {

TEST(PanelSettings, DefaultPanelHasEveryTableAtItsDefault) {
  const PanelSettings panel = MakeDefaultPanel();
  for (const ValueTable& t : panel.tables.All()) {
    EXPECT_FALSE(t.labels.empty()) << t.name;
    EXPECT_EQ(t.current, t.builtInDefault) << t.name;
  }
  EXPECT_EQ(panel.scopeShown, 1);
  EXPECT_EQ(panel.spectrumShown, 1);
  EXPECT_EQ(panel.reservedShown, 0);
  EXPECT_EQ(panel.generatorOpen, 0);
  EXPECT_EQ(panel.spectrumLogX, 0);
  EXPECT_EQ(panel.spectrumDbY, 0);
  EXPECT_EQ(panel.spectrumNormalized, 1);
}

TEST(PanelSettings, ResetUndoesEveryChange) {
  PanelSettings panel = MakeDefaultPanel();
  // Shifting every choice by one moves each table off its default, so any table the reset skipped
  // would fail the comparison below.
  for (ValueTable& t : panel.tables.All()) t.current = t.builtInDefault + 1;
  panel.scopeShown = 0;
  panel.spectrumShown = 0;
  panel.reservedShown = 1;
  panel.generatorOpen = 1;
  panel.spectrumLogX = 1;
  panel.spectrumDbY = 1;
  panel.spectrumNormalized = 0;
  generator::GeneratorSettings generator;
  generator.frequencyA = 5000;
  generator.sweepEnabled = true;
  generator.sweepEndB = 20000;
  generator.sourceFileName = "tones.tcf";
  // The address of the first label is kept so the final check can tell whether the reset rebuilt
  // the label vectors or only rewound their choices.
  const std::string* firstLabel = &panel.tables[TableId::ScopeXRange].labels.front();

  ResetPanelDefaults(panel, generator);

  const PanelSettings expected = MakeDefaultPanel();
  for (std::size_t i = 0; i < kTableCount; ++i) {
    EXPECT_EQ(panel.tables.All()[i].current, expected.tables.All()[i].current)
        << panel.tables.All()[i].name;
  }
  // RecordLength holds its number directly rather than an index, so its default reads as the point
  // count 441.
  EXPECT_EQ(panel.tables[TableId::RecordLength].current, 441);
  EXPECT_EQ(panel.scopeShown, 1);
  EXPECT_EQ(panel.spectrumShown, 1);
  EXPECT_EQ(panel.reservedShown, 0);
  EXPECT_EQ(panel.generatorOpen, 0);
  EXPECT_EQ(panel.spectrumLogX, 0);
  EXPECT_EQ(panel.spectrumDbY, 0);
  EXPECT_EQ(panel.spectrumNormalized, 1);
  EXPECT_EQ(generator.frequencyA, 1000u);
  EXPECT_FALSE(generator.sweepEnabled);
  EXPECT_EQ(generator.sweepEndB, 1000u);
  EXPECT_EQ(generator.sourceFileName, "");
  // The tables themselves were kept, only their choices went back.
  EXPECT_EQ(&panel.tables[TableId::ScopeXRange].labels.front(), firstLabel);
}

TEST(PanelSettings, ResetBuildsTablesThatWereNeverBuilt) {
  // Starts from a default-constructed PanelSettings rather than MakeDefaultPanel, so the reset
  // itself must supply the tables whose label is read below.
  PanelSettings panel;
  generator::GeneratorSettings generator;
  ResetPanelDefaults(panel, generator);
  EXPECT_EQ(panel.tables[TableId::SamplingFrequency].CurrentLabel(), "44100H");
}

}  // namespace
}  // namespace quillon::panel
