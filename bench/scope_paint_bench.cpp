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
#include <benchmark/benchmark.h>
#include <QFont>

#include <cmath>
#include <memory>
#include <vector>

#include "paint_scene.h"
#include "platform/qt/offscreen_painting.h"
#include "platform/qt/qimage_canvas.h"
#include "scope/lumetra_view.h"
#include "scope/scope_scales.h"

namespace {

using namespace quillon;

using bench::kScreen;

void EnsureQt() { platform::qt::EnsureOffscreenPainting("bench_scope_paint"); }

struct Scene : bench::PaintScene {
  Scene(std::uint32_t samples, settings::DrawMode mode) : PaintScene(samples, mode) {
    for (std::uint32_t i = 0; i < samples; ++i) {
      const double phase = 2 * 3.14159265358979 * 10.0 * i / samples;
      document.channelA.samples[i] = static_cast<std::uint16_t>(32768 + 30000 * std::sin(phase));
      document.channelB.samples[i] = static_cast<std::uint16_t>(32768 + 15000 * std::cos(phase));
    }
    view = std::make_unique<scope::CLumetraView>(toolbars, instrument, host, ui);
    view->AttachDocument(&document);
    scope::ScopeInitialUpdate(view->Context(), plot::ViewStart::FitToRecord);
    document.ComputeStatistics(0);
  }

  std::unique_ptr<scope::CLumetraView> view;
};

void BM_ScopePaint(benchmark::State& state) {
  EnsureQt();
  const auto mode =
      state.range(1) == 1 ? settings::DrawMode::OnePointPerColumn : settings::DrawMode::AllPoints;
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
        points[i] = {
            plot.left + static_cast<int>(static_cast<float>(i) / spp),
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
BENCHMARK(BM_EveryPointChain)
    ->ArgName("samples")
    ->Arg(48'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
