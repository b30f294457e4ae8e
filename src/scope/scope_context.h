#pragma once
// Everything the oscilloscope view's parts work on besides its own state:
// the toolbars (the source of truth for scales), the program-wide records,
// the window (through ViewHost), the dialogs and the document shown.
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "platform/ui.h"
#include "platform/view_host.h"
#include "scope/scope_view_state.h"

namespace quillon::scope {

struct ScopeContext {
  ScopeViewState& state;
  panel::ParameterToolbars& toolbars;
  instrument::Instrument& instrument;  // tables, display, calibration, trigger, sampling
  platform::ViewHost& host;
  platform::Ui& ui;
  document::CLumetraDoc* document = nullptr;  // nullptr: nothing to show
  bool generatorShowsSignal = false;          // the generator's display is on (the frame keeps it)
};

}  // namespace quillon::scope
