// The spectrum view's repaint from stored results at 1920×1080 into an
// off-screen QImage, for every type (and "AMS" on the logarithmic axis in
// dB, its heaviest drawing), N from 128 to 32768, in both draw modes. The
// results are computed once before timing: a repaint after scrolling,
// zooming or resizing lays the view out again but never recomputes
// (checked: the analysis counts its passes).
//
// The reference is the oscilloscope's paint of a 1 M-sample record at one
// point per raster line, the cost a pane's repaint should stay within.
#include <QFont>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "document/lumetra_doc.h"
#include "panel/control_ids.h"
#include "panel/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/picture_view_host.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/sim/scripted_ui.h"
#include "scope/lumetra_view.h"
#include "scope/scope_scales.h"
#include "settings/spectrum_axis_dialogs.h"
#include "spectrum/spectrum_commands.h"
#include "spectrum/spectrum_selectors.h"
#include "spectrum/spectrum_view.h"

namespace {

using namespace quillon;

constexpr platform::Size kScreen{1920, 1080};

void EnsureQt() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_spectrum_paint";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// Log and dB for "AMS", as the axis dialogs set them.
struct LogDb : settings::SpectrumAxisDialogs {
  bool EditXAxisScale(settings::XAxisScaleChoice& c) override {
    c.xScale = 1;
    return true;
  }
  bool EditYAxisScale(settings::YAxisScaleChoice& c) override {
    c.yScale = 1;
    c.normalized = 0;
    return true;
  }
};

// A two-channel 96 kHz record: two tones and a little noise, so that every
// result has structure on every scale.
struct Scene : document::DocumentHost {
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}
  void PostCloseDocument() override {}

  Scene(std::uint32_t samples, settings::DrawMode mode) : document(instrument, *this) {
    instrument.display.drawMode = mode;
    toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
    const auto& rates = toolbars.Control(panel::ids::kSamplingFrequency).items;
    for (std::size_t i = 0; i < rates.size(); ++i) {
      if (rates[i] == "96000H") toolbars.Select(panel::ids::kSamplingFrequency, static_cast<int>(i));
    }
    toolbars.Select(panel::ids::kSamplingChannels, 1);
    toolbars.SetText(panel::ids::kRecordLength, std::to_string(samples));
    document.ApplySamplingParameters(toolbars);
    std::uint32_t state = 7;
    for (std::uint32_t i = 0; i < samples; ++i) {
      state = state * 1664525u + 1013904223u;
      const double noise = static_cast<double>(state >> 8) / 16777216.0 - 0.5;
      const double t = static_cast<double>(i) / 96000.0;
      document.channelA.samples[i] =
          static_cast<std::uint16_t>(32768 + 20000 * std::sin(2 * 3.14159265358979 * 1000 * t) + 300 * noise);
      document.channelB.samples[i] =
          static_cast<std::uint16_t>(32768 + 12000 * std::sin(2 * 3.14159265358979 * 7000 * t + 0.3) + 300 * noise);
    }
    document.sampleCount = samples;
    document.ComputeStatistics(0);
  }

  panel::Instrument instrument;
  panel::ParameterToolbars toolbars;
  platform::sim::ScriptedUi ui;
  platform::PictureViewHost host{kScreen};
  document::CLumetraDoc document;
};

enum Variant { kAms, kAmsLogDb, kPhs, kAcr, kCcr };

void BM_SpectrumRepaint(benchmark::State& state) {
  EnsureQt();
  const int points = static_cast<int>(state.range(0));
  const auto variant = static_cast<Variant>(state.range(1));
  const auto mode = state.range(2) == 1 ? settings::DrawMode::OnePointPerColumn : settings::DrawMode::AllPoints;
  Scene scene(96000, mode);
  spectrum::CLumetraSpectrumView view(scene.toolbars, scene.instrument, scene.host, scene.ui);
  view.AttachDocument(&scene.document);
  scene.instrument.startupPhase = 2;
  spectrum::SpectrumContext& c = view.Context();
  spectrum::SpectrumInitialUpdate(c);
  const int types[] = {0, 0, 1, 2, 3};
  scene.toolbars.Select(panel::ids::kSpectrumType, types[variant]);
  spectrum::OnSpectrumTypeChanged(c);
  if (variant == kAmsLogDb) {
    LogDb dialogs;
    spectrum::OnSpectrumXScale(c, dialogs);
    spectrum::OnSpectrumYScale(c, dialogs);
  }
  const auto& fft = scene.toolbars.Control(panel::ids::kFftPoints).items;
  for (std::size_t i = 0; i < fft.size(); ++i) {
    if (fft[i] == std::to_string(points)) scene.toolbars.Select(panel::ids::kFftPoints, static_cast<int>(i));
  }
  spectrum::ApplySpectrumSettings(c);
  const QFont font;
  {
    platform::qt::QImageCanvas first(kScreen, font);
    view.OnDraw(first);  // computes
  }
  const int passes = view.Analysis().Passes();
  for (auto _ : state) {
    view.OnSize();  // laid out again, as after a scroll or a resize
    platform::qt::QImageCanvas canvas(kScreen, font);
    view.OnDraw(canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  if (view.Analysis().Passes() != passes) state.SkipWithError("a repaint recomputed");
  state.counters["points_A"] = view.State().countA;
  state.counters["results"] = view.Analysis().ResultLength();
}

void RepaintArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"N", "type", "per_column"});
  for (const int n : {128, 1024, 8192, 32768}) {
    for (const int type : {kAms, kAmsLogDb, kPhs, kAcr, kCcr}) {
      for (const int perColumn : {1, 0}) b->Args({n, type, perColumn});
    }
  }
}
BENCHMARK(BM_SpectrumRepaint)->Apply(RepaintArgs)->Unit(benchmark::kMillisecond);

struct ScopeScene : Scene {
  ScopeScene() : Scene(1'000'000, settings::DrawMode::OnePointPerColumn) {
    document.recordDuration = static_cast<float>(1'000'000 / 96000.0);
    view = std::make_unique<scope::CLumetraView>(toolbars, instrument, host, ui);
    view->AttachDocument(&document);
    instrument.startupPhase = 2;
    scope::ScopeInitialUpdate(view->Context());
  }
  std::unique_ptr<scope::CLumetraView> view;
};

void BM_ScopeDecimatedPaintReference(benchmark::State& state) {
  EnsureQt();
  ScopeScene scene;
  const QFont font;
  for (auto _ : state) {
    platform::qt::QImageCanvas canvas(kScreen, font);
    scene.view->OnDraw(canvas);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_ScopeDecimatedPaintReference)->Unit(benchmark::kMillisecond);

}  // namespace
