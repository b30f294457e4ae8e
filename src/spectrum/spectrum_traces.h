#pragma once
// The spectrum view's traces as point lists in pixels: each channel's stored
// results placed with the view's mappings. A channel whose range is Off, or
// that has no result, has no points.
//
// With more than four results a pixel column and the display's draw mode
// "one data point per vertical raster line", a trace holds one interpolated
// point per column (W points). Otherwise it runs from a point at the plot's
// left edge (interpolated), through every result on screen, to a point at
// its right edge; a column that several results share keeps the first, the
// extreme and the last of them, which draws the same pixels (see
// plot/column_polyline.h). So neither mode holds more than four points a
// column.
#include "spectrum/spectrum_context.h"
#include "spectrum/spectrum_mapping.h"

namespace quillon::spectrum {

// Sets pointsA/B, countA/B, decimated and, when the arrays must change size,
// capacity (grown to what the paint needs, shrunk back to kDefaultCapacity
// once that suffices). When the arrays cannot grow, "Out of memory." is
// posted to the host (to be shown after the paint), the display's draw mode
// becomes one point per raster line and the traces are built again in
// 8192-point arrays.
void BuildSpectrumTraces(SpectrumContext& context, const SpectrumMapping& mapping);

}  // namespace quillon::spectrum
