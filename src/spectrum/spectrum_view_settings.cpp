/*
 * Derives the analysis settings and the axis tests from the view's settings. Every axis option
 * counts only under "AMS", so a stored logX, dbY or normalized flag has no effect under the other
 * types.
 */
#include "spectrum/spectrum_view_settings.h"

namespace quillon::spectrum {

SpectrumSettings AnalysisSettings(const SpectrumViewSettings& view, bool removeDc) {
  SpectrumSettings s;
  s.points = view.points;
  s.type = view.type;
  s.window = view.type == kAms ? view.window : kRec;
  s.channelAOn = view.aCode != 0;
  s.channelBOn = view.bCode != 0 && view.type != kCcr;
  s.removeDc = removeDc;
  return s;
}

bool IsLogX(const SpectrumViewSettings& view) { return view.type == kAms && view.logX; }
bool IsDb(const SpectrumViewSettings& view) { return view.type == kAms && view.dbY; }
bool IsNormalized(const SpectrumViewSettings& view) { return view.type == kAms && view.normalized; }

}  // namespace quillon::spectrum
