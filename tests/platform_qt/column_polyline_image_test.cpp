// The column reduction of a trace, drawn by Qt as the views draw every data
// point (a chain of lines): the same picture as the trace through every
// point, pixel for pixel, clipped or not. (Qt's polyline leaves out some
// joint pixels of its own accord, so the reduction is used for chains only.)
#include <gtest/gtest.h>
#include <QImage>

#include <random>
#include <vector>

#include "platform/qt/qimage_canvas.h"
#include "plot/column_polyline.h"

namespace quillon::platform {
namespace {

std::vector<Point> Reduce(const std::vector<Point>& points) {
  std::vector<Point> out(points.size() + 4);
  plot::ColumnPolyline line(out);
  for (const Point& p : points) line.Add(p);
  out.resize(static_cast<std::size_t>(line.Finish()));
  return out;
}

QImage DrawChain(const std::vector<Point>& points, bool clipped) {
  qt::QImageCanvas canvas({320, 240}, QFont());
  canvas.FillRect({0, 0, 320, 240}, 0);
  if (clipped) canvas.SetClip({20, 30, 300, 200});
  canvas.SetPen(PenStyle::Solid, 0x00FFFFFF);
  canvas.MoveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i]);
  return canvas.Image().copy();
}

TEST(ColumnPolylineImage, QtDrawsTheReducedTraceExactlyAsTheFullOne) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 60; ++trial) {
    const int perColumn = 1 + trial % 25;
    std::vector<Point> points;
    int y = 120;
    for (int i = 0; i < 300 * perColumn; ++i) {
      const int kind = static_cast<int>(random() % 10);
      if (kind < 6) {
        y += static_cast<int>(random() % 9) - 4;
      } else if (kind < 8) {
        y = static_cast<int>(random() % 260) - 10;  // sometimes beyond the picture
      }
      points.push_back({5 + i / perColumn, y});
    }
    const std::vector<Point> reduced = Reduce(points);
    ASSERT_LT(reduced.size(), 4u * 301u);
    for (const bool clipped : {false, true}) {
      ASSERT_EQ(DrawChain(reduced, clipped), DrawChain(points, clipped))
          << "trial " << trial << (clipped ? " clipped" : "");
    }
  }
}

}  // namespace
}  // namespace quillon::platform
