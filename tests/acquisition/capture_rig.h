#pragma once
// A capture engine on simulated devices and the virtual clock: the frame
// around it is this rig, which keeps every record the engine shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/capture_engine.h"
#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "platform/sim/scripted_ui.h"
#include "platform/sim/sim_scheduler.h"
#include "platform/sim/sim_sound_devices.h"

namespace quillon::acquisition {

// 16-bit frames: channel A from `a` (raw signed value), channel B the low 16
// bits of the frame index, so that any run of B tells where it came from.
class CounterSource : public platform::sim::SignalSource {
 public:
  explicit CounterSource(std::function<std::int16_t(std::uint64_t frame)> a) : a_(std::move(a)) {}
  void Fill(std::uint64_t firstFrame, const platform::PcmFormat& format,
            std::span<std::uint8_t> bytes) override;

 private:
  std::function<std::int16_t(std::uint64_t)> a_;
};

class CaptureRig : public CaptureHost, public document::DocumentHost {
 public:
  explicit CaptureRig(std::unique_ptr<platform::sim::SignalSource> source,
                      platform::Scheduler* engineScheduler = nullptr);
  ~CaptureRig() override;

  // Chooses a list entry by its label ("96000", "Single", "A&B").
  void Choose(int controlId, const std::string& label);
  void SetText(int controlId, const std::string& text) { toolbars.SetText(controlId, text); }
  void Run(std::int64_t ms) { scheduler.RunFor(ms); }

  // CaptureHost
  document::CLumetraDoc* ActiveDocument() override { return document.get(); }
  panel::ParameterToolbars& Toolbars() override { return toolbars; }
  bool ScopeShown() const override { return scopeShown; }
  bool SpectrumShown() const override { return spectrumShown; }
  int ScopeType() const override { return 0; }
  void ShowNewRecord() override;
  void PostCloseDocument() override { ++closeRequests; }
  void RecordsDropped(std::uint64_t total) override { droppedReports.push_back(total); }
  void CaptureStateChanged() override {}
  // DocumentHost
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}

  instrument::Instrument instrument;
  panel::ParameterToolbars toolbars;
  platform::sim::SimScheduler scheduler;
  platform::sim::ScriptedUi ui;
  platform::sim::SimSoundDevices devices;
  std::unique_ptr<document::CLumetraDoc> document;
  std::unique_ptr<CaptureEngine> engine;

  bool scopeShown = true;
  bool spectrumShown = true;
  bool viewsDrawAtOnce = true;
  int closeRequests = 0;
  std::vector<std::uint64_t> droppedReports;
  std::vector<std::int64_t> recordTimes;             // virtual ms of each record shown
  std::vector<std::vector<std::uint16_t>> recordsA;  // counts, as the document got them
  std::vector<std::vector<std::uint16_t>> recordsB;
};

}  // namespace quillon::acquisition
