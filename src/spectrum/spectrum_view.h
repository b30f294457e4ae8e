#pragma once
// CLumetraSpectrumView: the spectrum analyzer view. It owns its settings
// (type, ranges, multipliers, N, window, axis options), its scroll
// positions, its trace point lists, its cursors and the computed results,
// and paints the attached document into a Canvas: background, grid, frame,
// the X axis (labels and title, or the logarithmic grid), the Y axes (labels
// or dB scales), the peak readouts, the traces and the cursors.
//
// Work is lazy: whatever changes the results (a new record, a setting, a
// type or axis option) asks for a recomputation and whatever moves the
// picture marks the layout; the next paint computes once and lays out once.
// Scrolling, resizing, cursor taps and repaints reuse the stored results.
// Windows, scroll bars and dialogs are reached through the host and ui given
// at construction; what a paint finds (out of memory) is posted to the host.
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "platform/view_host.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_context.h"
#include "spectrum/spectrum_mapping.h"
#include "spectrum/spectrum_view_state.h"

namespace quillon::spectrum {

class CLumetraSpectrumView {
 public:
  CLumetraSpectrumView(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
                       platform::ViewHost& host, platform::Ui& ui);
  CLumetraSpectrumView(const CLumetraSpectrumView&) = delete;
  CLumetraSpectrumView& operator=(const CLumetraSpectrumView&) = delete;

  // The whole picture, over the host's client area.
  void OnDraw(platform::Canvas& canvas);
  // The window changed size: the next paint lays the view out again.
  void OnSize() { state_.layoutDirty = true; }

  // The document shown; nullptr shows grid, labels and title without traces.
  void AttachDocument(document::CLumetraDoc* doc) { context_.document = doc; }
  document::CLumetraDoc* Document() const { return context_.document; }

  // The record changed: the next paint recomputes.
  void OnNewRecord();

  // The computation pass, when one is due (a paint runs it first). The
  // export, which writes the stored results, runs it before writing.
  ComputeResult ComputeIfDue();

  SpectrumViewState& State() { return state_; }
  const SpectrumViewState& State() const { return state_; }
  const SpectrumViewSettings& Settings() const { return state_.settings; }
  const SpectrumAnalysis& Analysis() const { return analysis_; }
  // The state with the results, toolbars, records, window and document, for
  // the view's settings, scroll and tap handlers.
  SpectrumContext& Context() { return context_; }

 private:
  void DrawTraces(platform::Canvas& canvas) const;

  SpectrumViewState state_;
  SpectrumAnalysis analysis_;
  SpectrumContext context_;
};

// The mappings for the context's layout, settings and record; the record's
// sample interval, or the sampling list's while there is no document.
SpectrumMapping MappingOf(const SpectrumContext& context);

}  // namespace quillon::spectrum
