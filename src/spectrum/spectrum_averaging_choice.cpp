/*
 * Connects the user's averaging choice to the analysis and the display. The choice is kept in the
 * view state and takes effect only for AMS outside the Single trigger mode. Choosing or restarting
 * resets the averager and repaints, and the plot's corner shows the mode and its record count.
 */
#include "spectrum/spectrum_averaging_choice.h"

namespace quillon::spectrum {

bool AveragingAvailable(const SpectrumViewSettings& view, panel::TriggerMode mode) {
  return view.type == kAms && mode != panel::TriggerMode::Single;
}

SpectrumAveraging AveragingInEffect(const SpectrumContext& c) {
  return AveragingAvailable(c.state.settings, c.instrument.trigger.mode) ? c.state.averaging
                                                                         : SpectrumAveraging::Off;
}

void ChooseSpectrumAveraging(SpectrumContext& c, SpectrumAveraging choice) {
  c.state.averaging = choice;
  c.analysis.RestartAveraging();
  c.host.Invalidate();
}

void RestartSpectrumAveraging(SpectrumContext& c) {
  c.analysis.RestartAveraging();
  c.host.Invalidate();
}

std::string AveragingReadout(SpectrumAveraging inEffect, int records) {
  const std::string count = std::to_string(records);
  switch (inEffect) {
    case SpectrumAveraging::Off: return {};
    case SpectrumAveraging::Exponential: return "Exponential " + count;
    case SpectrumAveraging::PeakHold: return "Peak hold " + count;
    default: return "Average " + count + "/" + std::to_string(AveragedRecordLimit(inEffect));
  }
}

void DrawAveragingReadout(platform::Canvas& canvas, const SpectrumContext& c) {
  const SpectrumAnalysis& a = c.analysis;
  // No readout while neither channel holds a result.
  if (!a.HasResultA() && !a.HasResultB()) return;
  // Reads the averaging of the last computation's settings, not the stored choice, so the readout
  // matches the result shown.
  const std::string text = AveragingReadout(a.Settings().averaging, a.AveragedRecords());
  if (text.empty()) return;
  const platform::Rect& p = c.state.plotRect;
  const platform::Size extent = canvas.TextExtent(text);
  canvas.SetTextColour(c.instrument.display.textColor);
  // Right-aligned two units inside the plot's right edge and two below its top.
  canvas.DrawText({p.right - 2 - extent.width, p.top + 2}, text);
}

}  // namespace quillon::spectrum
