/*
 * Keeps the oscilloscope's scale lists, the view state and the scroll bars in step.
 * ReadScopeScales copies the toolbar selections into the state; ApplyScopeScales reads them,
 * rescales the scroll bars so the view's centre stays put, clears cursors on channels whose range
 * code is 0 and marks the layout dirty. UpdateScopeControls enables, disables and forces lists for
 * the document's channels and the scope type before applying. FitScalesToRecord and
 * OnScopeTypeChanged choose selections and end in UpdateScopeControls; the scroll handlers only
 * move positions and repaint. Rescaling recovers each old multiplier from the stored scroll
 * maximum, so ScopeInitialUpdate sets those maxima before anything is applied.
 */
#include "scope/scope_scales.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "document/range_fit.h"
#include "panel/control_ids.h"
#include "panel/range_code.h"
#include "panel/selected_value.h"
#include "platform/scroll_code.h"

namespace quillon::scope {

namespace ids = panel::ids;
using platform::ScrollBarId;

namespace {

// Indices into the oscilloscope lists that the rules below force.
constexpr int kOff = 0;       // A/B range and A/B multiplier lists
// Index 0 of the X multiplier list is x1.
constexpr int kTimesOne = 0;  // X multiplier list

// Turns a list's selection into its value through the panel's tables.
std::int32_t SelectedValue(const ScopeContext& c, int controlId) {
  return panel::SelectedValue(c.toolbars, c.instrument.panel, controlId);
}

int Selection(const ScopeContext& c, int controlId) {
  // The raw index, unlike SelectedValue; Restore and the type handlers copy indices between lists
  // with it.
  return c.toolbars.Control(controlId).selection;
}

// Both cursors may sit on the same channel, so each one is checked and reset to a default Cursor.
void ClearCursorsOn(ScopeViewState& s, int channel) {
  for (Cursor* cursor : {&s.cursor1, &s.cursor2}) {
    if (cursor->channel == channel) *cursor = Cursor{};
  }
}

// Keeps the time at the centre of the view where it was when the X
// multiplier changes.
void RescaleHorizontal(ScopeContext& c) {
  ScopeViewState& s = c.state;
  // The old multiplier comes back from hMax: 10 for x1 gives 1, and 200 gives 3.
  const int oldMult = s.hMax / 100 + 1;
  if (s.xMult == oldMult) return;
  // x1 keeps the nominal range 10; any larger multiplier gets (xMult − 1) × 100.
  const int newMax = s.xMult == 1 ? 10 : s.xMult * 100 - 100;
  c.host.SetScrollRange(ScrollBarId::Horizontal, 0, newMax);
  // u is the view centre as a fraction of the whole record: old multiplier 2, hPos 100 and hMax
  // 100 give (1 + 0.5) / 2 = 0.75.
  const float u =
      (static_cast<float>(s.hPos) / static_cast<float>(s.hMax) * static_cast<float>(oldMult - 1) +
       0.5f) /
      static_cast<float>(oldMult);
  int pos = 0;
  // At x1 the position is always 0; otherwise centre u is kept: u 0.75 at x4 gives (3 − 0.5) / 3 ×
  // 300 = 250.
  if (s.xMult != 1) {
    pos = static_cast<int>((u * static_cast<float>(s.xMult) - 0.5f) /
                           static_cast<float>(s.xMult - 1) * static_cast<float>(newMax));
    pos = std::clamp(pos, 0, newMax);
  }
  // The bar is moved before the state, and the state records the clamped position so both agree.
  c.host.SetScrollPos(ScrollBarId::Horizontal, pos);
  s.hMax = newMax;
  s.hMin = 0;
  s.hPos = pos;
}

// Keeps the voltage at the centre of the view there when a vertical
// multiplier changes; from or to Off the trace is centred.
void RescaleVertical(ScopeContext& c, ScrollBarId bar, int mult, int& pos, int& min, int& max) {
  const int d = max / 100;  // old multiplier + 1
  // Unchanged multipliers leave the bar and position alone.
  if (mult + 1 == d) return;
  const int newMax = mult * 100 + 100;
  c.host.SetScrollRange(bar, 0, newMax);
  // Coming from Off, or going to it, the trace is centred at newMax / 2.
  int newPos = newMax / 2;
  if (d != 1) {
    // f is the centre's offset in screens: old multiplier 1 (max 200), pos 150 gives 50 / 200 × 2
    // = 0.5; at new multiplier 3 this becomes 400 × 1.5 / 4 + 200 = 350.
    const float f =
        static_cast<float>(pos - max / 2) / static_cast<float>(max) * static_cast<float>(d);
    newPos = static_cast<int>(static_cast<float>(newMax) *
                                  (static_cast<float>(mult) * f / static_cast<float>(d - 1)) /
                                  static_cast<float>(mult + 1) +
                              static_cast<float>(newMax / 2));
  }
  // Clamping keeps a far-off centre from putting the position outside the new range.
  newPos = std::clamp(newPos, 0, newMax);
  c.host.SetScrollPos(bar, newPos);
  max = newMax;
  min = 0;
  pos = newPos;
}

// A list that was disabled comes back; an Off selection then borrows its
// partner's, so that re-enabling never leaves a channel without a scale.
void Restore(ScopeContext& c, int controlId, int partnerId) {
  // A list that is already enabled keeps its current selection.
  if (c.toolbars.Control(controlId).enabled) return;
  c.toolbars.Enable(controlId, true);
  // The partner's selection index is copied as it stands.
  if (Selection(c, controlId) == kOff) c.toolbars.Select(controlId, Selection(c, partnerId));
}

void ForceOff(ScopeContext& c, int controlId) {
  // The selection is set to Off before disabling, so a disabled list never holds a scale.
  c.toolbars.Select(controlId, kOff);
  c.toolbars.Enable(controlId, false);
}

void Scroll(ScopeContext& c, ScrollBarId bar, platform::ScrollCode code, int thumb, int& pos,
            int min, int max) {
  // A scroll code that yields no target changes nothing and triggers no repaint.
  const std::optional<int> target = platform::ScrollTarget(code, thumb, pos, min, max);
  if (!target) return;
  pos = *target;
  c.host.SetScrollPos(bar, pos);
  // Scrolling marks the layout dirty and asks for a repaint, so the next paint works from the new
  // position.
  c.state.layoutDirty = true;
  c.host.Invalidate();
}

}  // namespace

void ReadScopeScales(ScopeContext& c) {
  ScopeViewState& s = c.state;
  s.xCode = static_cast<std::uint16_t>(SelectedValue(c, ids::kScopeXRange));
  // X multipliers are held at 1 or more, while A and B multipliers may be 0 for Off.
  s.xMult = std::max(1, static_cast<int>(SelectedValue(c, ids::kScopeXMultiplier)));
  s.aCode = static_cast<std::uint16_t>(SelectedValue(c, ids::kScopeARange));
  s.aMult = static_cast<int>(SelectedValue(c, ids::kScopeAMultiplier));
  s.bCode = static_cast<std::uint16_t>(SelectedValue(c, ids::kScopeBRange));
  s.bMult = static_cast<int>(SelectedValue(c, ids::kScopeBMultiplier));
  s.scopeType = static_cast<int>(SelectedValue(c, ids::kScopeType));
}

void ApplyScopeScales(ScopeContext& c) {
  ReadScopeScales(c);
  ScopeViewState& s = c.state;
  // Read first, so xMult is new while hMax still reflects the old multiplier RescaleHorizontal
  // recovers.
  RescaleHorizontal(c);
  // A channel whose range code is 0 loses any cursor placed on it.
  if (s.aCode == 0) ClearCursorsOn(s, 1);
  if (s.bCode == 0) ClearCursorsOn(s, 2);
  RescaleVertical(c, ScrollBarId::VerticalA, s.aMult, s.aPos, s.aMin, s.aMax);
  RescaleVertical(c, ScrollBarId::VerticalB, s.bMult, s.bPos, s.bMin, s.bMax);
  s.layoutDirty = true;
  c.host.Invalidate();
}

void UpdateScopeControls(ScopeContext& c) {
  // Without a document there is nothing to force.
  const panel::ChannelMask mask =
      c.document != nullptr ? c.document->channelMask : panel::ChannelMask::AB;
  const bool hasA = panel::HasA(mask);
  const bool hasB = panel::HasB(mask);
  panel::ParameterToolbars& bars = c.toolbars;

  // The X range list is usable only while the generator's display is off.
  bars.Enable(ids::kScopeXRange, !c.generatorShowsSignal);

  // With only one channel the type is forced to waveform and locked; the state is set too, because
  // the rules below read state.scopeType.
  if (!(hasA && hasB)) {
    bars.Select(ids::kScopeType, kWaveform);
    c.state.scopeType = kWaveform;
    bars.Enable(ids::kScopeType, false);
  } else {
    bars.Enable(ids::kScopeType, true);
  }
  const int type = c.state.scopeType;

  // Lissajous has no horizontal zoom, so its X multiplier is fixed at x1.
  if (type == kLissajous) {
    bars.Select(ids::kScopeXMultiplier, kTimesOne);
    bars.Enable(ids::kScopeXMultiplier, false);
  } else {
    bars.Enable(ids::kScopeXMultiplier, true);
  }

  // Channel A's multiplier is forced Off in Lissajous or when the record has no channel A.
  if (type == kLissajous || !hasA) {
    ForceOff(c, ids::kScopeAMultiplier);
  } else {
    Restore(c, ids::kScopeAMultiplier, ids::kScopeBMultiplier);
  }

  // Channel B's multiplier survives only in waveform with channel B; Lissajous and every other
  // type force it Off.
  if (type == kWaveform && hasB) {
    Restore(c, ids::kScopeBMultiplier, ids::kScopeAMultiplier);
  } else {
    ForceOff(c, ids::kScopeBMultiplier);
  }

  if (!hasA) {
    ForceOff(c, ids::kScopeARange);
  } else {
    Restore(c, ids::kScopeARange, ids::kScopeBRange);
  }

  // Channel B's range is kept in waveform and Lissajous when B exists; any other type forces it
  // Off.
  if ((type == kWaveform || type == kLissajous) && hasB) {
    Restore(c, ids::kScopeBRange, ids::kScopeARange);
  } else {
    ForceOff(c, ids::kScopeBRange);
  }

  // Applying comes last, so the state and scroll bars see the forced selections.
  ApplyScopeScales(c);
}

void FitScalesToRecord(ScopeContext& c) {
  if (c.document == nullptr) return;
  const document::CLumetraDoc& doc = *c.document;
  const panel::ValueTables& tables = c.instrument.panel.tables;
  panel::ParameterToolbars& bars = c.toolbars;

  // The type list is set from the state, which callers fill before fitting.
  bars.Select(ids::kScopeType, c.state.scopeType);

  const panel::ValueTable& xRanges = tables[panel::TableId::ScopeXRange];
  // If no range exceeds the record's duration, the last list entry is used.
  int xIndex = xRanges.Count() - 1;  // a record never outlasts the longest range
  for (int i = 0; i < xRanges.Count(); ++i) {
    const auto code = static_cast<panel::RangeCode>(xRanges.values[static_cast<std::size_t>(i)]);
    // limit = (mantissa + 0.00001) × 10^(3 × (exponent code − 4)); mantissa 5 with exponent code 3
    // gives 0.00500001 s, so a record of exactly 5 ms still fits that range.
    const double limit =
        (panel::Mantissa(code) + 0.00001) * std::pow(10.0, 3 * (panel::ExponentCode(code) - 4));
    if (static_cast<double>(doc.recordDuration) < limit) {
      xIndex = i;
      break;
    }
  }
  bars.Select(ids::kScopeXRange, xIndex);
  // A fresh fit starts at x1 with both vertical multipliers Off.
  bars.Select(ids::kScopeXMultiplier, kTimesOne);

  const bool hasA = panel::HasA(doc.channelMask);
  const bool hasB = panel::HasB(doc.channelMask);
  bars.Select(
      ids::kScopeARange,
      hasA ? document::FitRangeIndex(tables[panel::TableId::ScopeARange], doc.channelA) : kOff);
  bars.Select(ids::kScopeAMultiplier, kOff);
  bars.Select(
      ids::kScopeBRange,
      hasB ? document::FitRangeIndex(tables[panel::TableId::ScopeBRange], doc.channelB) : kOff);
  bars.Select(ids::kScopeBMultiplier, kOff);

  // UpdateScopeControls then forces lists for the channels present and applies the result.
  UpdateScopeControls(c);
}

void OnScopeTypeChanged(ScopeContext& c) {
  ScopeViewState& s = c.state;
  const int oldType = s.scopeType;
  const int newType = static_cast<int>(SelectedValue(c, ids::kScopeType));
  if (newType == oldType) return;
  s.scopeType = newType;
  // Statistics are recomputed for the new type before any scale changes.
  if (c.document != nullptr) c.document->ComputeStatistics(newType);

  panel::ParameterToolbars& bars = c.toolbars;
  switch (newType) {
    case kWaveform:
      // Coming back from Lissajous both channels already have their own scales.
      if (oldType != kLissajous) {
        // From a type other than Lissajous, B takes A's range and multiplier indices, and the
        // state copies A's code and multiplier.
        bars.Select(ids::kScopeBRange, Selection(c, ids::kScopeARange));
        bars.Select(ids::kScopeBMultiplier, Selection(c, ids::kScopeAMultiplier));
        s.bCode = s.aCode;
        s.bMult = s.aMult;
      }
      break;
    case kLissajous: {
      // Lissajous clears both vertical multipliers and fits any range left Off to the record's
      // channel.
      bars.Select(ids::kScopeAMultiplier, kOff);
      bars.Select(ids::kScopeBMultiplier, kOff);
      const panel::ValueTables& tables = c.instrument.panel.tables;
      if (c.document != nullptr) {
        if (Selection(c, ids::kScopeARange) == kOff) {
          bars.Select(
              ids::kScopeARange,
              document::FitRangeIndex(tables[panel::TableId::ScopeARange], c.document->channelA));
        }
        if (Selection(c, ids::kScopeBRange) == kOff) {
          bars.Select(
              ids::kScopeBRange,
              document::FitRangeIndex(tables[panel::TableId::ScopeBRange], c.document->channelB));
        }
      }
      bars.Select(ids::kScopeXMultiplier, kTimesOne);
      break;
    }
    default:  // Sum, Difference: one combined trace on channel A's scale
      bars.Select(ids::kScopeBRange, kOff);
      bars.Select(ids::kScopeBMultiplier, kOff);
      // The state is cleared along with the lists, so B's code and multiplier are 0 at once.
      s.bCode = 0;
      s.bMult = 0;
      break;
  }

  // Both cursors are dropped because their t and v mean different quantities in different types.
  s.cursor1 = Cursor{};
  s.cursor2 = Cursor{};
  s.layoutDirty = true;
  UpdateScopeControls(c);
  c.host.Invalidate();
}

void OnHScroll(ScopeContext& c, platform::ScrollCode code, int pos) {
  ScopeViewState& s = c.state;
  Scroll(c, ScrollBarId::Horizontal, code, pos, s.hPos, s.hMin, s.hMax);
}

void OnVScroll(ScopeContext& c, platform::ScrollCode code, int pos, ScrollBarId bar) {
  ScopeViewState& s = c.state;
  switch (bar) {
    // Each bar scrolls its own channel's position and limits; the horizontal bar goes through
    // OnHScroll.
    case ScrollBarId::VerticalA: Scroll(c, bar, code, pos, s.aPos, s.aMin, s.aMax); break;
    case ScrollBarId::VerticalB: Scroll(c, bar, code, pos, s.bPos, s.bMin, s.bMax); break;
    case ScrollBarId::Horizontal: OnHScroll(c, code, pos); break;
  }
}

void ScopeInitialUpdate(ScopeContext& c, plot::ViewStart start) {
  ScopeViewState& s = c.state;
  // The vertical bars stay hidden until the first layout decides whether they show.
  c.host.ShowScrollBar(ScrollBarId::VerticalA, false);
  c.host.ShowScrollBar(ScrollBarId::VerticalB, false);
  ReadScopeScales(c);
  s.layoutDirty = true;

  // These defaults stand for x1 and Off: hMax 10 gives old multiplier 1 and aMax or bMax 100 gives
  // d = 1, so any rescale centres the view.
  s.hPos = 0, s.aPos = 50, s.bPos = 50;
  s.hMin = 0, s.aMin = 0, s.bMin = 0;
  s.hMax = 10, s.aMax = 100, s.bMax = 100;
  // The bars start where the state does; rescaling only touches those whose
  // multiplier differs from the defaults.
  platform::SetScrollBar(c.host, ScrollBarId::Horizontal, s.hMin, s.hMax, s.hPos);
  platform::SetScrollBar(c.host, ScrollBarId::VerticalA, s.aMin, s.aMax, s.aPos);
  platform::SetScrollBar(c.host, ScrollBarId::VerticalB, s.bMin, s.bMax, s.bPos);

  // Starting from the panel takes the type from its table; otherwise the type is waveform and the
  // scales are fitted to the record.
  if (start == plot::ViewStart::FromPanel) {
    s.scopeType = c.instrument.panel.tables[panel::TableId::ScopeTypeTable].CurrentValue();
    c.toolbars.Select(ids::kScopeType, s.scopeType);
    ApplyScopeScales(c);
  } else {
    s.scopeType = kWaveform;
    FitScalesToRecord(c);
    ApplyScopeScales(c);
  }

  // The controls are forced last, and reading once more leaves the state matching the final
  // selections.
  UpdateScopeControls(c);
  ReadScopeScales(c);
}

}  // namespace quillon::scope
