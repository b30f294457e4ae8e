/*
 * Ties the view's state, analysis and context together and runs each paint in a fixed order:
 * background, layout when marked, grid and frame, due computation, mapping, trace points, then
 * axes, readouts, traces, averaging readout and cursors. The mapping is built after computing
 * because it reads each channel's peak. Axes, traces and cursors all share that one mapping, so
 * they agree.
 */
#include "spectrum/spectrum_view.h"

#include "panel/control_ids.h"
#include "plot/paint_start.h"
#include "plot/plot_lines.h"
#include "spectrum/spectrum_averaging_choice.h"
#include "spectrum/spectrum_layout.h"
#include "spectrum/spectrum_readouts.h"
#include "spectrum/spectrum_traces.h"
#include "spectrum/spectrum_x_axis.h"
#include "spectrum/spectrum_y_axis.h"

namespace quillon::spectrum {

using platform::PenStyle;

SpectrumMapping MappingOf(const SpectrumContext& c) {
  float ts = c.document != nullptr ? c.document->SampleInterval() : 0.0f;
  // The sampling rate is the fallback when the record gives no positive interval; no document,
  // zero or NaN all fail the test.
  if (!(ts > 0) && c.instrument.sampling.samplesPerSecond > 0) {
    ts = 1.0f / static_cast<float>(c.instrument.sampling.samplesPerSecond);
  }
  const SpectrumAnalysis& a = c.analysis;
  // A channel without a result passes a peak of 0.
  return SpectrumMapping(c.state, ts, a.HasResultA() ? a.PeakA().value : 0.0f,
                         a.HasResultB() ? a.PeakB().value : 0.0f);
}

// context_ binds references to state_ and analysis_, which are declared before it and so already
// exist.
CLumetraSpectrumView::CLumetraSpectrumView(panel::ParameterToolbars& toolbars,
                                           instrument::Instrument& instrument,
                                           platform::ViewHost& host, platform::Ui& ui)
    : context_{state_, analysis_, toolbars, instrument, host, ui} {}

void CLumetraSpectrumView::OnNewRecord() {
  analysis_.TakeNewRecord();
  state_.layoutDirty = true;
}

ComputeResult CLumetraSpectrumView::ComputeIfDue() {
  // Without a document there is nothing to compute, and Ok keeps the paint from reporting an
  // error.
  if (context_.document == nullptr) return ComputeResult::Ok;
  const bool removeDc = context_.instrument.display.removeDcInSpectrum;
  SpectrumSettings settings = AnalysisSettings(state_.settings, removeDc);
  settings.averaging = AveragingInEffect(context_);
  return analysis_.Compute(*context_.document, settings);
}

void CLumetraSpectrumView::OnDraw(platform::Canvas& canvas) {
  const settings::DisplaySettings& display = context_.instrument.display;
  plot::StartPaint(canvas, context_.host.ClientSize(), display.backgroundColor, state_);
  if (state_.layoutDirty) ComputeSpectrumLayout(context_);

  const SpectrumViewSettings& v = state_.settings;
  plot::DrawGrid(canvas, state_.plotRect, display.gridColor, !IsDb(v), !IsLogX(v));
  plot::DrawFrame(canvas, state_.plotRect, display.gridColor);

  // On out of memory the paint carries on. The message and the file close are posted to the host
  // rather than run inside the paint.
  if (ComputeIfDue() == ComputeResult::OutOfMemory) {
    platform::Ui& ui = context_.ui;
    context_.host.PostTask([&ui] { ui.Standard(platform::StandardMessage::OutOfMemory); });
    context_.host.PostCommand(panel::ids::kFileClose);
  }
  const SpectrumMapping mapping = MappingOf(context_);
  BuildSpectrumTraces(context_, mapping);

  DrawSpectrumXAxis(canvas, state_, mapping, display, context_.document);
  DrawSpectrumYAxes(canvas, state_, mapping, display);
  DrawPeakReadouts(canvas, state_, analysis_, display);
  DrawTraces(canvas);
  DrawAveragingReadout(canvas, context_);
  DrawSpectrumCursors(canvas, state_, mapping, display);
  state_.layoutDirty = false;
}

void CLumetraSpectrumView::DrawTraces(platform::Canvas& canvas) const {
  const settings::DisplaySettings& display = context_.instrument.display;
  const platform::Rect& p = state_.plotRect;
  // Nothing of a trace leaves the plot: a level of −4000 dB still ends at its edge.
  canvas.SetClip({p.left, p.top, p.right + 1, p.bottom + 1});
  const auto draw = [&](const std::vector<platform::Point>& points, int count,
                        std::uint32_t colour) {
    if (count <= 0) return;
    canvas.SetPen(PenStyle::Solid, colour);
    const std::span<const platform::Point> trace(points.data(), static_cast<std::size_t>(count));
    // Decimated traces go straight to Polyline; full traces, reduced column by column, are drawn
    // through plot::DrawChain.
    if (state_.decimated) {
      canvas.Polyline(trace);
    } else {
      plot::DrawChain(canvas, trace);
    }
  };
  draw(state_.pointsA, state_.countA, display.channelAColor);
  draw(state_.pointsB, state_.countB, display.channelBColor);
  canvas.ClearClip();
}

}  // namespace quillon::spectrum
