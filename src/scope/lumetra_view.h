#pragma once
// CLumetraView: the oscilloscope view. It owns its state (point lists,
// scroll positions, copied scales, geometry, cursors) and paints the
// attached document into a Canvas: background, grid, traces, title,
// statistics lines, axis labels, trigger markers and cursors. Geometry is
// recomputed lazily: anything that may move it sets layoutDirty, and the
// next paint lays the view out again. Windows, scroll bars and dialogs are
// reached through the host and ui given at construction.
#include <string>

#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "platform/view_host.h"
#include "scope/scope_context.h"
#include "scope/scope_view_state.h"

namespace quillon::scope {

class CLumetraView {
 public:
  CLumetraView(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
               platform::ViewHost& host, platform::Ui& ui);
  CLumetraView(const CLumetraView&) = delete;
  CLumetraView& operator=(const CLumetraView&) = delete;

  // The whole picture, over the host's client area.
  void OnDraw(platform::Canvas& canvas);
  // The window changed size: the next paint lays the view out again.
  void OnSize() { state_.layoutDirty = true; }

  // The document shown; nullptr shows grid, title and labels without traces.
  void AttachDocument(document::CLumetraDoc* doc) { context_.document = doc; }
  document::CLumetraDoc* Document() const { return context_.document; }

  ScopeViewState& State() { return state_; }
  const ScopeViewState& State() const { return state_; }
  // The state with the toolbars, records, window and document, for the
  // view's scale, scroll and tap handlers.
  ScopeContext& Context() { return context_; }

 private:
  void DrawGrid(platform::Canvas& canvas) const;
  void DrawTraces(platform::Canvas& canvas) const;
  void DrawTitle(platform::Canvas& canvas) const;

  ScopeViewState state_;
  ScopeContext context_;
};

// "WAVEFORM" or "LISSAJOUS PATTERN", followed by ":" and the notes when doc
// shows non-empty notes. The notes' 8-bit characters are taken as Latin-1.
std::string ScopeTitle(int scopeType, const document::CLumetraDoc* doc);

}  // namespace quillon::scope
