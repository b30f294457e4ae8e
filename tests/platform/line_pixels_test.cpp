#include "platform/line_pixels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace quillon::platform {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

Pixels Line(Point a, Point b, Rect clip = {-(1 << 28), -(1 << 28), 1 << 28, 1 << 28}) {
  Pixels lit;
  ForEachLinePixel(a, b, clip, [&](int x, int y) { lit.emplace_back(x, y); });
  return lit;
}

TEST(LinePixels, StepsAlongTheLongerAxisFromEndToEnd) {
  struct Case {
    Point a, b;
    Pixels lit;
  };
  const Case cases[] = {
      {{2, 3}, {2, 3}, {{2, 3}}},
      {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {{5, 4}, {5, 1}, {{5, 4}, {5, 3}, {5, 2}, {5, 1}}},
      // Half a row a step: rounded half away from the start.
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      // A steep line from one column to the next: two vertical runs.
      {{0, 0}, {1, 5}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 5}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Line(c.a, c.b), c.lit) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
}

// Any line: both ends, one pixel a step, 8-connected; clipped, exactly its
// pixels inside the clip, also for lines that reach far outside it.
TEST(LinePixels, ClippingKeepsExactlyThePixelsInside) {
  std::mt19937 random(3);
  const Rect clip{10, 20, 110, 80};
  for (int trial = 0; trial < 2000; ++trial) {
    const int far = trial % 10 == 0 ? 100000 : 200;
    const auto coordinate = [&] { return static_cast<int>(random() % (2 * far)) - far / 2; };
    const Point a{coordinate(), coordinate()}, b{coordinate(), coordinate()};
    const Pixels all = Line(a, b);
    ASSERT_EQ(all.front(), std::make_pair(a.x, a.y));
    ASSERT_EQ(all.back(), std::make_pair(b.x, b.y));
    ASSERT_EQ(all.size(),
              static_cast<std::size_t>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1));
    for (std::size_t i = 1; i < all.size(); ++i) {
      ASSERT_LE(std::abs(all[i].first - all[i - 1].first), 1);
      ASSERT_LE(std::abs(all[i].second - all[i - 1].second), 1);
    }
    Pixels inside;
    for (const auto& p : all) {
      if (p.first >= clip.left && p.first < clip.right && p.second >= clip.top &&
          p.second < clip.bottom)
        inside.push_back(p);
    }
    ASSERT_EQ(Line(a, b, clip), inside) << a.x << "," << a.y << " " << b.x << "," << b.y;
  }
}

}  // namespace
}  // namespace quillon::platform
