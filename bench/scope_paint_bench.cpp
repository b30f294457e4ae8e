// The oscilloscope view's whole paint at 1920×1080 into an off-screen
// QImage, for records of 1 k, 1 M and 48 M samples per channel (two
// channels, 96 kHz, the X range fitted to the record), in both draw modes:
// "one data point per vertical raster line" must not grow with the record.
// The signal is ten periods of a sine across the record whatever its length,
// so that every record makes the same picture and only the work behind it
// differs.
//
// The reference, BM_EveryPointChain, is what "Display all data points" cost
// before a column kept only its first, extreme and last points: the chain of
// lines through every sample of both channels, drawn on the same canvas.
#include <QFont>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "document/lumetra_doc.h"
#include "panel/control_ids.h"
#include "panel/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/picture_view_host.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/sim/scripted_ui.h"
#include "scope/lumetra_view.h"
#include "scope/scope_scales.h"

namespace {

using namespace quillon;

constexpr platform::Size kScreen{1920, 1080};

void EnsureQt() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_scope_paint";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

struct Scene : document::DocumentHost {
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}
  void PostCloseDocument() override {}

  explicit Scene(std::uint32_t samples, settings::DrawMode mode) : document(instrument, *this) {
    instrument.display.drawMode = mode;
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    const auto& rates = toolbars.Control(panel::ids::kSamplingFrequency).items;
    for (std::size_t i = 0; i < rates.size(); ++i) {
      if (rates[i] == "96000H") toolbars.Select(panel::ids::kSamplingFrequency, static_cast<int>(i));
    }
    toolbars.Select(panel::ids::kSamplingChannels, 1);
    toolbars.SetText(panel::ids::kRecordLength, std::to_string(samples));
    document.ApplySamplingParameters(toolbars);
    for (std::uint32_t i = 0; i < samples; ++i) {
      const double phase = 2 * 3.14159265358979 * 10.0 * i / samples;
      document.channelA.samples[i] = static_cast<std::uint16_t>(32768 + 30000 * std::sin(phase));
      document.channelB.samples[i] = static_cast<std::uint16_t>(32768 + 15000 * std::cos(phase));
    }
    document.sampleCount = samples;
    document.recordDuration = static_cast<float>(samples / 96000.0);
    view = std::make_unique<scope::CLumetraView>(toolbars, instrument, host, ui);
    view->AttachDocument(&document);
    instrument.startupPhase = 2;
    scope::ScopeInitialUpdate(view->Context());
    document.ComputeStatistics(0);
  }

  panel::Instrument instrument;
  panel::ParameterToolbars toolbars;
  platform::sim::ScriptedUi ui;
  platform::PictureViewHost host{kScreen};
  document::CLumetraDoc document;
  std::unique_ptr<scope::CLumetraView> view;
};

void BM_ScopePaint(benchmark::State& state) {
  EnsureQt();
  const auto mode = state.range(1) == 1 ? settings::DrawMode::OnePointPerColumn : settings::DrawMode::AllPoints;
  Scene scene(static_cast<std::uint32_t>(state.range(0)), mode);
  const QFont font;
  for (auto _ : state) {
    platform::qt::QImageCanvas canvas(kScreen, font);
    scene.view->OnDraw(canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.counters["points_A"] = scene.view->State().countA;
}
BENCHMARK(BM_ScopePaint)
    ->ArgNames({"samples", "per_column"})
    ->Args({1'000, 1})
    ->Args({1'000'000, 1})
    ->Args({48'000'000, 1})
    ->Args({1'000, 0})
    ->Args({1'000'000, 0})
    ->Args({48'000'000, 0})
    ->Unit(benchmark::kMillisecond);

void BM_EveryPointChain(benchmark::State& state) {
  EnsureQt();
  Scene scene(static_cast<std::uint32_t>(state.range(0)), settings::DrawMode::AllPoints);
  const platform::Rect plot = scene.view->State().plotRect;
  const auto n = static_cast<std::size_t>(scene.document.sampleCount);
  const float spp = static_cast<float>(n) / static_cast<float>(plot.right - plot.left + 1);
  const float rows = static_cast<float>(plot.bottom - plot.top) / 65536.0f;
  std::vector<platform::Point> points(n);
  const QFont font;
  for (auto _ : state) {
    platform::qt::QImageCanvas canvas(kScreen, font);
    for (const auto* channel : {&scene.document.channelA, &scene.document.channelB}) {
      for (std::size_t i = 0; i < n; ++i) {
        points[i] = {plot.left + static_cast<int>(static_cast<float>(i) / spp),
                     plot.bottom - static_cast<int>(static_cast<float>(channel->samples[i]) * rows)};
      }
      canvas.SetPen(platform::PenStyle::Solid, 0x00FF0000);
      canvas.MoveTo(points[0]);
      for (std::size_t i = 1; i < n; ++i) canvas.LineTo(points[i]);
    }
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_EveryPointChain)->ArgName("samples")->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryPointChain)->ArgName("samples")->Arg(48'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
