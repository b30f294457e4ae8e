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
  Finish();
  open_ = true;
  x_ = x;
  first_ = first;
  minY_ = minY;
  maxY_ = maxY;
  last_ = last;
  points_ = points;
}

int ColumnPolyline::Finish() {
  if (!open_) return count_;
  open_ = false;
  const int before = count_;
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
  // Repeated points still make a (zero-length) line of their own; a trace
  // that never leaves this column would otherwise lose it.
  if (points_ > 1 && count_ == before + 1 && static_cast<std::size_t>(count_) < out_.size()) {
    out_[static_cast<std::size_t>(count_)] = out_[static_cast<std::size_t>(count_ - 1)];
    ++count_;
  }
  return count_;
}

void ColumnPolyline::Emit(int x, int y) {
  const platform::Point p{x, y};
  if (count_ > 0 && out_[static_cast<std::size_t>(count_ - 1)] == p) return;
  if (static_cast<std::size_t>(count_) >= out_.size()) return;
  out_[static_cast<std::size_t>(count_++)] = p;
}

}  // namespace quillon::plot
