/*
 * Paints the oscilloscope view in a fixed order, each step over the last: background, grid,
 * traces, title, statistics lines, axis labels, trigger markers and cursors. OnDraw lays the view
 * out again only when layoutDirty is set, builds one ScopeMapping from that layout and hands it to
 * the label, marker and cursor painters. Trace points are recomputed on every paint into the
 * state's point lists, which DrawTraces then reads. layoutDirty is cleared only at the end, so a
 * size or scale change made before the paint is honoured once.
 */
#include "scope/lumetra_view.h"

#include <algorithm>
#include <vector>

#include "document/title_notes.h"
#include "plot/paint_start.h"
#include "plot/plot_lines.h"
#include "scope/axis_labels.h"
#include "scope/cursor_readout.h"
#include "scope/scope_layout.h"
#include "scope/scope_mapping.h"
#include "scope/statistics_lines.h"
#include "scope/trace_points.h"
#include "scope/trigger_markers.h"

namespace quillon::scope {

using platform::PenStyle;
using platform::Point;

// The title is the type's fixed text followed by whatever TitleNotes returns for the document.
std::string ScopeTitle(int scopeType, const document::CLumetraDoc* doc) {
  return (scopeType == kLissajous ? "LISSAJOUS PATTERN" : "WAVEFORM") + document::TitleNotes(doc);
}

CLumetraView::CLumetraView(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
                           platform::ViewHost& host, platform::Ui& ui)
    : context_{state_, toolbars, instrument, host, ui} {}

// StartPaint receives the state ahead of ComputeLayout, which needs the character size measured
// for this paint.
void CLumetraView::OnDraw(platform::Canvas& canvas) {
  const settings::DisplaySettings& display = context_.instrument.display;
  plot::StartPaint(canvas, context_.host.ClientSize(), display.backgroundColor, state_);
  if (state_.layoutDirty) ComputeLayout(context_);
  // The mapping copies plotRect's width and height at construction, so it must be built after the
  // layout; built earlier it would scale every label and cursor to the old geometry.
  const ScopeMapping mapping(state_);

  DrawGrid(canvas);
  // Points depend on the fresh layout and scales and must exist before DrawTraces reads pointsA
  // and pointsB.
  ComputeTracePoints(context_);
  DrawTraces(canvas);
  DrawTitle(canvas);

  // Statistics lines need a document; without one the view still shows grid, title, labels and
  // cursors.
  if (context_.document != nullptr) {
    DrawStatisticsLines(canvas, state_, *context_.document, display);
  }
  DrawAxisLabels(canvas, state_, mapping, display);
  DrawTriggerMarkers(canvas, state_, mapping, context_.instrument);
  DrawCursors(canvas, state_, mapping, display);
  // Cleared last, so the next paint reuses this geometry unless something sets the flag again.
  state_.layoutDirty = false;
}

void CLumetraView::DrawGrid(platform::Canvas& canvas) const {
  const settings::DisplaySettings& display = context_.instrument.display;
  plot::DrawGrid(canvas, state_.plotRect, display.gridColor);
  plot::DrawFrame(canvas, state_.plotRect, display.gridColor);
}

void CLumetraView::DrawTraces(platform::Canvas& canvas) const {
  const settings::DisplaySettings& display = context_.instrument.display;
  const ScopeViewState& s = state_;
  // Clipping keeps trace segments that run past the plot from painting over labels and the
  // readout.
  canvas.SetClip(s.plotRect);
  if (s.scopeType == kLissajous) {
    // Each sample's channel A column against its channel B row.
    const int count = std::min(s.countA, s.countB);
    canvas.SetPen(PenStyle::Solid, display.channelAColor);
    for (int i = 0; i < count; ++i) {
      const Point p{s.pointsA[i].y, s.pointsB[i].y};
      // The first point only moves the pen, so no line runs in from wherever the pen last stood.
      if (i == 0) {
        canvas.MoveTo(p);
      } else {
        canvas.LineTo(p);
      }
    }
  } else if (s.decimate == 1) {
    canvas.SetPen(PenStyle::Solid, display.channelAColor);
    if (s.countA > 0) canvas.Polyline({s.pointsA.data(), static_cast<std::size_t>(s.countA)});
    canvas.SetPen(PenStyle::Solid, display.channelBColor);
    if (s.countB > 0) canvas.Polyline({s.pointsB.data(), static_cast<std::size_t>(s.countB)});
  } else {
    canvas.SetPen(PenStyle::Solid, display.channelAColor);
    plot::DrawChain(canvas, {s.pointsA.data(), static_cast<std::size_t>(s.countA)});
    canvas.SetPen(PenStyle::Solid, display.channelBColor);
    plot::DrawChain(canvas, {s.pointsB.data(), static_cast<std::size_t>(s.countB)});
  }
  canvas.ClearClip();
}

void CLumetraView::DrawTitle(platform::Canvas& canvas) const {
  const platform::Rect& p = state_.plotRect;
  const std::string title = ScopeTitle(state_.scopeType, context_.document);
  canvas.SetTextColour(context_.instrument.display.textColor);
  // Centred on the plot's middle: left 40 and right 600 give 320, and a title 100 pixels wide
  // starts at x = 270.
  const int x = (p.left + p.right) / 2 - canvas.TextExtent(title).width / 2;
  // Placed below the plot: with charHeight 16 and bottom 400 the baseline is 18.4 + 393 = 411.4,
  // truncated to 411.
  const int y = static_cast<int>(1.15 * state_.charHeight + p.bottom - 7);
  canvas.DrawText({x, y}, title);
}

}  // namespace quillon::scope
