/*
 * Draws the two cursors over the plot and the readout line above it. DrawCursors first rewrites
 * each set cursor's pixel position from its stored t and v through the ScopeMapping, so the stored
 * values are what persists and x and y follow every scroll or zoom. A cursor whose channel is 0 is
 * skipped both in drawing and in the readout. The readout gives the differences when both cursors
 * are set, or the single cursor's position otherwise, centred above the plot.
 */
#include "scope/cursor_readout.h"

#include <string>

#include "panel/number_format.h"
#include "plot/cursor_cross.h"
#include "plot/plot_text.h"

namespace quillon::scope {

namespace {

// Channel 2 picks channel B's colour; every other value, 1 included, falls to channel A's.
std::uint32_t ChannelColour(int channel, const settings::DisplaySettings& display) {
  return channel == 2 ? display.channelBColor : display.channelAColor;
}

void DrawCursor(platform::Canvas& canvas, Cursor& cursor, const char* number, bool lissajous,
                const ScopeViewState& state, const ScopeMapping& mapping,
                const settings::DisplaySettings& display) {
  // x always comes from t; in Lissajous t holds channel A's volts, and TimeToX then places it on
  // the horizontal axis.
  cursor.x = mapping.TimeToX(cursor.t);
  // A Lissajous cursor's v is channel B's volts on the vertical axis.
  cursor.y = mapping.VoltsToY(lissajous ? 2 : cursor.channel, cursor.v);
  // The number string becomes the label drawn where the two lines cross.
  plot::DrawCursorCross(canvas, state.plotRect, {cursor.x, cursor.y},
                        ChannelColour(cursor.channel, display), number);
}

}  // namespace

void DrawCursors(platform::Canvas& canvas, ScopeViewState& state, const ScopeMapping& mapping,
                 const settings::DisplaySettings& display) {
  const bool lissajous = state.scopeType == kLissajous;
  Cursor& c1 = state.cursor1;
  Cursor& c2 = state.cursor2;
  // Each cursor is drawn independently, so one may show while the other is unset.
  if (c1.channel != 0) DrawCursor(canvas, c1, "1", lissajous, state, mapping, display);
  if (c2.channel != 0) DrawCursor(canvas, c2, "2", lissajous, state, mapping, display);

  // The readout sits one character height above the plot's top edge.
  const int y = state.plotRect.top - state.charHeight;
  if (c1.channel != 0 && c2.channel != 0) {
    // Two cursors on the same channel share that channel's colour; mixed channels fall back to the
    // neutral text colour.
    canvas.SetTextColour(c1.channel == c2.channel ? ChannelColour(c1.channel, display)
                                                  : display.textColor);
    // Differences are always cursor 2 minus cursor 1, so they may be negative: c1.t = 0.005 and
    // c2.t = 0.002 give dt = -0.003.
    const float dt = c2.t - c1.t;
    const float dv = c2.v - c1.v;
    // In Lissajous both axes are volts, so the horizontal difference is labelled A2-A1 and carries
    // V instead of s.
    const std::string text = std::string(lissajous ? "A2-A1=" : "T2-T1=") +
                             panel::FormatWithPrefix(dt) + (lissajous ? "V;" : "s;") +
                             "B2-B1=" + panel::FormatWithPrefix(dv) + "V";
    plot::DrawCentredOnPlot(canvas, state.plotRect, y, text);
  } else if (c1.channel != 0 || c2.channel != 0) {
    // Exactly one cursor is set on this branch.
    const Cursor& only = c1.channel != 0 ? c1 : c2;
    canvas.SetTextColour(ChannelColour(only.channel, display));
    const std::string text = panel::FormatWithPrefix(only.t) + (lissajous ? "V " : "s ") +
                             panel::FormatWithPrefix(only.v) + "V";
    plot::DrawCentredOnPlot(canvas, state.plotRect, y, text);
  }
}

}  // namespace quillon::scope
