/*
 * Turns each channel's results into pixel points through SpectrumMapping. BuildSpectrumTraces
 * first sizes the two shared point arrays, falling back to one point per column when they cannot
 * grow. It then fills the arrays for each channel whose range is on and has a result, using one of
 * two builders. Both builders write into a span no longer than capacity.
 */
#include "spectrum/spectrum_traces.h"

#include <algorithm>
#include <span>

#include "panel/control_ids.h"
#include "plot/column_polyline.h"
#include "plot/pixel.h"
#include "plot/point_arrays.h"

namespace quillon::spectrum {
namespace {

using platform::Point;
using plot::TruncateToInt;

// Linear between results i0 and i1 at the fractional index b.
float Interpolated(std::span<const float> r, float b, int i0, int i1) {
  const float r0 = r[static_cast<std::size_t>(i0)];
  if (i1 == i0) return r0;
  const float r1 = r[static_cast<std::size_t>(i1)];
  // For b = 2.5, i0 = 2 and i1 = 3 this gives the midpoint of r[2] and r[3]; the equal case has
  // already returned, so the division is never by zero.
  return r0 + (b - static_cast<float>(i0)) * (r1 - r0) / static_cast<float>(i1 - i0);
}

// One interpolated point per column, until the columns run past the results.
int OnePointPerColumn(std::span<const float> r, const SpectrumMapping& map, Channel channel,
                      int left, std::span<Point> out) {
  const int m = static_cast<int>(r.size());
  const int columns = std::min(map.Width(), static_cast<int>(out.size()));
  int count = 0;
  for (int j = 0; j < columns; ++j) {
    const float b = map.IndexAt(static_cast<float>(j));
    // Columns left of the first result are skipped; once i0 reaches the last result there is no
    // pair to interpolate, so the loop stops.
    if (b < 0) continue;
    const int i0 = TruncateToInt(b);
    if (i0 >= m - 1) break;
    const int i1 = std::min(TruncateToInt(b + 1), m - 1);
    out[static_cast<std::size_t>(count++)] = {left + j,
                                              map.RowOfResult(channel, Interpolated(r, b, i0, i1))};
  }
  return count;
}

// The left edge, every result up to the first past the right edge, and the
// right edge in that result's place; reduced column by column.
int EveryResult(std::span<const float> r, const SpectrumMapping& map, Channel channel,
                const platform::Rect& plot, std::span<Point> out) {
  const int m = static_cast<int>(r.size());
  plot::ColumnPolyline line(out);
  int first = 0;
  if (!map.AxisStartsInsidePlot()) {
    const float b = map.IndexAt(0);
    // This is the first whole result right of the left edge: b = 3.4 gives first = 4, with the
    // edge point between results 3 and 4; the floor of 1 keeps first − 1 valid.
    first = std::max(1, TruncateToInt(b + 1));
    if (first > m - 1) return 0;
    line.Add({plot.left, map.RowOfResult(channel, Interpolated(r, b, first - 1, first))});
  }
  for (int i = first; i < m; ++i) {
    const int x = map.ColumnOfIndex(i);
    if (x > plot.right) {
      // The right-edge point takes the place of the first result past the edge and is interpolated
      // at column W's index; clamping keeps i0 and i1 inside the array.
      const float b = map.IndexAt(static_cast<float>(map.Width()));
      const int i0 = std::clamp(TruncateToInt(b), 0, m - 1);
      const int i1 = std::min(i0 + 1, m - 1);
      line.Add({plot.right, map.RowOfResult(channel, Interpolated(r, b, i0, i1))});
      break;
    }
    line.Add({x, map.RowOfResult(channel, r[static_cast<std::size_t>(i)])});
  }
  return line.Finish();
}

}  // namespace

void BuildSpectrumTraces(SpectrumContext& c, const SpectrumMapping& map) {
  SpectrumViewState& s = c.state;
  const SpectrumAnalysis& analysis = c.analysis;
  settings::DisplaySettings& display = c.instrument.display;
  s.countA = 0;
  s.countB = 0;
  s.decimated = false;
  const bool any = (s.settings.aCode != 0 && analysis.HasResultA()) ||
                   (s.settings.bCode != 0 && analysis.HasResultB());
  if (!any || c.document == nullptr || c.document->sampleCount == 0) return;

  const int m = analysis.ResultLength();
  const int w = map.Width();
  // With M_x = 2, W = 500 and a Coverage() of 1 there are 1000 data pixels, so more than 4000
  // results decimate, but only in the one-point-per-column draw mode.
  const float pixelsOfData =
      static_cast<float>(std::max(1, s.settings.xMult)) * static_cast<float>(w) * map.Coverage();
  if (static_cast<float>(m) > pixelsOfData * 4) {
    s.decimated = display.drawMode == settings::DrawMode::OnePointPerColumn;
  }
  // Every result on screen, at most four a column, plus both edges.
  const int needed = s.decimated ? w : std::min(m + 2, 4 * w + 8);
  // The arrays grow when the need exceeds either vector or the recorded capacity. If growing
  // fails, the draw mode switches, the arrays are set to the default size and the traces are built
  // decimated. If even that fails, both counts stay zero.
  if (needed >
      std::min<int>(s.capacity, static_cast<int>(std::min(s.pointsA.size(), s.pointsB.size())))) {
    if (!plot::ReplacePointArrays(s.pointsA, s.pointsB, needed, s.capacity)) {
      c.host.PostTask([&ui = c.ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
      display.drawMode = settings::DrawMode::OnePointPerColumn;
      if (!plot::ReplacePointArrays(s.pointsA, s.pointsB, SpectrumViewState::kDefaultCapacity,
                                    s.capacity))
        return;
      s.decimated = true;
    }
  } else if (needed <= SpectrumViewState::kDefaultCapacity &&
             s.capacity > SpectrumViewState::kDefaultCapacity &&
             !plot::ReplacePointArrays(s.pointsA, s.pointsB, SpectrumViewState::kDefaultCapacity,
                                       s.capacity)) {
    // If shrinking back to the default size fails, the paint draws no traces and posts the
    // out-of-memory message and a file close.
    c.host.PostTask([&ui = c.ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
    c.host.PostCommand(panel::ids::kFileClose);
    return;
  }

  const auto build = [&](Channel channel, std::span<const float> r, std::vector<Point>& points) {
    // Never writes past capacity, even when a vector is longer.
    const std::span<Point> out(points.data(),
                               std::min(points.size(), static_cast<std::size_t>(s.capacity)));
    return s.decimated ? OnePointPerColumn(r, map, channel, s.plotRect.left, out)
                       : EveryResult(r, map, channel, s.plotRect, out);
  };
  if (s.settings.aCode != 0 && analysis.HasResultA())
    s.countA = build(Channel::A, analysis.ResultA(), s.pointsA);
  if (s.settings.bCode != 0 && analysis.HasResultB())
    s.countB = build(Channel::B, analysis.ResultB(), s.pointsB);
}

}  // namespace quillon::spectrum
