#pragma once
// The spectrum analyzer's two axis dialogs, as their callers see them: the
// members each dialog edits, with their values at construction, and a seam
// that shows a dialog on them. A dialog only collects values; the spectrum
// view's X and Y scale commands fill the members before and store them after.
//
// "Spectrum Analyzer X Axis Scale": radio buttons "Linear" (0) and "Log" (1).
// "Spectrum Analyzer Y Axis Scale": check box "Normalized" above the radio
// buttons "Volt" (0) and "dB" (1). Both end with "OK" and "Cancel".
namespace quillon::settings {

struct XAxisScaleChoice {
  int xScale = -1;  // 0 linear, 1 logarithmic; −1: no button chosen
};

struct YAxisScaleChoice {
  int yScale = -1;     // 0 volts, 1 dB; −1: no button chosen
  int normalized = 0;  // 0 or 1
};

class SpectrumAxisDialogs {
 public:
  virtual ~SpectrumAxisDialogs() = default;
  // Shows the dialog with the members' values. OK: true, with the
  // controls' values in the members. Cancel: false, members unchanged.
  virtual bool EditXAxisScale(XAxisScaleChoice& choice) = 0;
  virtual bool EditYAxisScale(YAxisScaleChoice& choice) = 0;
};

}  // namespace quillon::settings
