#include "scope/axis_labels.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "plot/axis_label_text.h"
#include "plot/axis_span.h"

namespace quillon::scope {

namespace {

// Labels sit at the start, middle and end of an axis: k = 0, 5, 10 tenths.
constexpr int kLabelTenths[] = {0, 5, 10};

// Label arithmetic in 64 bits: a scrolled, zoomed axis multiplies a scroll
// position by a span that may already be scaled by 1000.
int Hundredths(std::int64_t steps, int span) { return static_cast<int>(steps * span); }

std::string Unit(std::string_view before, int prefix, std::string_view after) {
  std::string text(before);
  text += plot::PrefixChar(prefix);
  text += after;
  return text;
}

int Width(const platform::Canvas& canvas, const std::string& text) {
  return canvas.TextExtent(text).width;
}

int BelowPlotLabelY(const ScopeViewState& s) {
  return static_cast<int>(0.25f * s.charHeight + s.plotRect.bottom - 4);
}

int BelowPlotUnitY(const ScopeViewState& s) {
  return static_cast<int>(1.15f * s.charHeight + s.plotRect.bottom - 7);
}

// The labels under the plot at kLabelTenths of its width, for the axis of
// this range code and multiplier, stored as the horizontal axis drawn.
// valueAt(k, axis) gives the label's value in hundredths, or nothing where
// no label stands. Returns the axis for the unit.
template <typename ValueAt>
plot::AxisSpan DrawHorizontalLabels(platform::Canvas& canvas, ScopeViewState& s, std::uint16_t code,
                                    int mult, ValueAt valueAt) {
  const platform::Rect& p = s.plotRect;
  const plot::AxisSpan axis = plot::LabelSpan(code, mult);
  s.xLabelSpan = axis.span;
  s.xLabelPrefix = axis.prefix;

  const int y = BelowPlotLabelY(s);
  for (int k : kLabelTenths) {
    const std::optional<int> value = valueAt(k, axis);
    if (!value) continue;
    const std::string text = plot::FormatAxisLabel(*value, axis.decimals);
    const int w = Width(canvas, text);
    const int at = p.left + (p.right - p.left) * k / 10;
    // The end labels stay inside the plot's width, clear of the value
    // labels at the plot's bottom corners.
    const int x = k == 0 ? p.left : k == 10 ? p.right - w : at - w / 2;
    canvas.DrawText({x, y}, text);
  }
  return axis;
}

void DrawTimeAxis(platform::Canvas& canvas, ScopeViewState& s) {
  const plot::AxisSpan axis = DrawHorizontalLabels(
      canvas, s, s.xCode, s.xMult, [&s](int k, const plot::AxisSpan& a) -> std::optional<int> {
        return Hundredths(s.hPos + 10 * k, a.span);
      });
  const platform::Rect& p = s.plotRect;
  const std::string unit = Unit("", axis.prefix, "s");
  const int w = Width(canvas, unit);
  canvas.DrawText({s.bCode == 0 ? p.right - w : p.right - w / 2, BelowPlotUnitY(s)}, unit);
}

void DrawLissajousHorizontalAxis(platform::Canvas& canvas, ScopeViewState& s) {
  const plot::AxisSpan axis = DrawHorizontalLabels(
      canvas, s, s.aCode, s.aMult, [&s](int k, const plot::AxisSpan& a) -> std::optional<int> {
        const int value = Hundredths((k - 5) * 10 - s.aMax / 2 + s.aPos, a.span);
        if (!plot::WithinFullScale(value, a, s.aCode)) return std::nullopt;
        return value;
      });
  const std::string unit = Unit("A(", axis.prefix, "V)");
  canvas.DrawText({s.plotRect.right - Width(canvas, unit), BelowPlotUnitY(s)}, unit);
}

// One vertical value axis; returns its span so the caller stores it.
struct ValueAxis {
  std::uint16_t code;
  int mult;
  int pos;
  int max;
  bool left;  // left of the plot, right-aligned; else right of it
};

plot::AxisSpan DrawValueAxis(platform::Canvas& canvas, const ScopeViewState& s, const ValueAxis& a,
                             const std::string& unitBefore, float unitShiftChars) {
  const platform::Rect& p = s.plotRect;
  const plot::AxisSpan axis = plot::LabelSpan(a.code, a.mult);
  auto xFor = [&](int w, float shiftChars) {
    return a.left ? static_cast<int>(p.left - w + shiftChars * s.charWidth)
                  : static_cast<int>(0.25f * s.charWidth + p.right);
  };

  for (int k : kLabelTenths) {
    const int value = Hundredths(a.max / 2 + 50 - 50 * (k / 5) - a.pos, axis.span);
    if (!plot::WithinFullScale(value, axis, a.code)) continue;
    const std::string text = plot::FormatAxisLabel(value, axis.decimals);
    const int line = p.top + (p.bottom - p.top) * k / 10;
    canvas.DrawText({xFor(Width(canvas, text), -0.25f), line - s.charHeight / 2}, text);
  }
  const std::string unit = Unit(unitBefore, axis.prefix, "V)");
  canvas.DrawText({xFor(Width(canvas, unit), unitShiftChars), p.top - s.charHeight - 5}, unit);
  return axis;
}

std::string_view LeftUnit(int scopeType) {
  switch (scopeType) {
    case kSum: return "A+B(";
    case kDifference: return "A-B(";
    case kLissajous: return "B(";
    default: return "A(";
  }
}

}  // namespace

void DrawAxisLabels(platform::Canvas& canvas, ScopeViewState& state, const ScopeMapping&,
                    const settings::DisplaySettings& display) {
  const bool lissajous = state.scopeType == kLissajous;

  canvas.SetTextColour(lissajous ? display.channelAColor : display.textColor);
  if (lissajous) {
    DrawLissajousHorizontalAxis(canvas, state);
  } else {
    DrawTimeAxis(canvas, state);
  }

  if (state.aCode != 0) {
    canvas.SetTextColour(display.channelAColor);
    const ValueAxis left = lissajous
                               ? ValueAxis{state.bCode, state.bMult, state.bPos, state.bMax, true}
                               : ValueAxis{state.aCode, state.aMult, state.aPos, state.aMax, true};
    // The longer Sum and Difference units start further right to stay on screen.
    const bool combined = state.scopeType == kSum || state.scopeType == kDifference;
    const plot::AxisSpan axis = DrawValueAxis(
        canvas, state, left, std::string(LeftUnit(state.scopeType)), combined ? 1.25f : -0.25f);
    state.aLabelSpan = axis.span;
    state.aLabelPrefix = axis.prefix;
  }

  if (state.bCode != 0 && !lissajous) {
    canvas.SetTextColour(display.channelBColor);
    const plot::AxisSpan axis = DrawValueAxis(
        canvas, state, ValueAxis{state.bCode, state.bMult, state.bPos, state.bMax, false}, "B(", 0);
    state.bLabelSpan = axis.span;
    state.bLabelPrefix = axis.prefix;
  }
}

}  // namespace quillon::scope
