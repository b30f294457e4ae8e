#pragma once
// Everything the spectrum view's parts work on besides its own state: the
// computed results, the toolbars that show the settings, the program-wide
// records, the window (through ViewHost), the dialogs and the document shown.
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/ui.h"
#include "platform/view_host.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_view_state.h"

namespace quillon::spectrum {

struct SpectrumContext {
  SpectrumViewState& state;
  SpectrumAnalysis& analysis;
  panel::ParameterToolbars& toolbars;
  instrument::Instrument& instrument;  // tables, display, panel
  platform::ViewHost& host;
  platform::Ui& ui;
  document::CLumetraDoc* document = nullptr;  // nullptr: nothing to show
};

}  // namespace quillon::spectrum
