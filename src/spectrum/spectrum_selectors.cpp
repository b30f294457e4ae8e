/*
 * Keeps the spectrum view's settings, scroll bars and analysis in step with its toolbar lists.
 * Changes end in ApplySpectrumSettings, which reads the lists back into the settings, reallocates
 * when N changed, rescales the scroll bars, drops cursors of channels turned Off, and requests a
 * recompute and a repaint. OnSpectrumTypeChanged and ApplySpectrumEnableRules first change what
 * the lists hold or allow, so the read that follows sees the final selections. The scroll bar
 * maxima encode the multipliers: horizontally (M − 1)·100, or 10 at x1; vertically (M + 1)·100.
 */
#include "spectrum/spectrum_selectors.h"

#include <algorithm>
#include <vector>

#include "panel/control_ids.h"
#include "panel/selected_value.h"
#include "spectrum/spectrum_axes.h"
#include "spectrum/spectrum_defaults.h"

namespace quillon::spectrum {

namespace ids = panel::ids;
using panel::TableId;
using platform::ScrollBarId;

namespace {

// Indices the rules below select.
constexpr int kOff = 0;                 // range and multiplier lists
constexpr int kTimesOne = 0;            // X multiplier list
// ResetSpectrumView reads this index with at(), which throws std::out_of_range if the list has
// fewer than three entries.
constexpr int kDefaultPointsIndex = 2;  // 512 in the FFT points list

const panel::ValueTable& Table(const SpectrumContext& c, TableId id) {
  return c.instrument.panel.tables[id];
}

std::int32_t ValueIn(const SpectrumContext& c, TableId table, int controlId) {
  return panel::SelectedValueIn(c.toolbars, Table(c, table), controlId);
}

int Selection(const SpectrumContext& c, int controlId) {
  return c.toolbars.Control(controlId).selection;
}

void ClearCursorsOn(SpectrumViewState& s, Channel channel) {
  // Only cursors on the given channel are reset; a cursor on the other channel stays set.
  for (SpectrumCursor* cursor : {&s.cursor1, &s.cursor2}) {
    if (cursor->set && cursor->channel == channel) *cursor = {};
  }
}

void ClearCursors(SpectrumViewState& s) {
  s.cursor1 = {};
  s.cursor2 = {};
}

// Keeps the frequency (or delay) at the centre of the view where it was when
// the X multiplier changes.
void RescaleHorizontal(SpectrumContext& c) {
  SpectrumScroll& scroll = c.state.scroll;
  const int mult = c.state.settings.xMult;
  // At x1 the maximum is 10, and 10/100 is 0, so the old multiplier reads as 1.
  const int oldSteps = scroll.xMax / 100;  // old multiplier − 1
  if (mult == oldSteps + 1) return;
  // u is the centre's fraction of the full axis: the view starts (pos/max)·(M − 1) widths in, and
  // its centre is half a width further, out of M widths. For example, x2 scrolled to the end gives
  // (1·1 + 0.5)/2 = 0.75.
  const float u = (static_cast<float>(scroll.xPos) / static_cast<float>(scroll.xMax) *
                       static_cast<float>(oldSteps) +
                   0.5f) /
                  static_cast<float>(oldSteps + 1);
  const int max = mult == 1 ? 10 : (mult - 1) * 100;
  // At x1 the whole axis fits in the view, so the position is 0.
  int pos = 0;
  if (mult != 1) {
    // This inverts u for the new multiplier: the start in widths is u·M − 0.5, and dividing by M −
    // 1 gives the bar's fraction. Continuing the example at x4: (0.75·4 − 0.5)/3 = 0.833, which is
    // pos 250 of 300.
    pos = static_cast<int>((u * static_cast<float>(mult) - 0.5f) / static_cast<float>(mult - 1) *
                           static_cast<float>(max));
    // A centre that cannot be reached at the new multiplier pins to an end: u = 0.95 at x2 gives
    // 1.4, clamped to the maximum.
    pos = std::clamp(pos, 0, max);
  }
  scroll.xMax = max;
  scroll.xPos = pos;
  platform::SetScrollBar(c.host, ScrollBarId::Horizontal, 0, max, pos);
}

// Keeps the value at the centre of a channel's view there when its
// multiplier changes; from Off the trace is centred.
void RescaleVertical(SpectrumContext& c, ScrollBarId bar, int mult, int& pos, int& max) {
  // A maximum of (M + 1)·100 stores the multiplier, so oldMult 0 means the channel was Off and its
  // trace is simply centred.
  const int oldMult = max / 100 - 1;
  if (mult == oldMult) return;
  const int newMax = (mult + 1) * 100;
  int newPos = newMax / 2;
  if (oldMult != 0) {
    // The offset from the bar's middle scales with the ratio of multipliers. Pos 250 of 300 at x2
    // is 100 past the middle; at x4 it becomes 250 + (4/2)·100 = 450 of 500.
    newPos = static_cast<int>(static_cast<float>(newMax / 2) +
                              static_cast<float>(mult) / static_cast<float>(oldMult) *
                                  static_cast<float>(pos - max / 2));
  }
  max = newMax;
  pos = std::clamp(newPos, 0, newMax);
  platform::SetScrollBar(c.host, bar, 0, max, pos);
}

void Reallocate(SpectrumContext& c) {
  // On failure the standard message is shown and File Close is posted.
  if (c.analysis.Configure(c.state.settings.points) == ComputeResult::OutOfMemory) {
    c.ui.Standard(platform::StandardMessage::OutOfMemory);
    c.host.PostCommand(ids::kFileClose);
  }
}

void Refill(SpectrumContext& c, int controlId, TableId table, int selection) {
  // The items are set before the selection, so the index refers to the new labels.
  c.toolbars.SetItems(controlId, Table(c, table).labels);
  c.toolbars.Select(controlId, selection);
}

void RefillXRange(SpectrumContext& c) {
  const SpectrumViewSettings& v = c.state.settings;
  Refill(c, ids::kSpectrumXRange, panel::SpectrumXRangeTable(v.type),
         DefaultXRangeIndex(c, v.type, v.points));
}

void RefillYRanges(SpectrumContext& c) {
  const SpectrumViewSettings& v = c.state.settings;
  Refill(c, ids::kSpectrumARange, panel::SpectrumARangeTable(v.type, v.normalized),
         DefaultYRangeIndex(c, v.type, Channel::A));
  Refill(c, ids::kSpectrumBRange, panel::SpectrumBRangeTable(v.type, v.normalized),
         DefaultYRangeIndex(c, v.type, Channel::B));
}

// Steps 1 to 3 of a type change and its clean-up, without the enable rules.
void SwitchType(SpectrumContext& c, SpectrumType type) {
  SpectrumViewSettings& v = c.state.settings;
  // The X list is refilled only when switching between spectra and correlations; a switch within
  // one family keeps the X choice.
  const bool wasCorrelation = IsCorrelation(v.type);
  v.type = type;
  if (IsCorrelation(type) != wasCorrelation) RefillXRange(c);
  RefillYRanges(c);
  // The cursors' values are in the old type's units (Hz or seconds; volts, degrees or
  // correlation), so both are dropped.
  ClearCursors(c.state);
  c.state.layoutDirty = true;
  c.analysis.RequestRecompute();
}

void ForceOff(SpectrumContext& c, int controlId) {
  // Off is selected before the list is disabled, so the read in ApplySpectrumSettings gets range
  // code 0 for this channel.
  c.toolbars.Select(controlId, kOff);
  c.toolbars.Enable(controlId, false);
}

// A list that was disabled comes back; an Off selection then borrows its
// partner's, so that a channel coming back is not left without a range.
void Restore(SpectrumContext& c, int controlId, int partnerId) {
  // Only a list that was disabled is touched; an enabled list keeps the user's choice, even Off.
  if (c.toolbars.Control(controlId).enabled) return;
  c.toolbars.Enable(controlId, true);
  if (Selection(c, controlId) == kOff) c.toolbars.Select(controlId, Selection(c, partnerId));
}

SpectrumType TypeOf(std::int32_t value) {
  // A value outside the type table falls back to AMS.
  return value >= 0 && value < panel::kSpectrumTypeCount ? static_cast<SpectrumType>(value) : kAms;
}

}  // namespace

void ReadSpectrumSelectors(SpectrumContext& c) {
  SpectrumViewSettings& v = c.state.settings;
  v.type = TypeOf(ValueIn(c, TableId::SpectrumTypeTable, ids::kSpectrumType));
  v.xCode = static_cast<panel::RangeCode>(
      ValueIn(c, panel::SpectrumXRangeTable(v.type), ids::kSpectrumXRange));
  // A value below 1 is raised to 1, so the horizontal rescale never sees a zero or negative
  // multiplier.
  v.xMult = std::max(1, ValueIn(c, TableId::SpectrumXMultiplier, ids::kSpectrumXMultiplier));
  // The A and B tables depend on the normalised flag, which this function reads from the settings
  // but does not change.
  v.aCode = static_cast<panel::RangeCode>(
      ValueIn(c, panel::SpectrumARangeTable(v.type, v.normalized), ids::kSpectrumARange));
  v.bCode = static_cast<panel::RangeCode>(
      ValueIn(c, panel::SpectrumBRangeTable(v.type, v.normalized), ids::kSpectrumBRange));
  v.aMult = ValueIn(c, TableId::SpectrumAMultiplier, ids::kSpectrumAMultiplier);
  v.bMult = ValueIn(c, TableId::SpectrumBMultiplier, ids::kSpectrumBMultiplier);
  // A list without a valid choice leaves N as it was.
  if (const int points = ValueIn(c, TableId::FftPoints, ids::kFftPoints); IsValidPoints(points)) {
    v.points = points;
  }
  const std::int32_t window = ValueIn(c, TableId::WindowFunction, ids::kWindowFunction);
  // A window value outside REC..BLA becomes REC.
  v.window = window >= kRec && window <= kBla ? static_cast<WindowType>(window) : kRec;
}

void ApplySpectrumSettings(SpectrumContext& c) {
  SpectrumViewState& s = c.state;
  ReadSpectrumSelectors(c);
  // Reallocation happens before the recompute request, so the analysis runs at the new N.
  if (c.analysis.Points() != s.settings.points) Reallocate(c);
  RescaleHorizontal(c);
  const SpectrumViewSettings& v = s.settings;
  // Code 0 is Off; cursors on that channel are dropped along with its trace.
  if (v.aCode == 0) ClearCursorsOn(s, Channel::A);
  RescaleVertical(c, ScrollBarId::VerticalA, v.aMult, s.scroll.aPos, s.scroll.aMax);
  if (v.bCode == 0) ClearCursorsOn(s, Channel::B);
  RescaleVertical(c, ScrollBarId::VerticalB, v.bMult, s.scroll.bPos, s.scroll.bMax);
  s.layoutDirty = true;
  // A range or zoom only redraws; what the spectrum is made of (N, window,
  // channels) changes its settings, which starts an average over.
  c.analysis.RequestRecompute();
  c.host.Invalidate();
}

void OnSpectrumTypeChanged(SpectrumContext& c) {
  const SpectrumType chosen = TypeOf(ValueIn(c, TableId::SpectrumTypeTable, ids::kSpectrumType));
  if (chosen == c.state.settings.type) return;
  SwitchType(c, chosen);
  ApplySpectrumEnableRules(c);
}

void ApplySpectrumEnableRules(SpectrumContext& c) {
  panel::ParameterToolbars& bars = c.toolbars;
  const bool hasA = Holds(c, Channel::A);
  const bool hasB = Holds(c, Channel::B);

  // This is a copy, so dropping CCR changes the list shown, not the panel's table.
  std::vector<std::string> types = Table(c, TableId::SpectrumTypeTable).labels;
  if (!(hasA && hasB)) {
    // The list is cut at CCR's value, which keeps only the entries before CCR's index.
    types.resize(std::min<std::size_t>(types.size(), static_cast<std::size_t>(kCcr)));
    // Switching back to AMS before the list is set keeps the selection below inside the shortened
    // list.
    if (c.state.settings.type == kCcr) SwitchType(c, kAms);
  }
  bars.SetItems(ids::kSpectrumType, std::move(types));
  bars.Select(ids::kSpectrumType, static_cast<int>(c.state.settings.type));
  const SpectrumType type = c.state.settings.type;

  if (!hasA) {
    ForceOff(c, ids::kSpectrumARange);
    ForceOff(c, ids::kSpectrumAMultiplier);
  } else {
    Restore(c, ids::kSpectrumARange, ids::kSpectrumBRange);
    Restore(c, ids::kSpectrumAMultiplier, ids::kSpectrumBMultiplier);
  }
  // Under CCR the result goes on A, so B's lists are forced Off even for a two-channel record.
  if (!hasB || type == kCcr) {
    ForceOff(c, ids::kSpectrumBRange);
    ForceOff(c, ids::kSpectrumBMultiplier);
  } else {
    Restore(c, ids::kSpectrumBRange, ids::kSpectrumARange);
    Restore(c, ids::kSpectrumBMultiplier, ids::kSpectrumAMultiplier);
  }

  if (type == kAms) {
    bars.Enable(ids::kWindowFunction, true);
  } else {
    // Every other type runs without a window, so REC is selected before the list is disabled.
    bars.Select(ids::kWindowFunction, kRec);
    bars.Enable(ids::kWindowFunction, false);
  }
  ApplySpectrumSettings(c);
}

void ResetSpectrumView(SpectrumContext& c) {
  panel::ParameterToolbars& bars = c.toolbars;
  SpectrumViewSettings& v = c.state.settings;
  bars.Select(ids::kSpectrumType, static_cast<int>(v.type));
  // N goes into the settings first because RefillXRange picks its default range from v.points
  // before any list is read back.
  v.points = Table(c, TableId::FftPoints).values.at(kDefaultPointsIndex);
  RefillXRange(c);
  RefillYRanges(c);
  bars.Select(ids::kSpectrumXMultiplier, kTimesOne);
  bars.Select(ids::kSpectrumAMultiplier, kOff);
  bars.Select(ids::kSpectrumBMultiplier, kOff);
  bars.Select(ids::kFftPoints, kDefaultPointsIndex);
  bars.Select(ids::kWindowFunction, kRec);
  ApplySpectrumEnableRules(c);
  c.analysis.RestartAveraging();
}

void SpectrumInitialUpdate(SpectrumContext& c, plot::ViewStart start) {
  SpectrumViewState& s = c.state;
  c.host.ShowScrollBar(ScrollBarId::VerticalA, false);
  c.host.ShowScrollBar(ScrollBarId::VerticalB, false);
  ReadSpectrumSelectors(c);
  s.layoutDirty = true;
  c.analysis.RestartAveraging();

  // Both point arrays start at the default capacity with zero counts; Reallocate then sizes the
  // analysis for the N just read.
  s.pointsA.assign(SpectrumViewState::kDefaultCapacity, {});
  s.pointsB.assign(SpectrumViewState::kDefaultCapacity, {});
  s.capacity = SpectrumViewState::kDefaultCapacity;
  s.countA = s.countB = 0;
  Reallocate(c);

  // A fresh SpectrumScroll is pushed to the host's bars, so the later rescales compare against
  // matching values.
  s.scroll = SpectrumScroll{};
  platform::SetScrollBar(c.host, ScrollBarId::Horizontal, 0, s.scroll.xMax, s.scroll.xPos);
  platform::SetScrollBar(c.host, ScrollBarId::VerticalA, 0, s.scroll.aMax, s.scroll.aPos);
  platform::SetScrollBar(c.host, ScrollBarId::VerticalB, 0, s.scroll.bMax, s.scroll.bPos);

  SpectrumViewSettings& v = s.settings;
  if (start == plot::ViewStart::FromPanel) {
    const panel::PanelSettings& panel = c.instrument.panel;
    // FromPanel takes the type and axis options from the panel's stored values, and the lists keep
    // their selections.
    v.type = TypeOf(panel.tables[TableId::SpectrumTypeTable].current);
    v.logX = panel.spectrumLogX != 0;
    v.dbY = panel.spectrumDbY != 0;
    v.normalized = panel.spectrumNormalized != 0;
  } else {
    v.type = kAms;
    v.logX = false;
    v.dbY = false;
    v.normalized = true;
    ResetSpectrumView(c);
  }
  // The enable rules run after the settings are applied and end by applying them again; the last
  // read leaves the settings matching the lists as the rules left them.
  ApplySpectrumSettings(c);
  ApplySpectrumEnableRules(c);
  ReadSpectrumSelectors(c);
}

}  // namespace quillon::spectrum
