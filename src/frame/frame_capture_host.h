#pragma once
// FrameCaptureHost: the frame's side of the capture engine. Records go into
// the window's document and both views redraw them in full; the refresh
// throttle waits only for the panes the model shows. A record dropped for
// samples the input lost shows in the sound status line, which goes again
// once a run is under way without a drop.
#include <cstdint>

#include "acquisition/capture_host.h"
#include "frame/frame_window.h"

namespace quillon::frame {

class FrameModel;

class FrameCaptureHost : public acquisition::CaptureHost {
 public:
  FrameCaptureHost(FrameModel& model, panel::ParameterToolbars& toolbars, FrameWindow& window)
      : model_(model), toolbars_(toolbars), window_(window) {}

  document::CLumetraDoc* ActiveDocument() override { return window_.ActiveDocument(); }
  panel::ParameterToolbars& Toolbars() override { return toolbars_; }
  bool ScopeShown() const override;
  bool SpectrumShown() const override;
  int ScopeType() const override { return window_.ScopeType(); }
  void ShowNewRecord() override;
  void PostCloseDocument() override;
  void RecordsDropped(std::uint64_t total) override;
  void CaptureStateChanged() override;

 private:
  FrameModel& model_;
  panel::ParameterToolbars& toolbars_;
  FrameWindow& window_;
};

}  // namespace quillon::frame
