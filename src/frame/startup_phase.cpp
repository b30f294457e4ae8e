/*
 * Maps the start-up phase to how the next view starts and to what a new document does with the
 * panel. Only TakeViewStart moves the phase on.
 */
#include "frame/startup_phase.h"

namespace quillon::frame {

// From PanelLoaded, three view starts return FromPanel before Started is reached. From
// ViewsFromPanel, two do.
plot::ViewStart TakeViewStart(StartupPhase& phase) {
  switch (phase) {
    case StartupPhase::PanelLoaded: phase = StartupPhase::ViewsFromPanel; break;
    case StartupPhase::ViewsFromPanel: phase = StartupPhase::LastViewFromPanel; break;
    case StartupPhase::LastViewFromPanel: phase = StartupPhase::Started; break;
    case StartupPhase::Started: return plot::ViewStart::FitToRecord;
  }
  return plot::ViewStart::FromPanel;
}

// Only PanelLoaded and ViewsFromPanel keep the panel. The last two phases fall through to
// defaults.
document::NewDocumentKind NewDocumentKindFor(StartupPhase phase) {
  switch (phase) {
    case StartupPhase::PanelLoaded: return document::NewDocumentKind::FromLoadedPanel;
    case StartupPhase::ViewsFromPanel: return document::NewDocumentKind::AtStartup;
    case StartupPhase::LastViewFromPanel:
    case StartupPhase::Started: break;
  }
  return document::NewDocumentKind::FromDefaults;
}

}  // namespace quillon::frame
