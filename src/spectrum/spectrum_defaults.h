#pragma once
// The ranges the spectrum view picks by itself for a record: the smallest X
// range that holds the whole result, and a Y range per channel that shows
// the channel whole (Off for a channel the record does not hold).
#include "spectrum/spectrum_context.h"

namespace quillon::spectrum {

// Index into the type's X range table.
// - Spectra: the smallest frequency range above the Nyquist frequency fs/2
//   ("50kH" at 44100 Hz, "5kH" at 8000 Hz); the largest when none is.
// - Correlations: the smallest ± delay whose whole span exceeds N·Ts
//   ("±50ms" for N = 512 at 8000 Hz); the largest when none does.
// fs is the record's rate, or the sampling list's while the record is empty.
int DefaultXRangeIndex(const SpectrumContext& context, SpectrumType type, int points);

// Index into the type's Y range table of a channel (for "AMS", the volts or
// normalised table by the view's flag): the smallest volt range covering
// the channel's full scale, or "1", "±180", "±1"; "CCR" shows its result on
// A and leaves B Off.
int DefaultYRangeIndex(const SpectrumContext& context, SpectrumType type, Channel channel);

// Whether the record holds the channel (channelMask 1 and 3 hold A, 2 and 3
// hold B); without a document both count as held.
bool Holds(const SpectrumContext& context, Channel channel);

}  // namespace quillon::spectrum
