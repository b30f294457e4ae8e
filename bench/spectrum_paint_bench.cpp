// The spectrum view's repaint from stored results at 1920×1080 into an
// off-screen QImage, for every type (and "AMS" on the logarithmic axis in
// dB, its heaviest drawing), N from 128 to 32768, in both draw modes. The
// results are computed once before timing: a repaint after scrolling,
// zooming or resizing lays the view out again but never recomputes
// (checked: the analysis counts its passes).
//
// The reference is the oscilloscope's paint of a 1 M-sample record at one
// point per raster line, the cost a pane's repaint should stay within.
#include <benchmark/benchmark.h>
#include <QFont>

#include <cmath>
#include <memory>

#include "paint_scene.h"
#include "panel/control_ids.h"
#include "platform/qt/offscreen_painting.h"
#include "platform/qt/qimage_canvas.h"
#include "scope/lumetra_view.h"
#include "scope/scope_scales.h"
#include "settings/spectrum_axis_dialogs.h"
#include "spectrum/spectrum_commands.h"
#include "spectrum/spectrum_selectors.h"
#include "spectrum/spectrum_view.h"

namespace {

using namespace quillon;

using bench::kScreen;

void EnsureQt() { platform::qt::EnsureOffscreenPainting("bench_spectrum_paint"); }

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
struct Scene : bench::PaintScene {
  Scene(std::uint32_t samples, settings::DrawMode mode) : PaintScene(samples, mode) {
    std::uint32_t state = 7;
    for (std::uint32_t i = 0; i < samples; ++i) {
      state = state * 1664525u + 1013904223u;
      const double noise = static_cast<double>(state >> 8) / 16777216.0 - 0.5;
      const double t = static_cast<double>(i) / 96000.0;
      document.channelA.samples[i] = static_cast<std::uint16_t>(
          32768 + 20000 * std::sin(2 * 3.14159265358979 * 1000 * t) + 300 * noise);
      document.channelB.samples[i] = static_cast<std::uint16_t>(
          32768 + 12000 * std::sin(2 * 3.14159265358979 * 7000 * t + 0.3) + 300 * noise);
    }
    document.ComputeStatistics(0);
  }
};

enum Variant { kAms, kAmsLogDb, kPhs, kAcr, kCcr };

void BM_SpectrumRepaint(benchmark::State& state) {
  EnsureQt();
  const int points = static_cast<int>(state.range(0));
  const auto variant = static_cast<Variant>(state.range(1));
  const auto mode =
      state.range(2) == 1 ? settings::DrawMode::OnePointPerColumn : settings::DrawMode::AllPoints;
  Scene scene(96000, mode);
  spectrum::CLumetraSpectrumView view(scene.toolbars, scene.instrument, scene.host, scene.ui);
  view.AttachDocument(&scene.document);
  spectrum::SpectrumContext& c = view.Context();
  spectrum::SpectrumInitialUpdate(c, plot::ViewStart::FitToRecord);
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
    if (fft[i] == std::to_string(points))
      scene.toolbars.Select(panel::ids::kFftPoints, static_cast<int>(i));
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
    view = std::make_unique<scope::CLumetraView>(toolbars, instrument, host, ui);
    view->AttachDocument(&document);
    scope::ScopeInitialUpdate(view->Context(), plot::ViewStart::FitToRecord);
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
