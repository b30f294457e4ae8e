#pragma once
// What happens when the user changes a parameter toolbar control: the shared
// trigger and sampling values follow, the document takes the new sampling
// format, the record length, X range and spectrum range stay coupled, the
// views take their new scales and a running acquisition restarts so that the
// capture thread sees the new values. Knows no toolkit: everything outside
// the toolbars and the instrument's records is reached through the window.
#include <cstdint>

#include "document/lumetra_doc.h"
#include "frame/frame_window.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"

namespace quillon::frame {

class ParameterHandlers : public panel::ControlHandler {
 public:
  ParameterHandlers(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
                    FrameWindow& window);

  void OnSelectionChange(int controlId) override;
  void OnTextChange(int controlId) override;
  void OnFocusChange(int controlId, bool gained) override;

 private:
  void OnTriggerMode();
  void OnChannels();
  void OnSamplingFrequency();
  void OnResolution();
  void OnRecordLength(bool typed);
  void OnScopeXRange();
  void OnLevelText();
  void OnDelayText();

  // delaySamples from the delay box for a record of n points.
  void TakeDelay(std::uint32_t n);
  void RestartAndRefresh();
  // The sampling toolbar as typed parameters.
  panel::SamplingParameters Sampling() const;

  void UpdateControlEnabling();

  panel::ParameterToolbars& toolbars_;
  instrument::Instrument& instrument_;
  FrameWindow& window_;
};

}  // namespace quillon::frame
