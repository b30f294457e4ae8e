/*
 * Tests the startup phase helpers. TakeViewStart returns FromPanel and advances the phase by one
 * step per call until Started, and from then on views fit to the record. NewDocumentKindFor gives
 * each phase its own document kind, and AutoRunAllowed is true only at Started.
 */
#include "frame/startup_phase.h"

#include <gtest/gtest.h>

namespace quillon::frame {
namespace {

using document::NewDocumentKind;
using plot::ViewStart;

TEST(StartupPhase, ViewStartsShowThePanelUntilBothViewsHaveShownIt) {
  struct Case {
    StartupPhase phase;
    ViewStart start;
    StartupPhase after;
  };
  const Case cases[] = {
      {StartupPhase::PanelLoaded, ViewStart::FromPanel, StartupPhase::ViewsFromPanel},
      {StartupPhase::ViewsFromPanel, ViewStart::FromPanel, StartupPhase::LastViewFromPanel},
      {StartupPhase::LastViewFromPanel, ViewStart::FromPanel, StartupPhase::Started},
      {StartupPhase::Started, ViewStart::FitToRecord, StartupPhase::Started},
  };
  for (const Case& c : cases) {
    // A copy, because TakeViewStart advances the phase it is given.
    StartupPhase phase = c.phase;
    EXPECT_EQ(TakeViewStart(phase), c.start) << static_cast<int>(c.phase);
    EXPECT_EQ(phase, c.after) << static_cast<int>(c.phase);
  }
}

TEST(StartupPhase, NewDocumentKindAndAutoRunFollowThePhase) {
  struct Case {
    StartupPhase phase;
    NewDocumentKind kind;
    bool autoRun;
  };
  const Case cases[] = {
      {StartupPhase::PanelLoaded, NewDocumentKind::FromLoadedPanel, false},
      {StartupPhase::ViewsFromPanel, NewDocumentKind::AtStartup, false},
      {StartupPhase::LastViewFromPanel, NewDocumentKind::FromDefaults, false},
      {StartupPhase::Started, NewDocumentKind::FromDefaults, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NewDocumentKindFor(c.phase), c.kind) << static_cast<int>(c.phase);
    EXPECT_EQ(AutoRunAllowed(c.phase), c.autoRun) << static_cast<int>(c.phase);
  }
}

}  // namespace
}  // namespace quillon::frame
