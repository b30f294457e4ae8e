#include "plot/column_polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/line_raster.h"

namespace quillon::plot {
namespace {

using platform::Point;
using quillon::testing::RasterizeChain;

std::vector<Point> Reduce(const std::vector<Point>& points) {
  std::vector<Point> out(points.size() + 4);
  ColumnPolyline line(out);
  for (const Point& p : points) line.Add(p);
  out.resize(static_cast<std::size_t>(line.Finish()));
  return out;
}

int Columns(const std::vector<Point>& points) {
  int columns = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    columns += i == 0 || points[i].x != points[i - 1].x;
  return columns;
}

TEST(ColumnPolyline, KeepsFirstLowestHighestAndLastOfEachColumn) {
  struct Case {
    std::vector<Point> in;
    std::vector<Point> out;
  };
  const std::vector<Case> cases = {
      {{{5, 10}, {5, 30}, {5, 2}, {5, 12}, {6, 11}}, {{5, 10}, {5, 2}, {5, 30}, {5, 12}, {6, 11}}},
      // Ending lower than it started: the highest row first.
      {{{5, 10}, {5, 2}, {5, 30}, {5, 4}, {6, 11}}, {{5, 10}, {5, 30}, {5, 2}, {5, 4}, {6, 11}}},
      // One point a column stays as it is.
      {{{1, 4}, {2, 9}, {3, 1}}, {{1, 4}, {2, 9}, {3, 1}}},
      // A monotonic run keeps its ends.
      {{{7, 1}, {7, 2}, {7, 3}, {7, 4}}, {{7, 1}, {7, 4}}},
      // Repeats of one point keep one line, as they drew one.
      {{{7, 3}, {7, 3}, {7, 3}}, {{7, 3}, {7, 3}}},
      // A flat column between others needs no repeat: the joins draw it.
      {{{6, 1}, {7, 3}, {7, 3}, {7, 3}, {8, 2}}, {{6, 1}, {7, 3}, {8, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Reduce(c.in), c.out);
}

TEST(ColumnPolyline, RunsAndSinglePointsOfOneColumnMerge) {
  std::vector<Point> out(16);
  ColumnPolyline line(out);
  line.Add({3, 50});
  line.AddRun(3, 40, 10, 90, 60);
  line.Add({3, 55});
  line.AddRun(4, 20, 20, 25, 25);
  out.resize(static_cast<std::size_t>(line.Finish()));
  EXPECT_EQ(out, (std::vector<Point>{{3, 50}, {3, 10}, {3, 90}, {3, 55}, {4, 20}, {4, 25}}));
}

// Random walks, spikes and flat stretches with many points a column draw
// exactly the same pixels reduced as through every point, with at most four
// points a column.
TEST(ColumnPolyline, ReducedTraceLightsTheSamePixelsAsEveryPoint) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 120; ++trial) {
    const int perColumn = 1 + trial % 40;
    std::vector<Point> points;
    int y = 100;
    for (int i = 0; i < 2000; ++i) {
      const int kind = static_cast<int>(random() % 10);
      if (kind < 6) {
        y += static_cast<int>(random() % 7) - 3;
      } else if (kind < 8) {
        y = static_cast<int>(random() % 200);
      }
      points.push_back({i / perColumn + (trial % 3 == 0 ? 0 : 10), y});
    }
    const std::vector<Point> reduced = Reduce(points);
    ASSERT_EQ(RasterizeChain(reduced), RasterizeChain(points)) << "trial " << trial;
    EXPECT_LE(reduced.size(),
              std::min(points.size(), 4u * static_cast<std::size_t>(Columns(points))));
  }
}

}  // namespace
}  // namespace quillon::plot
