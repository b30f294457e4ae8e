#pragma once
// How the oscilloscope view follows its toolbars: it copies the ranges,
// multipliers and display type from the oscilloscope lists, rescales its
// three scroll bars so that the centre of the view stays put when a
// multiplier changes, handles scrolling, forces or disables the lists that
// make no sense for the document and type shown, fits the ranges to a newly
// attached record and sets everything up at the view's initial update.
//
// Scroll units: the horizontal range is 0 … (xMult − 1) × 100 (0 … 10 at
// x1), one unit moving the view by W/100 pixels; the vertical ranges are
// 0 … (mult + 1) × 100, one unit moving a trace by H/100 pixels.
#include "document/channel_scale.h"
#include "panel/value_table.h"
#include "platform/scroll_code.h"
#include "platform/view_host.h"
#include "plot/view_start.h"
#include "scope/scope_context.h"

namespace quillon::scope {

// Copies the X, A and B range codes and multipliers and the display type from
// the toolbar selections into the view state. A list without a selection
// reads as Off (the X multiplier as x1).
void ReadScopeScales(ScopeContext& context);

// ReadScopeScales, then rescales the scroll bars whose multiplier changed,
// clears a cursor whose channel range is Off, marks the layout dirty and
// asks for a paint.
void ApplyScopeScales(ScopeContext& context);

// Forces and enables the oscilloscope lists for the document's channels and
// the display type, then applies the scales.
void UpdateScopeControls(ScopeContext& context);

// Selects the X range that holds the whole record at x1 and the fitted A and
// B ranges with their multipliers Off, then UpdateScopeControls.
void FitScalesToRecord(ScopeContext& context);

// The type list changed: recomputes the document's statistics for the new
// type, adjusts the ranges the type needs, clears both cursors and updates
// the controls. Nothing happens when the type did not change.
void OnScopeTypeChanged(ScopeContext& context);

// Scroll notifications; pos is the full thumb position (for ThumbTrack only).
void OnHScroll(ScopeContext& context, platform::ScrollCode code, int pos);
void OnVScroll(ScopeContext& context, platform::ScrollCode code, int pos,
               platform::ScrollBarId bar);

// The view's initial update for a new document: hides the vertical scroll
// bars, resets every scroll position and range, takes the display type from
// the panel (FromPanel) or fits the scales to the record (FitToRecord), and
// updates the controls. The point arrays are the view core's business.
void ScopeInitialUpdate(ScopeContext& context, plot::ViewStart start);

}  // namespace quillon::scope
