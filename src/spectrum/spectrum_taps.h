#pragma once
// Taps on the spectrum view. Inside the plot a tap places cursor 1, or
// cursor 2 while Caps Lock is on, on the channel chosen for cursors (nothing
// while that channel's range is Off). A tap above the plot and left of it
// (right of it) chooses channel A (B) for the cursors while its range is on.
// Every other tap clears both cursors. Every tap repaints.
//
// A double tap, for "AMS" only, asks the frame for the axis dialogs: beside
// the plot (above its bottom edge) the Y scale, below the plot the X scale.
//
// The frame's part of a tap, bringing the first spectrum toolbar forward, is
// the caller's job: it happens before this is called, whatever the tap hits.
#include "spectrum/spectrum_context.h"

namespace quillon::spectrum {

// x, y: the tap in view client pixels.
void OnSpectrumTap(SpectrumContext& context, int x, int y, bool capsLockOn);

// spectrumShown: the frame shows the spectrum analyzer pane.
void OnSpectrumDoubleTap(SpectrumContext& context, int x, int y, bool spectrumShown);

}  // namespace quillon::spectrum
