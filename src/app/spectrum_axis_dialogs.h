#pragma once
// The spectrum analyzer's axis dialogs as Qt dialogs: "Spectrum Analyzer X
// Axis Scale" with the radio buttons "Linear" and "Log", and "Spectrum
// Analyzer Y Axis Scale" with the check box "Normalized" above the radio
// buttons "Volt" and "dB"; each with "OK" and "Cancel". Modal over parent.
#include <QWidget>

#include "settings/spectrum_axis_dialogs.h"

namespace quillon::app {

class QtSpectrumAxisDialogs : public settings::SpectrumAxisDialogs {
 public:
  explicit QtSpectrumAxisDialogs(QWidget* parent) : parent_(parent) {}
  bool EditXAxisScale(settings::XAxisScaleChoice& choice) override;
  bool EditYAxisScale(settings::YAxisScaleChoice& choice) override;

 private:
  QWidget* parent_;
};

}  // namespace quillon::app
