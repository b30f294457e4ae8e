#include "plot/column_polyline.h"

#include <algorithm>

namespace quillon::plot {

void ColumnPolyline::Take(int x, int first, int minY, int maxY, int last, int points) {
  if (open_ && x == x_) {
    minY_ = std::min(minY_, minY);
    maxY_ = std::max(maxY_, maxY);
    last_ = last;
    points_ += points;
    return;
  }
  Flush();
  open_ = true;
  x_ = x;
  first_ = first;
  minY_ = minY;
  maxY_ = maxY;
  last_ = last;
  points_ = points;
}

int ColumnPolyline::Finish() {
  Flush();
  // Repeated points still make a (zero-length) line of their own; a trace
  // that never left its first point would otherwise lose it.
  if (count_ == 1 && added_ > 1 && out_.size() > 1) {
    out_[1] = out_[0];
    count_ = 2;
  }
  return count_;
}

void ColumnPolyline::Flush() {
  if (!open_) return;
  open_ = false;
  added_ += points_;
  Emit(x_, first_);
  // Towards the far extreme first when the column ends above where it
  // started, so that a column walked once keeps no more points than it had.
  if (last_ >= first_) {
    Emit(x_, minY_);
    Emit(x_, maxY_);
  } else {
    Emit(x_, maxY_);
    Emit(x_, minY_);
  }
  Emit(x_, last_);
}

void ColumnPolyline::Emit(int x, int y) {
  const platform::Point p{x, y};
  if (count_ > 0 && out_[static_cast<std::size_t>(count_ - 1)] == p) return;
  if (static_cast<std::size_t>(count_) >= out_.size()) return;
  out_[static_cast<std::size_t>(count_++)] = p;
}

}  // namespace quillon::plot
