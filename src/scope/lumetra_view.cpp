#include "scope/lumetra_view.h"

#include <algorithm>
#include <vector>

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

namespace {

constexpr int kGridDivisions = 4;

void AppendLatin1(std::string& out, const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
}

void DrawPointToPoint(platform::Canvas& canvas, const std::vector<Point>& points, int count) {
  if (count <= 0) return;
  canvas.MoveTo(points[0]);
  for (int i = 1; i < count; ++i) canvas.LineTo(points[i]);
}

}  // namespace

std::string ScopeTitle(int scopeType, const document::CLumetraDoc* doc) {
  std::string title = scopeType == kLissajous ? "LISSAJOUS PATTERN" : "WAVEFORM";
  if (doc != nullptr && doc->notesShown != 0 && !doc->notes.empty()) {
    title += ':';
    AppendLatin1(title, doc->notes);
  }
  return title;
}

CLumetraView::CLumetraView(panel::ParameterToolbars& toolbars, panel::Instrument& instrument,
                           platform::ViewHost& host, platform::Ui& ui)
    : context_{state_, toolbars, instrument, host, ui} {}

void CLumetraView::OnDraw(platform::Canvas& canvas) {
  const settings::DisplaySettings& display = context_.instrument.display;
  const platform::Size client = context_.host.ClientSize();
  canvas.FillRect({0, 0, client.width, client.height}, display.backgroundColor);

  const platform::Size a = canvas.TextExtent("A");
  state_.charWidth = a.width;
  state_.charHeight = a.height;
  if (state_.layoutDirty) ComputeLayout(context_);
  const ScopeMapping mapping(state_);

  DrawGrid(canvas);
  ComputeTracePoints(context_);
  DrawTraces(canvas);
  DrawTitle(canvas);

  if (context_.document != nullptr) {
    DrawStatisticsLines(canvas, state_, *context_.document, display);
  }
  DrawAxisLabels(canvas, state_, mapping, display);
  DrawTriggerMarkers(canvas, state_, mapping, context_.instrument);
  DrawCursors(canvas, state_, mapping, display);
  state_.layoutDirty = false;
}

void CLumetraView::DrawGrid(platform::Canvas& canvas) const {
  const settings::DisplaySettings& display = context_.instrument.display;
  const platform::Rect& p = state_.plotRect;
  canvas.SetPen(PenStyle::Dash, display.gridColor);
  for (int i = 0; i <= kGridDivisions; ++i) {
    const int y = p.top + (p.bottom - p.top) * i / kGridDivisions;
    canvas.MoveTo({p.left, y});
    canvas.LineTo({p.right, y});
  }
  for (int i = 0; i <= kGridDivisions; ++i) {
    const int x = p.left + (p.right - p.left) * i / kGridDivisions;
    canvas.MoveTo({x, p.top});
    canvas.LineTo({x, p.bottom});
  }
  canvas.SetPen(PenStyle::Solid, display.gridColor);
  canvas.MoveTo({p.left, p.top});
  canvas.LineTo({p.right, p.top});
  canvas.LineTo({p.right, p.bottom});
  canvas.LineTo({p.left, p.bottom});
  canvas.LineTo({p.left, p.top});
}

void CLumetraView::DrawTraces(platform::Canvas& canvas) const {
  const settings::DisplaySettings& display = context_.instrument.display;
  const ScopeViewState& s = state_;
  canvas.SetClip(s.plotRect);
  if (s.scopeType == kLissajous) {
    // Each sample's channel A column against its channel B row.
    const int count = std::min(s.countA, s.countB);
    canvas.SetPen(PenStyle::Solid, display.channelAColor);
    for (int i = 0; i < count; ++i) {
      const Point p{s.pointsA[i].y, s.pointsB[i].y};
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
    DrawPointToPoint(canvas, s.pointsA, s.countA);
    canvas.SetPen(PenStyle::Solid, display.channelBColor);
    DrawPointToPoint(canvas, s.pointsB, s.countB);
  }
  canvas.ClearClip();
}

void CLumetraView::DrawTitle(platform::Canvas& canvas) const {
  const platform::Rect& p = state_.plotRect;
  const std::string title = ScopeTitle(state_.scopeType, context_.document);
  canvas.SetTextColour(context_.instrument.display.textColor);
  const int x = (p.left + p.right) / 2 - canvas.TextExtent(title).width / 2;
  const int y = static_cast<int>(1.15 * state_.charHeight + p.bottom - 7);
  canvas.DrawText({x, y}, title);
}

}  // namespace quillon::scope
