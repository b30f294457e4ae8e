#pragma once
// A FrameWindow that records what the model asked of it and answers from
// fields a test sets.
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
    running = true;
  }
  bool OutputRunning() const override { return outputRunning; }
  bool GeneratorShowsSignal() const override { return generatorShows; }
  void UpdateAllViews() override { ++viewUpdates; }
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
  void ShowPanes(bool scope, bool spectrum) override { panes.push_back({scope, spectrum}); }
  void UpdateCommandUi() override { ++commandUiUpdates; }
  void RunWindowCommand(int commandId) override { windowCommands.push_back(commandId); }

  struct Panes {
    bool scope, spectrum;
    bool operator==(const Panes&) const = default;
  };

  // What the window answers.
  document::CLumetraDoc* document = nullptr;
  bool running = false, restartPending = false, outputRunning = false;
  bool generatorShows = false;
  spectrum::SpectrumViewSettings spectrum;
  std::uint16_t scopeXCode = 0x300A;  // the view shows "10ms"

  // What the model asked.
  int restarts = 0, autoRuns = 0, viewUpdates = 0, scopeRanges = 0, scopeControls = 0;
  int scopeTypeChanges = 0, spectrumControls = 0, spectrumTypeChanges = 0;
  int spectrumSettings = 0, commandUiUpdates = 0;
  std::vector<plot::ViewStart> viewStarts;  // the oscilloscope's and the spectrum's, in order
  std::vector<Panes> panes;
  std::vector<int> windowCommands;
};

}  // namespace quillon::frame
