#pragma once
// What happens when the user changes a parameter toolbar control: the shared
// trigger and sampling values follow, the document takes the new sampling
// format, the record length, X range and spectrum range stay coupled, the
// views take their new scales and a running acquisition restarts so that the
// capture thread sees the new values. Knows no toolkit: everything outside
// the toolbars and the instrument's records is reached through Hooks, and a
// hook left empty is skipped.
#include <cstdint>
#include <functional>

#include "document/lumetra_doc.h"
#include "panel/instrument.h"
#include "panel/parameter_toolbars.h"

namespace quillon::app {

class ParameterHandlers : public panel::ControlHandler {
 public:
  struct Hooks {
    std::function<document::CLumetraDoc*()> activeDocument;  // nullptr: none
    // Restarts the capture when it runs (the engine tests that itself).
    std::function<void()> requestRestart;
    // Every view redraws from the document (when the frame has an active view).
    std::function<void()> updateAllViews;
    // The oscilloscope view's X range code, to tell a real change of the
    // X range list from a repeated selection.
    std::function<std::uint16_t()> scopeXRangeCode;
    std::function<void()> scopeTakesRanges;        // ApplyScopeScales
    std::function<void()> updateScopeControls;     // after a channel change
    std::function<void()> updateSpectrumControls;  // the spectrum's enable rules, likewise
    std::function<void()> scopeTypeChanged;        // OnScopeTypeChanged
    std::function<void()> updateControlEnabling;
    std::function<void()> spectrumTypeChanged;  // refills the type-dependent lists
    std::function<void(int controlId)> spectrumSettingsChanged;
  };

  ParameterHandlers(panel::ParameterToolbars& toolbars, panel::Instrument& instrument, Hooks hooks);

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

  template <typename... Args>
  static void Call(const std::function<void(Args...)>& hook, Args... args) {
    if (hook) hook(args...);
  }
  // The sampling toolbar as typed parameters.
  panel::SamplingParameters Sampling() const;
  document::CLumetraDoc* Document() const;

  panel::ParameterToolbars& toolbars_;
  panel::Instrument& instrument_;
  Hooks hooks_;
};

}  // namespace quillon::app
