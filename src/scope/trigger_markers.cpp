/*
 * Draws the Waveform trigger marks: the level's counts become volts and then a row through
 * ScopeMapping, and a negative delay in samples becomes a column, stored in state.triggerX.
 */
#include "scope/trigger_markers.h"

namespace quillon::scope {

void DrawTriggerArrow(platform::Canvas& canvas, int x, int y, int size, std::uint32_t colour) {
  // Integer division truncates toward zero, so a size of −12 gives −3 and −6, which draws the same
  // shape mirrored below y.
  const int quarter = size / 4;
  const int half = size / 2;
  canvas.SetPen(platform::PenStyle::Solid, colour);
  canvas.MoveTo({x - quarter, y});
  canvas.LineTo({x + quarter, y});
  canvas.MoveTo({x, y});
  canvas.LineTo({x, y - size});
  canvas.MoveTo({x - quarter, y - half});
  canvas.LineTo({x, y - size});
  canvas.LineTo({x + quarter, y - half});
}

void DrawTriggerMarkers(platform::Canvas& canvas, ScopeViewState& state,
                        const ScopeMapping& mapping, const instrument::Instrument& instrument) {
  const panel::TriggerParameters& trigger = instrument.trigger;
  if (trigger.mode == panel::TriggerMode::None || state.scopeType != kWaveform ||
      !trigger.levelMarkerShown)
    return;

  const platform::Rect& p = state.plotRect;
  const int channel = trigger.source == panel::TriggerSource::B ? 2 : 1;
  const std::uint32_t colour =
      channel == 2 ? instrument.display.channelBColor : instrument.display.channelAColor;

  const int bits = instrument.sampling.resolution;
  const float counts = static_cast<float>(1 << bits);
  const float fullScaleMv = instrument.calibration.InputMax(bits);
  // Counts are centred on half the code range and scaled by 2 × full scale over the code count,
  // then mV to V; for example, at 8 bits with a 1000 mV full scale, 192 counts gives 64 × 7.8125
  // mV = 0.5 V.
  const float volts = (trigger.levelCounts - counts / 2) * (2 * fullScaleMv / counts) * 0.001f;
  // On a source channel switched Off the row is pinned far off the plot.
  const int y = mapping.VoltsToY(channel, volts);
  if (p.top <= y && y <= p.bottom) {
    DrawTriggerArrow(canvas, p.left, y, trigger.edge == panel::TriggerEdge::Up ? 12 : -12, colour);
  }

  if (trigger.delaySamples >= 0) return;
  const int xMult = state.xMult == 0 ? 1 : state.xMult;
  // Example: a RangeX of 0.01 s over 100 columns at x1 and 100000 samples/s gives 10 samples per
  // pixel, so a delay of −250 puts the mark 25 columns right of left, less the offset.
  const float samplesPerPixel = mapping.RangeX() / mapping.Width() / xMult *
                                static_cast<float>(instrument.sampling.samplesPerSecond);
  state.triggerX =
      plot::TruncateToInt(p.left - trigger.delaySamples / samplesPerPixel - mapping.Offset());
  if (p.left <= state.triggerX && state.triggerX <= p.right) {
    canvas.SetPen(platform::PenStyle::Solid, colour);
    canvas.MoveTo({state.triggerX, p.top});
    canvas.LineTo({state.triggerX, p.top + 6});
    canvas.MoveTo({state.triggerX + 3, p.top});
    canvas.LineTo({state.triggerX - 3, p.top});
  }
}

}  // namespace quillon::scope
