#include "spectrum/spectrum_x_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "document/title_notes.h"
#include "plot/axis_label_text.h"
#include "plot/axis_span.h"
#include "plot/plot_text.h"
#include "spectrum/spectrum_axes.h"

namespace quillon::spectrum {
namespace {

// Labels sit at the start, middle and end of the axis: i = 0, 5, 10 tenths.
constexpr int kLabelTenths[] = {0, 5, 10};

int LabelTop(const SpectrumViewState& s) {
  return static_cast<int>(0.25f * static_cast<float>(s.charHeight) +
                          static_cast<float>(s.plotRect.bottom) - 4);
}

int UnitTop(const SpectrumViewState& s) {
  return static_cast<int>(1.15f * static_cast<float>(s.charHeight) +
                          static_cast<float>(s.plotRect.bottom) - 7);
}

// Right-aligned at x1, or centred on it when B's labels share that corner.
void DrawUnit(platform::Canvas& canvas, const SpectrumViewState& s, const std::string& unit) {
  const int w = canvas.TextExtent(unit).width;
  const int x = s.settings.bCode != 0 ? s.plotRect.right - w / 2 : s.plotRect.right - w;
  canvas.DrawText({x, UnitTop(s)}, unit);
}

void DrawLinearAxis(platform::Canvas& canvas, const SpectrumViewState& s) {
  const SpectrumViewSettings& v = s.settings;
  const platform::Rect& p = s.plotRect;
  const plot::AxisSpan axis = plot::LabelSpan(v.xCode, v.xMult);
  const bool symmetric = panel::IsSymmetric(v.xCode);
  const int y = LabelTop(s);
  for (const int i : kLabelTenths) {
    const std::int64_t steps =
        symmetric ? s.scroll.xPos + 10 * (i - 5 * std::max(1, v.xMult)) : s.scroll.xPos + 10 * i;
    const std::string text =
        plot::FormatAxisLabel(static_cast<int>(steps * axis.span), axis.decimals);
    const int w = canvas.TextExtent(text).width;
    // The end labels stay within the plot's width, clear of the value
    // labels at the plot's bottom corners.
    const int x = i == 0    ? p.left
                  : i == 10 ? p.right - w
                            : p.left + (p.right - p.left) * i / 10 - w / 2;
    canvas.DrawText({x, y}, text);
  }
  std::string unit(1, plot::PrefixChar(axis.prefix));
  unit += IsCorrelation(v.type) ? "s" : "Hz";
  DrawUnit(canvas, s, unit);
}

// f_lo = a · 10^d with 1 ≤ a ≤ 10.
struct Decade {
  float a = 1;
  int d = 0;
};

Decade Normalise(float f) {
  Decade n{f, 0};
  // A record without a sample interval has no axis to normalise.
  if (!(f > 0) || !std::isfinite(f)) return n;
  while (n.a > 10) {
    n.a *= 0.1f;
    ++n.d;
  }
  while (n.a < 1) {
    n.a *= 10;
    --n.d;
  }
  return n;
}

// Nine mantissas from the first one at or above a: one step at a time up to
// 9, then in tens (10, 20, …), which covers one decade's 1 … 9 once.
std::vector<int> Mantissas(float a) {
  std::vector<int> g{static_cast<int>(std::ceil(a))};
  while (g.size() < 9) g.push_back(g.back() + 1 <= 9 ? g.back() + 1 : (g.back() / 10 + 1) * 10);
  return g;
}

bool Labelled(int g) { return g == 1 || g == 2 || g == 5 || g == 10 || g == 20 || g == 50; }

void DrawLogGrid(platform::Canvas& canvas, const SpectrumViewState& s, const SpectrumMapping& map,
                 const settings::DisplaySettings& display, float lowest) {
  const platform::Rect& p = s.plotRect;
  const Decade start = Normalise(lowest);
  const int y = LabelTop(s);
  canvas.SetPen(platform::PenStyle::Solid, display.gridColor);
  for (const int g : Mantissas(start.a)) {
    auto v = static_cast<long long>(g * std::pow(10.0, start.d + 2));
    // Each decade once, until the line passes the right edge (a bound on the
    // decades keeps an axis without extent from looping).
    for (int decade = 0; decade < 16 && v > 0; ++decade, v *= 10) {
      const int x = map.ColumnOfXValue(static_cast<float>(static_cast<double>(v) / 100.0));
      if (x > p.right) break;
      if (x < p.left) continue;
      canvas.MoveTo({x, p.top});
      canvas.LineTo({x, p.bottom});
      if (!Labelled(g)) continue;
      const std::string text = LogAxisLabel(v);
      const int w = canvas.TextExtent(text).width;
      canvas.DrawText({std::clamp(x - w / 2, p.left, std::max(p.left, p.right - w)), y}, text);
    }
  }
  DrawUnit(canvas, s, "Hz");
}

}  // namespace

std::string SpectrumTitle(const SpectrumViewSettings& settings, const document::CLumetraDoc* doc) {
  std::string_view title;
  switch (settings.type) {
    case kAms:
      title = settings.normalized ? "AMPLITUDE SPECTRUM   " : "RMS AMPLITUDE SPECTRUM         ";
      break;
    case kPhs: title = "PHASE SPECTRUM"; break;
    case kAcr: title = "AUTO CORRELATION"; break;
    case kCcr: title = "CROSS CORRELATION"; break;
  }
  return std::string(title) + document::TitleNotes(doc);
}

std::string LogAxisLabel(long long hundredths) {
  const std::string d = std::to_string(hundredths);
  switch (d.size()) {
    case 1: return "0.0" + d;
    case 2: return "0." + d.substr(0, 1);
    case 3: return d.substr(0, 1);
    case 4: return d.substr(0, 2);
    case 5: return d.substr(0, 3);
    case 6: return d.substr(0, 1) + "k";
    case 7: return d.substr(0, 2) + "k";
    case 8: return d.substr(0, 3) + "k";
    case 9: return d.substr(0, 1) + "M";
    case 10: return d.substr(0, 2) + "M";
    default: return d.substr(0, 3) + "M";
  }
}

void DrawSpectrumXAxis(platform::Canvas& canvas, const SpectrumViewState& s,
                       const SpectrumMapping& map, const settings::DisplaySettings& display,
                       const document::CLumetraDoc* doc) {
  canvas.SetTextColour(display.textColor);
  if (map.Logarithmic()) {
    DrawLogGrid(canvas, s, map, display, map.LowestFrequency());
    return;
  }
  DrawLinearAxis(canvas, s);
  const std::string title = SpectrumTitle(s.settings, doc);
  plot::DrawCentredOnPlot(canvas, s.plotRect, UnitTop(s), title);
}

}  // namespace quillon::spectrum
