// The trigger search against memcpy of the same buffers (a pass that only
// moves the bytes), and the whole capture path per buffer: device event,
// capture thread, search, re-queue and hand-over, at 96 kHz stereo with
// 50-point buffers on simulated devices.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "acquisition/capture_engine.h"
#include "acquisition/trigger_search.h"
#include "document/lumetra_doc.h"
#include "panel/control_ids.h"
#include "platform/sim/scripted_ui.h"
#include "platform/sim/sim_scheduler.h"
#include "platform/sim/sim_sound_devices.h"

namespace {

using namespace quillon;

// Frames per buffer for both the search and the memcpy passes; at align 4 that is 40,000 bytes a
// pass.
constexpr int kFrames = 10000;

// A level the signal never reaches: the search runs through every frame.
void BM_TriggerSearch(benchmark::State& state) {
  const acquisition::SampleLayout layout{static_cast<int>(state.range(0)),
                                         static_cast<int>(state.range(1)),
                                         static_cast<int>(state.range(2)), false};
  // Both buffers get the same byte pattern i*7%100, so every raw byte lies in 0..99 and never
  // forms the all-ones value 65535 that the trigger level asks for.
  std::vector<std::uint8_t> previous(static_cast<std::size_t>(kFrames) * layout.blockAlign);
  std::vector<std::uint8_t> current(previous.size());
  for (std::size_t i = 0; i < current.size(); ++i)
    current[i] = previous[i] = static_cast<std::uint8_t>(i * 7 % 100);
  // Stereo layouts trigger on B and mono ones on A, so the search always reads a channel the
  // layout has.
  const acquisition::TriggerSettings trigger{
      panel::TriggerMode::Repeat,
      layout.channels == 2 ? panel::TriggerSource::B : panel::TriggerSource::A,
      panel::TriggerEdge::Up, 65535};
  for (auto _ : state) {
    // A fresh search state each iteration keeps one pass from carrying progress into the next, so
    // every iteration scans the whole buffer.
    acquisition::SearchState search = acquisition::StartSearch(panel::TriggerMode::Repeat, 0);
    benchmark::DoNotOptimize(
        acquisition::TriggerSearch(search, trigger, layout, previous, true, current));
    benchmark::ClobberMemory();
  }
  // Only the current buffer is counted, the same byte count BM_Memcpy reports for the same align,
  // so the two throughputs compare directly.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(current.size()));
}
BENCHMARK(BM_TriggerSearch)
    ->ArgNames({"align", "ch", "bits"})
    ->Args({1, 1, 8})
    ->Args({2, 1, 16})
    ->Args({4, 2, 16});

void BM_Memcpy(benchmark::State& state) {
  std::vector<std::uint8_t> from(
      static_cast<std::size_t>(kFrames) * static_cast<std::size_t>(state.range(0)), 1);
  std::vector<std::uint8_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(from.size()));
}
BENCHMARK(BM_Memcpy)->ArgName("align")->Arg(1)->Arg(2)->Arg(4);

// Member order matters: instrument and toolbars are declared before document, so they exist when
// the constructor hands instrument to the document.
class BenchHost : public acquisition::CaptureHost, public document::DocumentHost {
 public:
  BenchHost() : document(instrument, *this) {
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  }
  document::CLumetraDoc* ActiveDocument() override { return &document; }
  panel::ParameterToolbars& Toolbars() override { return toolbars; }
  bool ScopeShown() const override { return false; }
  bool SpectrumShown() const override { return false; }
  int ScopeType() const override { return 0; }
  void ShowNewRecord() override {}
  void PostCloseDocument() override {}
  void RecordsDropped(std::uint64_t) override {}
  void CaptureStateChanged() override {}
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}

  instrument::Instrument instrument;
  panel::ParameterToolbars toolbars;
  document::CLumetraDoc document;
};

// Selects the item whose label matches exactly; with no match nothing changes, and with duplicates
// the last match wins.
void Choose(panel::ParameterToolbars& toolbars, int id, const std::string& label) {
  const auto& items = toolbars.Control(id).items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == label) toolbars.Select(id, static_cast<int>(i));
  }
}

// One iteration: one virtual second, 1920 buffers of 50 frames.
void BM_CapturePathPerSecond(benchmark::State& state) {
  platform::sim::SimScheduler scheduler;
  platform::sim::ScriptedUi ui;
  // A ramp from -1 up to just under 1 every 960 frames: f=0 gives -1, f=480 gives 0, f=959 gives
  // about 0.998.
  platform::sim::SimSoundDevices devices(
      platform::sim::MakeFunctionSource(
          [](std::uint64_t f, int, std::uint32_t) { return (f % 960) / 480.0 - 1; }),
      &scheduler);
  BenchHost host;
  Choose(host.toolbars, panel::ids::kSamplingChannels, "A&B");
  Choose(host.toolbars, panel::ids::kSamplingFrequency, "96000H");
  // At 96,000 frames per second, 50-frame buffers make 96000/50 = 1920 buffers each virtual
  // second, the count reported below.
  host.toolbars.SetText(panel::ids::kRecordLength, "50");
  acquisition::CaptureEngine engine(host.instrument, host,
                                    {scheduler, ui, devices, &host, [](int) {}});
  // Each device event is followed by a wait for the engine to go idle, so the timed run includes
  // the full handling of every buffer.
  devices.Input().SetAfterEvent([&] { engine.WaitIdle(); });
  engine.RunStop();
  for (auto _ : state) scheduler.RunFor(1000);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1920);
  state.counters["buffers_per_s"] = benchmark::Counter(
      1920.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The hook captures the engine by reference, and engine is destroyed before devices, so the hook
  // is cleared before the closing RunStop.
  devices.Input().SetAfterEvent({});
  engine.RunStop();
}
BENCHMARK(BM_CapturePathPerSecond)->Unit(benchmark::kMillisecond);

}  // namespace
