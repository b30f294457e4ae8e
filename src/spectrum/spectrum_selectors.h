#pragma once
// How the spectrum view follows its toolbar lists. The view owns its
// settings; the lists show them. After any list change the view reads the
// lists back (through the value tables of its type), reallocates for a new
// N, rescales its scroll bars so that the centre stays put when a
// multiplier changes, and repaints, recomputing first. A type change refills
// the lists whose contents depend on the type and picks ranges that fit the
// record; the enable rules keep lists from offering what the record or the
// type cannot show.
#include "plot/view_start.h"
#include "spectrum/spectrum_context.h"

namespace quillon::spectrum {

// Copies the lists' selections into the settings: type and multipliers by
// their tables, the X, A and B ranges by the tables the type (and for "AMS"
// the normalised flag) shows, N and the window by theirs.
void ReadSpectrumSelectors(SpectrumContext& context);

// A spectrum list other than the type changed: read the lists, reallocate
// when N changed (out of memory: the message, then File Close), keep the
// centre across multiplier changes, clear the cursors of a channel turned
// Off, and repaint with a recomputation.
void ApplySpectrumSettings(SpectrumContext& context);

// The type list changed: when it shows another type than the view's, refill
// the X range list (between frequencies and delays) and both Y range lists
// with the new type's, select ranges that fit the record, clear both
// cursors and run the enable rules.
void OnSpectrumTypeChanged(SpectrumContext& context);

// "CCR" is offered only for two-channel records (a one-channel record
// showing it goes back to "AMS"); a channel the record does not hold has its
// range and multiplier Off and disabled (B also under "CCR"); a list coming
// back borrows the other channel's choice rather than stay Off; the window
// is "REC" and disabled for every type but "AMS". Ends with
// ApplySpectrumSettings.
void ApplySpectrumEnableRules(SpectrumContext& context);

// Back to the defaults for the record: ranges that fit it, x1, both Y
// multipliers Off, N = 512, "REC", then the enable rules. After a new or
// opened document and after the generator starts showing its signal.
void ResetSpectrumView(SpectrumContext& context);

// The view's initial update for a document: scroll bars and arrays set up,
// then the type and the axis options from the panel (FromPanel), or "AMS" on
// linear axes in volts, normalised, and a reset (FitToRecord).
void SpectrumInitialUpdate(SpectrumContext& context, plot::ViewStart start);

}  // namespace quillon::spectrum
