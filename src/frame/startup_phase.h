#pragma once
// Where the frame stands between a panel being applied and the views having
// shown it. After a panel reaches the frame (at start-up, File New or a
// loaded panel file) the next two view initial updates, the oscilloscope's
// then the spectrum analyzer's, start from what the panel chose; every later
// one (File Open) fits the view to the record. Auto-run waits until both
// views have started, and File New resets the panel to its defaults only
// once start-up is over.
#include "document/new_document_kind.h"
#include "plot/view_start.h"

namespace quillon::frame {

enum class StartupPhase {
  // A panel file was just read from the menu; the next new document applies
  // it as it is.
  PanelLoaded,
  // A panel was applied: the next two view starts show it.
  ViewsFromPanel,
  // One view has shown the panel: the next view start still does.
  LastViewFromPanel,
  // Both views have shown the panel: views fit the record from now on.
  Started,
};

// How the next view's initial update starts, moving phase on by that start:
// every phase before Started advances one step.
plot::ViewStart TakeViewStart(StartupPhase& phase);

// What a new document made now does with the panel.
document::NewDocumentKind NewDocumentKindFor(StartupPhase phase);

// Auto-run may start acquisition only once both views have started.
inline bool AutoRunAllowed(StartupPhase phase) { return phase == StartupPhase::Started; }

}  // namespace quillon::frame
