#pragma once
// FrameWindow: everything the frame model needs of the main window and of
// what the window owns (the sound engines, the two views). The window
// implements every method; there are no optional hooks, so a connection that
// is missing is a compile error rather than a step silently skipped. Called
// on the user interface thread only.
#include <cstdint>
#include <string>

#include "plot/view_start.h"
#include "spectrum/spectrum_analysis.h"
#include "spectrum/spectrum_view_settings.h"

namespace quillon::document {
class CLumetraDoc;
}

namespace quillon::frame {

class FrameWindow {
 public:
  virtual ~FrameWindow() = default;

  // The document the frame shows; nullptr before one is attached.
  virtual document::CLumetraDoc* ActiveDocument() = 0;

  // --- the sound engines
  virtual bool CaptureRunning() const = 0;
  // A restart after a parameter change is pending.
  virtual bool CaptureRestartPending() const = 0;
  // Restarts the capture when it runs (the engine tests that itself).
  virtual void RequestCaptureRestart() = 0;
  // Starts acquisition as the Run/Stop button would, for the auto-run.
  virtual void StartAutoRun() = 0;
  // The capture engine's Run/Stop, straight to the engine.
  virtual void RunStopCapture() = 0;
  // Records dropped in the current run for samples the input lost.
  virtual std::uint64_t DroppedRecords() const = 0;
  virtual bool OutputRunning() const = 0;
  // The playback engine's Run/Stop.
  virtual void RunStopOutput() = 0;
  // Buffers the output device ran dry for since it was opened.
  virtual std::uint64_t OutputUnderflows() const = 0;
  // The oscilloscope shows the generator's signal instead of the input.
  virtual bool GeneratorShowsSignal() const = 0;

  // --- the views
  // Every view redraws from the document, and the title follows it.
  virtual void UpdateAllViews() = 0;
  // The oscilloscope's initial update for a new document.
  virtual void StartScopeView(plot::ViewStart start) = 0;
  // The spectrum analyzer's initial update for a new document.
  virtual void StartSpectrumView(plot::ViewStart start) = 0;
  // Both views take the new record in the document: the oscilloscope lays
  // it out again, the spectrum analyzer computes it afresh (they draw it on
  // the next UpdateAllViews).
  virtual void ViewsTakeNewRecord() = 0;
  // The oscilloscope's X range follows the generator while it shows its
  // signal (true) and the toolbar otherwise.
  virtual void ScopeShowsGenerator(bool shows) = 0;
  // The oscilloscope's scales fit the record in the document.
  virtual void FitScopeToRecord() = 0;
  // The spectrum analyzer starts over with its toolbars' settings.
  virtual void ResetSpectrumView() = 0;
  // The spectrum's average or peak hold starts over with the next record.
  virtual void RestartSpectrumAveraging() = 0;
  // The oscilloscope view's X range code, to tell a real change of the X
  // range list from a repeated selection.
  virtual std::uint16_t ScopeXRangeCode() const = 0;
  // The oscilloscope takes the toolbars' ranges and multipliers.
  virtual void ScopeTakesRanges() = 0;
  // The oscilloscope's controls follow the document's channels.
  virtual void UpdateScopeControls() = 0;
  // The oscilloscope's display type list changed.
  virtual void ScopeTypeChanged() = 0;
  // The oscilloscope's display type (a scope::ScopeType).
  virtual int ScopeType() const = 0;
  // The spectrum's enable rules, after a channel or generator change.
  virtual void UpdateSpectrumControls() = 0;
  // The spectrum type changed: its type-dependent lists are refilled.
  virtual void SpectrumTypeChanged() = 0;
  // The spectrum analyzer takes its toolbars' settings.
  virtual void SpectrumTakesSettings() = 0;
  // What the spectrum analyzer shows: its type and axis options.
  virtual const spectrum::SpectrumViewSettings& SpectrumSettings() const = 0;
  // The spectrum analyzer computes a change it has not painted yet.
  virtual spectrum::ComputeResult ComputeSpectrumIfDue() = 0;
  // What it computed last, as the export writes it.
  virtual const spectrum::SpectrumAnalysis& SpectrumResults() const = 0;

  // --- the generator's dialog
  // Whether it is open: the operations after Exec reach it only while it is.
  virtual bool GeneratorDialogOpen() const = 0;
  // Shows the dialog and returns once the user closed it.
  virtual void ExecGeneratorDialog() = 0;
  // Its three pages (function, sweep, sampling) into the generator settings.
  virtual void ApplyGeneratorPages() = 0;
  // Its controls show the generator settings again.
  virtual void ShowGeneratorSettings() = 0;
  // Its captions and enabling follow the output's state.
  virtual void RefreshGeneratorDialog() = 0;
  // The keyboard focus goes back to the dialog.
  virtual void FocusGeneratorDialog() = 0;
  // A click on its Run/Stop button, posted to the dialog.
  virtual void PostGeneratorRunStopClick() = 0;

  // --- the window itself
  // Closes the window, which asks the model whether it may (MayClose).
  virtual void CloseWindow() = 0;
  // A line under the panes about a gap in the sound, until HideSoundStatus.
  virtual void ShowSoundStatus(const std::string& text) = 0;
  virtual void HideSoundStatus() = 0;
  // The splitter's rows follow which panes are shown (never neither).
  virtual void ShowPanes(bool scopeShown, bool spectrumShown) = 0;
  // Brings every command's enabling and check mark up to date, asking the
  // model for each.
  virtual void UpdateCommandUi() = 0;
  // Runs a command that belongs to the window (the dialogs that only show
  // settings, help, about); the model has already found it enabled.
  virtual void RunWindowCommand(int commandId) = 0;
};

}  // namespace quillon::frame
