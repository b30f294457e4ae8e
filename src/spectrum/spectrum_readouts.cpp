/*
 * Draws the text above the spectrum plot and the cursor crosses on it. DrawPeakReadouts formats
 * the analysis's peak positions and values. DrawSpectrumCursors first recomputes each set cursor's
 * pixel position from its stored X value and value through the mapping. It then draws the crosses
 * and one readout line, whose wording and units follow the spectrum type, the normalised flag and
 * dB mode. Both functions take the plot rectangle and character height from the view state.
 */
#include "spectrum/spectrum_readouts.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "panel/number_format.h"
#include "plot/cursor_cross.h"
#include "plot/plot_text.h"

namespace quillon::spectrum {
namespace {

std::uint32_t ColourOf(Channel channel, const settings::DisplaySettings& display) {
  return channel == Channel::A ? display.channelAColor : display.channelBColor;
}

// printf's fixed format with the leading blanks removed.
std::string Fixed(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  std::string s(text);
  // When the text is all blanks, find_first_not_of returns npos; taking the minimum with the size
  // turns that into an empty string instead of an out-of-range substr.
  return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

std::string FrequencyReadout(const char* name, float hertz) {
  // For example, 1000 Hz prints as a padded "1000.0Hz", which is trimmed and prefixed to give
  // "FA=1000.0Hz".
  return name + Fixed("%15.1fHz", hertz);
}

// The value a readout shows: the level in dB mode, the value otherwise.
float Shown(const SpectrumViewSettings& v, float y) {
  // For example, y = 1 V RMS gives 20·log10(1.414) ≈ 3.01 dB.
  return IsDb(v) ? static_cast<float>(20.0 * std::log10(std::sqrt(2.0) * y)) : y;
}

std::string OneCursor(const SpectrumViewSettings& v, const SpectrumCursor& c) {
  using panel::FormatFixed;
  using panel::FormatWithPrefix;
  const float y = Shown(v, c.y);
  switch (v.type) {
    case kAms:
      // Normalised values have no unit, so they print as a plain fixed number without a prefix.
      if (v.normalized) return FormatWithPrefix(c.x) + "Hz " + FormatFixed(y);
      return FormatWithPrefix(c.x) + "Hz " + FormatWithPrefix(y) + (v.dbY ? "dB" : "V");
    case kPhs: return FormatWithPrefix(c.x) + "Hz " + FormatFixed(y) + "D";
    case kAcr:
    case kCcr: return FormatWithPrefix(c.x) + "s " + FormatFixed(y);
  }
  return {};
}

std::string TwoCursors(const SpectrumViewSettings& v, const SpectrumCursor& c1,
                       const SpectrumCursor& c2) {
  using panel::FormatFixed;
  using panel::FormatWithPrefix;
  const float dx = c2.x - c1.x;
  // Each value is converted before subtracting, so in dB mode the readout is a difference of
  // levels in dB, not the level of a voltage difference.
  const float dy = Shown(v, c2.y) - Shown(v, c1.y);
  switch (v.type) {
    case kAms:
      if (v.normalized) return "F2-F1=" + FormatWithPrefix(dx) + "Hz;" + "V2-V1=" + FormatFixed(dy);
      return "F2-F1=" + FormatWithPrefix(dx) + "Hz;" + "V2-V1=" + FormatWithPrefix(dy) +
             (v.dbY ? "dB" : "V");
    case kPhs: return "F2-F1=" + FormatWithPrefix(dx) + "Hz;" + "P2-P1=" + FormatFixed(dy) + "D";
    case kAcr:
    case kCcr: return "T2-T1=" + FormatWithPrefix(dx) + "s;" + "R2-R1=" + FormatFixed(dy);
  }
  return {};
}

void DrawCursor(platform::Canvas& canvas, SpectrumCursor& cursor, const char* number,
                const platform::Rect& p, const SpectrumMapping& map,
                const settings::DisplaySettings& display) {
  // The pixels are recomputed on every draw, so a cursor stays on its values when scrolling or
  // zooming changes the mapping.
  cursor.px = map.ColumnOfXValue(cursor.x);
  cursor.py = map.RowOfValue(cursor.channel, cursor.y);
  plot::DrawCursorCross(canvas, p, {cursor.px, cursor.py}, ColourOf(cursor.channel, display),
                        number);
}

}  // namespace

void DrawPeakReadouts(platform::Canvas& canvas, const SpectrumViewState& s,
                      const SpectrumAnalysis& analysis, const settings::DisplaySettings& display) {
  // The cursor readout uses the line above the plot, so peak readouts are suppressed while any
  // cursor is set.
  if (s.cursor1.set || s.cursor2.set) return;
  const SpectrumViewSettings& v = s.settings;
  const platform::Rect& p = s.plotRect;
  const int ch = s.charHeight;
  // Code 0 is the Off range. With both channels on, A's readout moves up a line (top + 4 − 2·ch)
  // so that B's fits below it at top − ch + 1.
  const bool both = v.aCode != 0 && v.bCode != 0;
  // A trace of one point or none gets no readout, and for channel A only AMS and CCR have one.
  if (s.countA > 1 && (v.type == kAms || v.type == kCcr)) {
    const Peak& peak = analysis.PeakA();
    // CCR's delay is shown in milliseconds: 0.000021 s becomes "dT=0.021ms".
    const std::string text = v.type == kAms ? FrequencyReadout("FA=", peak.position)
                                            : "dT=" + Fixed("%10.3fms", peak.position * 1000.0) +
                                                  ", R=" + Fixed("%10.3f", peak.value);
    canvas.SetTextColour(display.channelAColor);
    plot::DrawCentredOnPlot(canvas, p, both ? p.top + 4 - 2 * ch : p.top - ch - 2, text);
  }
  if (s.countB > 1 && v.type == kAms) {
    canvas.SetTextColour(display.channelBColor);
    plot::DrawCentredOnPlot(canvas, p, both ? p.top - ch + 1 : p.top - ch - 2,
                            FrequencyReadout("FB=", analysis.PeakB().position));
  }
}

void DrawSpectrumCursors(platform::Canvas& canvas, SpectrumViewState& s, const SpectrumMapping& map,
                         const settings::DisplaySettings& display) {
  SpectrumCursor& c1 = s.cursor1;
  SpectrumCursor& c2 = s.cursor2;
  const platform::Rect& p = s.plotRect;
  if (c1.set) DrawCursor(canvas, c1, "1", p, map, display);
  if (c2.set) DrawCursor(canvas, c2, "2", p, map, display);

  const int y = p.top - s.charHeight;
  if (c1.set && c2.set) {
    // Two cursors on the same channel share its colour; on different channels the readout uses the
    // neutral text colour.
    canvas.SetTextColour(c1.channel == c2.channel ? ColourOf(c1.channel, display)
                                                  : display.textColor);
    plot::DrawCentredOnPlot(canvas, p, y, TwoCursors(s.settings, c1, c2));
  } else if (c1.set || c2.set) {
    const SpectrumCursor& only = c1.set ? c1 : c2;
    canvas.SetTextColour(ColourOf(only.channel, display));
    plot::DrawCentredOnPlot(canvas, p, y, OneCursor(s.settings, only));
  }
}

}  // namespace quillon::spectrum
