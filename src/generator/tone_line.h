#pragma once
// One tone of a tone list as text, "n:W,F,R": its 1-based position n, the
// waveform label W, the frequency F as "1000Hz" (or "---" for the noises)
// and the relative amplitude R with six decimals, e.g.
// "2:WhiteNoise,---,0.500000". Tone configuration files and the multitone
// editor's lists hold these lines.
#include <string>
#include <string_view>

#include "generator/tone_configuration.h"

namespace quillon::generator {

// Reads a line by its first ':' (p1), its first ',' (p2) and the next ','
// after that (p3); the position before p1 plays no part.
// - W, between p1 and p2 and trimmed of whitespace, gives the code of the
//   label it equals exactly, or kUnknownWaveform.
// - F, between p2 and p3 and trimmed, gives its leading decimal integer:
//   "1000Hz" → 1000, "---" or no digits → 0, a minus sign → 0, and values past
//   the 32-bit range saturate.
// - R, after p3 and trimmed, is read like C's atof (a leading decimal number,
//   the rest ignored) into a float; no number, or one that is not finite as
//   a float (inf, nan, 1e40), gives 0.
// Without ':' W starts at the line's start ("Sine,1000Hz,0.5" reads as
// "1:Sine,1000Hz,0.5"); without a delimiter after a field, that field runs to
// the line's end and the fields after it are empty. Any bytes are safe.
ToneEntry ParseToneLine(std::string_view line);

// "position:W,F,R" for a tone, without a line end. A code outside the
// waveform list is written as "None", which plays the same silence.
std::string FormatToneLine(int position, const ToneEntry& tone);

}  // namespace quillon::generator
