/*
 * Stands in for the frame window in FrameModel tests. Queries return public fields a test sets
 * beforehand. Each request bumps a counter, appends to a log vector or stores its argument, so a
 * test can assert afterwards what the model called and how often. Only auto-run and capture
 * Run/Stop change an answered field. A model that checks CaptureRunning after starting therefore
 * sees the effect. The generator dialog, scope type and spectrum computation give fixed answers
 * and do nothing.
 */
#pragma once
// A FrameWindow that records what the model asked of it and answers from
// fields a test sets.
#include <optional>
#include <string>
#include <vector>

#include "frame/frame_window.h"

namespace quillon::frame {

struct FakeFrameWindow : FrameWindow {
  document::CLumetraDoc* ActiveDocument() override { return document; }
  bool CaptureRunning() const override { return running; }
  bool CaptureRestartPending() const override { return restartPending; }
  void RequestCaptureRestart() override { ++restarts; }
  void StartAutoRun() override {
    ++autoRuns;
    // Starting auto-run sets running, so a later ApplyInstrumentVisibility sees the capture
    // running and does not start it again.
    running = true;
  }
  void RunStopCapture() override {
    ++captureRunStops;
    // Toggles running, so two calls bring it back to where it was.
    running = !running;
  }
  std::uint64_t DroppedRecords() const override { return droppedRecords; }
  bool OutputRunning() const override { return outputRunning; }
  // Counts only; outputRunning changes only when a test sets it.
  void RunStopOutput() override { ++outputRunStops; }
  std::uint64_t OutputUnderflows() const override { return underflows; }
  bool GeneratorShowsSignal() const override { return generatorShows; }
  void UpdateAllViews() override { ++viewUpdates; }
  void ViewsTakeNewRecord() override { ++newRecords; }
  void ScopeShowsGenerator(bool shows) override { scopeShowsGenerator = shows; }
  void FitScopeToRecord() override { ++scopeFits; }
  void ResetSpectrumView() override { ++spectrumResets; }
  void RestartSpectrumAveraging() override { ++averagingRestarts; }
  // Both views append to the same vector, so a test compares one sequence of starts.
  void StartScopeView(plot::ViewStart start) override { viewStarts.push_back(start); }
  void StartSpectrumView(plot::ViewStart start) override { viewStarts.push_back(start); }
  std::uint16_t ScopeXRangeCode() const override { return scopeXCode; }
  void ScopeTakesRanges() override { ++scopeRanges; }
  void UpdateScopeControls() override { ++scopeControls; }
  void ScopeTypeChanged() override { ++scopeTypeChanges; }
  void UpdateSpectrumControls() override { ++spectrumControls; }
  void SpectrumTypeChanged() override { ++spectrumTypeChanges; }
  void SpectrumTakesSettings() override { ++spectrumSettings; }
  const spectrum::SpectrumViewSettings& SpectrumSettings() const override { return spectrum; }
  int ScopeType() const override { return 0; }
  // Always reports Ok, with the default-constructed analysis as its results.
  spectrum::ComputeResult ComputeSpectrumIfDue() override { return spectrum::ComputeResult::Ok; }
  const spectrum::SpectrumAnalysis& SpectrumResults() const override { return analysis; }
  // The dialog never shows as open, and its calls do nothing.
  bool GeneratorDialogOpen() const override { return false; }
  void ExecGeneratorDialog() override {}
  void ApplyGeneratorPages() override {}
  void ShowGeneratorSettings() override {}
  void RefreshGeneratorDialog() override {}
  void FocusGeneratorDialog() override {}
  void PostGeneratorRunStopClick() override {}
  void ShowSoundStatus(const std::string& text) override { soundStatus = text; }
  void HideSoundStatus() override { soundStatus.reset(); }
  void CloseWindow() override { ++closes; }
  void ShowPanes(bool scope, bool spectrum) override { panes.push_back({scope, spectrum}); }
  void UpdateCommandUi() override { ++commandUiUpdates; }
  // Commands the model passes on are logged in arrival order.
  void RunWindowCommand(int commandId) override { windowCommands.push_back(commandId); }

  struct Panes {
    bool scope, spectrum;
    // Defaulted equality lets vectors of Panes compare in EXPECT_EQ.
    bool operator==(const Panes&) const = default;
  };

  // What the window answers.
  document::CLumetraDoc* document = nullptr;
  bool running = false, restartPending = false, outputRunning = false;
  bool generatorShows = false;
  std::uint64_t droppedRecords = 0, underflows = 0;
  spectrum::SpectrumViewSettings spectrum;
  spectrum::SpectrumAnalysis analysis;
  std::uint16_t scopeXCode = 0x300A;  // the view shows "10ms"

  // What the model asked.
  int restarts = 0, autoRuns = 0, viewUpdates = 0, scopeRanges = 0, scopeControls = 0;
  int scopeTypeChanges = 0, spectrumControls = 0, spectrumTypeChanges = 0;
  int spectrumSettings = 0, commandUiUpdates = 0;
  int captureRunStops = 0, outputRunStops = 0, newRecords = 0, scopeFits = 0;
  int spectrumResets = 0, averagingRestarts = 0, closes = 0;
  bool scopeShowsGenerator = false;
  std::optional<std::string> soundStatus;   // the status line's text while it shows
  std::vector<plot::ViewStart> viewStarts;  // the oscilloscope's and the spectrum's, in order
  std::vector<Panes> panes;
  std::vector<int> windowCommands;
};

}  // namespace quillon::frame
