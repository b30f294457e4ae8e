/*
 * Handles the spectrum view's scale dialogs and scroll bars. The scale handlers copy the view's
 * flags into a dialog choice, write changes back and share one redraw path that drops the cursors,
 * marks the layout dirty, requests a recomputation and invalidates; scrolling only moves a
 * position and repaints.
 */
#include "spectrum/spectrum_commands.h"

#include "panel/control_ids.h"
#include "spectrum/spectrum_defaults.h"
#include "spectrum/spectrum_selectors.h"

namespace quillon::spectrum {

namespace ids = panel::ids;
using platform::ScrollBarId;

namespace {

void RedrawAfterAxisChange(SpectrumContext& c) {
  c.state.cursor1 = {};
  c.state.cursor2 = {};
  c.state.layoutDirty = true;
  c.analysis.RequestRecompute();
  c.host.Invalidate();
}

}  // namespace

void OnSpectrumXScale(SpectrumContext& c, settings::SpectrumAxisDialogs& dialogs) {
  SpectrumViewSettings& v = c.state.settings;
  settings::XAxisScaleChoice choice;
  choice.xScale = v.logX ? 1 : 0;
  if (!dialogs.EditXAxisScale(choice)) return;
  const bool logX = choice.xScale == 1;
  // An unchanged choice returns before anything is cleared or recomputed.
  if (logX == v.logX) return;
  v.logX = logX;
  RedrawAfterAxisChange(c);
}

void OnSpectrumYScale(SpectrumContext& c, settings::SpectrumAxisDialogs& dialogs) {
  SpectrumViewSettings& v = c.state.settings;
  settings::YAxisScaleChoice choice;
  choice.yScale = v.dbY ? 1 : 0;
  choice.normalized = v.normalized ? 1 : 0;
  if (!dialogs.EditYAxisScale(choice)) return;
  const bool dbY = choice.yScale == 1;
  const bool normalized = choice.normalized != 0;
  if (dbY == v.dbY && normalized == v.normalized) return;
  // The Y range tables depend on the normalised flag only, so a dB change alone keeps the lists.
  const bool refill = normalized != v.normalized;
  v.dbY = dbY;
  v.normalized = normalized;
  if (refill) {
    // v.normalized is already set, since DefaultYRangeIndex reads it from the view settings to
    // pick the new selection.
    for (const Channel channel : {Channel::A, Channel::B}) {
      const bool a = channel == Channel::A;
      const int control = a ? ids::kSpectrumARange : ids::kSpectrumBRange;
      const panel::TableId table = a ? panel::SpectrumARangeTable(kAms, normalized)
                                     : panel::SpectrumBRangeTable(kAms, normalized);
      c.toolbars.SetItems(control, c.instrument.panel.tables[table].labels);
      c.toolbars.Select(control, DefaultYRangeIndex(c, kAms, channel));
    }
    // Applied after both lists hold their new selections.
    ApplySpectrumSettings(c);
  }
  RedrawAfterAxisChange(c);
}

void OnSpectrumScroll(SpectrumContext& c, ScrollBarId bar, platform::ScrollCode code, int thumb) {
  SpectrumScroll& scroll = c.state.scroll;
  // Any bar other than the two vertical ones drives the X position.
  int* pos = &scroll.xPos;
  int max = scroll.xMax;
  if (bar == ScrollBarId::VerticalA) {
    pos = &scroll.aPos;
    max = scroll.aMax;
  } else if (bar == ScrollBarId::VerticalB) {
    pos = &scroll.bPos;
    max = scroll.bMax;
  }
  const std::optional<int> target = platform::ScrollTarget(code, thumb, *pos, 0, max);
  // No target: the position stays and nothing repaints.
  if (!target) return;
  *pos = *target;
  c.host.SetScrollPos(bar, *pos);
  c.state.layoutDirty = true;
  c.host.Invalidate();
}

}  // namespace quillon::spectrum
