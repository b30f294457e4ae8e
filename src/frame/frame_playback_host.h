#pragma once
// FramePlaybackHost: the frame's side of the playback engine. While the
// generator shows its signal, the oscilloscope (shown for it if it was
// hidden) and the spectrum analyzer display what is played instead of the
// input, and the acquisition controls are disabled. When the output stops
// after running dry, the sound status line says how often; the next start
// clears it. The generator's dialog is reached through the window.
#include <cstdint>
#include <span>

#include "frame/frame_window.h"
#include "generator/playback_host.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"

namespace quillon::frame {

class FrameModel;

class FramePlaybackHost : public generator::PlaybackHost {
 public:
  FramePlaybackHost(FrameModel& model, instrument::Instrument& instrument,
                    panel::ParameterToolbars& toolbars, FrameWindow& window)
      : model_(model), instrument_(instrument), toolbars_(toolbars), window_(window) {}

  void StopCaptureIfRunning() override;
  void EnterGeneratorDisplay(const generator::OutputFormat& format) override;
  void LeaveGeneratorDisplay() override;
  void ShowBufferInDocument(std::span<const std::uint8_t> frames,
                            const generator::OutputFormat& format) override;
  void IssueRunStopOutput() override;
  void OutputStateChanged() override;

  bool DialogOpen() const override { return window_.GeneratorDialogOpen(); }
  void ApplyDialogPages() override { window_.ApplyGeneratorPages(); }
  void RefreshDialogControls() override { window_.ShowGeneratorSettings(); }
  // The caption follows the output's state, as every other control does.
  void SetRunCaption(bool) override { window_.RefreshGeneratorDialog(); }
  void UpdateDialogEnabling() override { window_.RefreshGeneratorDialog(); }
  void FocusDialog() override { window_.FocusGeneratorDialog(); }
  void PostDialogRunStopClick() override { window_.PostGeneratorRunStopClick(); }

 private:
  FrameModel& model_;
  instrument::Instrument& instrument_;
  panel::ParameterToolbars& toolbars_;
  FrameWindow& window_;
};

}  // namespace quillon::frame
