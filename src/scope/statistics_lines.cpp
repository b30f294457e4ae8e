/*
 * Draws each channel's statistics line above the plot from figures the document already computed,
 * choosing the text by statsMode and the row by whether both channels are on.
 */
#include "scope/statistics_lines.h"

#include <string>

#include "panel/number_format.h"
#include "plot/plot_text.h"

namespace quillon::scope {

namespace {

// "%12.3fV" with the leading blanks stripped.
std::string Volts(float value) { return panel::FormatFixed(value) + "V"; }

std::string StatisticsText(int statsMode, float max, float min, float mean, float rms) {
  // Any statsMode other than 1 gives the mean and RMS text.
  if (statsMode == 1) return "Max=" + Volts(max) + " Min=" + Volts(min);
  return "Mean=" + Volts(mean) + " RMS=" + Volts(rms);
}

}  // namespace

void DrawStatisticsLines(platform::Canvas& canvas, const ScopeViewState& state,
                         const document::CLumetraDoc& doc,
                         const settings::DisplaySettings& display) {
  if (state.cursor1.channel != 0 || state.cursor2.channel != 0) return;

  const platform::Rect& p = state.plotRect;
  const int h = state.charHeight;
  // With both channels on, the two lines stack; with one, it sits just above the plot.
  const bool bothOn = state.aCode != 0 && state.bCode != 0;
  const document::AmplitudeStatistics& s = doc.statistics;

  // With fewer than two points no trace is drawn, so no line is drawn either, even while the
  // channel's range is on.
  if (state.countA >= 2) {
    canvas.SetTextColour(display.channelAColor);
    // Example with charHeight 16: with both channels on, A sits at top − 28 and B at top − 15; a
    // channel on its own sits at top − 18.
    plot::DrawCentredOnPlot(canvas, p, bothOn ? p.top - 2 * h + 4 : p.top - h - 2,
                            StatisticsText(state.statsMode, s.maxA, s.minA, s.meanA, s.rmsA));
  }
  if (state.countB >= 2) {
    canvas.SetTextColour(display.channelBColor);
    plot::DrawCentredOnPlot(canvas, p, bothOn ? p.top - h + 1 : p.top - h - 2,
                            StatisticsText(state.statsMode, s.maxB, s.minB, s.meanB, s.rmsB));
  }
}

}  // namespace quillon::scope
