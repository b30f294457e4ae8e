/*
 * Draws the labels beside the plot for each channel whose range is on, A on the left and B on the
 * right, in that channel's colour. In dB mode a channel gets grid lines or ticks at each step of
 * its dB scale, placed by the mapping's zero row and pixels per unit. Otherwise it gets three
 * value labels, worked out from the range code, multiplier and scroll position. Both paths end
 * with the channel's name above the plot.
 */
#include "spectrum/spectrum_y_axis.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "plot/axis_label_text.h"
#include "plot/axis_span.h"
#include "plot/pixel.h"
#include "spectrum/spectrum_axes.h"

namespace quillon::spectrum {
namespace {

constexpr int kMilli = 3;  // prefix index of "m"

// One channel's side of the plot.
struct Side {
  Channel channel;
  panel::RangeCode code;
  int mult;
  int pos;
  int max;
};

// Right-aligned a quarter character left of x0 for A, a quarter character
// right of x1 for B. A text wider than the four characters beside the plot
// ("A(dB)", "-100", "180.0") stays within the client area rather than
// leaving it.
int TextX(const SpectrumViewState& s, Channel channel, int width) {
  const float quarter = 0.25f * static_cast<float>(s.charWidth);
  if (channel == Channel::A) {
    return std::max(s.clientRect.left,
                    static_cast<int>(static_cast<float>(s.plotRect.left - width) - quarter));
  }
  return std::min(s.clientRect.right - width,
                  static_cast<int>(quarter + static_cast<float>(s.plotRect.right)));
}

void DrawChannelLabel(platform::Canvas& canvas, const SpectrumViewState& s, Channel channel,
                      const std::string& text) {
  // The name sits one character plus 5 pixels above the plot, but never above the client area.
  const int y = std::max(s.clientRect.top, s.plotRect.top - s.charHeight - 5);
  canvas.DrawText({TextX(s, channel, canvas.TextExtent(text).width), y}, text);
}

std::string ChannelLabel(const SpectrumViewSettings& v, Channel channel, int prefix) {
  const std::string name = channel == Channel::A ? "A" : "B";
  // Prefix index 4 gets no letter.
  const std::string letter = prefix == 4 ? "" : std::string(1, plot::PrefixChar(prefix));
  switch (v.type) {
    case kAms: return v.normalized ? name : name + "(" + letter + "V)";
    case kPhs: return name + "(" + letter + "D)";
    case kAcr: return name;
    case kCcr: return "AB";
  }
  return name;
}

// A normalised label without decimals is a fraction of the peak: "750" of
// milli-units reads "0.750".
std::string PadNormalised(const std::string& text) {
  switch (text.size()) {
    case 1: return "0.00" + text;
    case 2: return "0.0" + text;
    case 3: return "0." + text;
    case 4: return text.substr(0, 1) + ".000";
    default: return text;
  }
}

void DrawValueLabels(platform::Canvas& canvas, const SpectrumViewState& s, const Side& side) {
  const SpectrumViewSettings& v = s.settings;
  const platform::Rect& p = s.plotRect;
  const plot::AxisSpan axis = plot::LabelSpan(side.code, side.mult);
  const bool symmetric = panel::IsSymmetric(side.code);
  const int m = side.mult == 0 ? 1 : side.mult;
  for (const int i : {0, 5, 10}) {
    // These are steps of axis.span from top to bottom. Unscrolled with multiplier 1 (pos 50, max
    // 100), a one-sided range gives 100, 50 and 0, and a symmetric range gives 50, 0 and −50.
    // Moving the bar down by 10 lowers each value by 10.
    const std::int64_t steps = symmetric ? side.max / 2 - side.pos + 50 - 10 * i
                                         : ((m + 1) * 5 - i) * 10 + side.max / 2 - side.pos;
    const int value = static_cast<int>(steps * axis.span);
    // Labels beyond the range's full scale are left out.
    if (!plot::WithinFullScale(value, axis, side.code)) continue;
    std::string text = plot::FormatAxisLabel(value, axis.decimals);
    // Correlation labels in milli print value × 0.00001 with three decimals, so 75000 reads 0.750.
    if (IsCorrelation(v.type) && axis.prefix == kMilli) {
      char fixed[32];
      std::snprintf(fixed, sizeof fixed, "%5.3f", value * 0.00001);
      text = fixed;
    } else if (IsNormalized(v) && axis.decimals == 0) {
      text = PadNormalised(text);
    }
    // The rows are 0, 5 and 10 tenths down the plot, raised half a character to centre the text.
    const int y = p.top + (p.bottom - p.top) * i / 10 - s.charHeight / 2;
    canvas.DrawText({TextX(s, side.channel, canvas.TextExtent(text).width), y}, text);
  }
  DrawChannelLabel(canvas, s, side.channel, ChannelLabel(v, side.channel, axis.prefix));
}

void DrawDbScale(platform::Canvas& canvas, const SpectrumViewState& s, const SpectrumMapping& map,
                 const Side& side, const settings::DisplaySettings& display) {
  const SpectrumViewSettings& v = s.settings;
  const platform::Rect& p = s.plotRect;
  // The step is 10 dB divided by the multiplier: 10 at Off or 1, 5 at 2, 2 at 5, and 1 at 10.
  const int step = 10 / (side.mult == 0 ? 1 : side.mult);
  const float k = map.PixelsPerUnit(side.channel);
  const float zero = map.ZeroRow(side.channel);
  // top is the dB level at the plot's top row, truncated; first is step plus top rounded down to a
  // step, so top 23 with step 10 gives 30.
  const int top = plot::TruncateToInt((zero - static_cast<float>(p.top)) / k);
  const int first = step + top / step * step;
  // A full line where this channel's scale is the only one; a tick otherwise.
  const bool fullLine =
      side.channel == Channel::A ? (v.bCode == 0 || (v.aMult == 0 && v.bMult == 0)) : v.aCode == 0;
  canvas.SetPen(platform::PenStyle::Solid, display.gridColor);
  // At most thirteen levels are tried, walking down from first; any level whose row falls outside
  // the plot gets neither a line nor a label.
  for (int n = 0; n <= 12; ++n) {
    const int level = first - n * step;
    const int row = plot::TruncateToInt(zero - k * static_cast<float>(level));
    if (row < p.top || row > p.bottom) continue;
    if (side.channel == Channel::A) {
      canvas.MoveTo({p.left, row});
      canvas.LineTo({fullLine ? p.right : p.left + 5, row});
    } else {
      canvas.MoveTo({p.right, row});
      canvas.LineTo({fullLine ? p.left : p.right - 5, row});
    }
    char text[16];
    // %02d pads single digits: level 5 prints 05, while −5 prints -5.
    std::snprintf(text, sizeof text, "%02d", level);
    const int width = canvas.TextExtent(text).width;
    const int x = side.channel == Channel::A ? TextX(s, Channel::A, width)
                                             : std::min(s.clientRect.right - width, p.right + 2);
    canvas.DrawText({x, row - 8}, text);
  }
  DrawChannelLabel(canvas, s, side.channel, side.channel == Channel::A ? "A(dB)" : "B(dB)");
}

}  // namespace

void DrawSpectrumYAxes(platform::Canvas& canvas, const SpectrumViewState& s,
                       const SpectrumMapping& map, const settings::DisplaySettings& display) {
  const SpectrumViewSettings& v = s.settings;
  const SpectrumScroll& scroll = s.scroll;
  const Side sides[] = {{Channel::A, v.aCode, v.aMult, scroll.aPos, scroll.aMax},
                        {Channel::B, v.bCode, v.bMult, scroll.bPos, scroll.bMax}};
  for (const Side& side : sides) {
    // A channel whose range is Off gets no labels at all.
    if (side.code == 0) continue;
    canvas.SetTextColour(side.channel == Channel::A ? display.channelAColor
                                                    : display.channelBColor);
    if (map.Db()) {
      DrawDbScale(canvas, s, map, side, display);
    } else {
      DrawValueLabels(canvas, s, side);
    }
  }
}

}  // namespace quillon::spectrum
