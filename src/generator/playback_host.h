#pragma once
// PlaybackHost: what the playback engine needs of the program around it
// (the main frame, its document and views, the generator dialog). Every
// call comes on the user interface thread.
#include <cstdint>
#include <span>

#include "generator/output_format.h"

namespace quillon::generator {

class PlaybackHost {
 public:
  virtual ~PlaybackHost() = default;

  // Stops the sound-input capture through the frame's Run/Stop monitoring
  // command, when it runs.
  virtual void StopCaptureIfRunning() = 0;
  // The views switch to and from showing the generated signal of format:
  // the sampling toolbar takes the generator's format, the document
  // describes a record of one second, the acquisition controls are disabled
  // (and enabled again on leaving).
  virtual void EnterGeneratorDisplay(const OutputFormat& format) = 0;
  virtual void LeaveGeneratorDisplay() = 0;
  // One second of generated PCM frames of format, to copy into the document
  // and show. frames is only valid during the call.
  virtual void ShowBufferInDocument(std::span<const std::uint8_t> frames,
                                    const OutputFormat& format) = 0;
  // The frame's "Run/Stop output" command, as if the user chose it.
  virtual void IssueRunStopOutput() = 0;
  // The output started, stopped or failed to start: captions, check marks
  // and control enabling follow Running() and DisplayActive().
  virtual void OutputStateChanged() = 0;

  // The generator dialog's window. While DialogOpen() is false the engine
  // calls none of the dialog's operations below.
  virtual bool DialogOpen() const { return false; }
  // Its three pages (function, sweep, sampling) into GeneratorSettings.
  virtual void ApplyDialogPages() {}
  // Its controls show GeneratorSettings again (after a refused start).
  virtual void RefreshDialogControls() {}
  // The Run button reads "Stop" while running, "Run" otherwise.
  virtual void SetRunCaption(bool running) { (void)running; }
  // Its pages enable their controls for the output's state.
  virtual void UpdateDialogEnabling() {}
  // The keyboard focus goes back to the dialog (after a device error).
  virtual void FocusDialog() {}
  // The end of a sweep: a click on its Run/Stop button (control 1080),
  // posted to the dialog.
  virtual void PostDialogRunStopClick() {}
};

}  // namespace quillon::generator
