#pragma once
// A trace drawn point to point (one line after another) with a one-pixel pen
// lights, in a column that several consecutive points share, exactly the
// rows from the smallest to the largest y of them, plus the two lines that
// join the column's first and last point to the neighbouring columns. The
// points of one column can therefore be replaced by the first, the one with
// the smallest y, the one with the largest y and the last, without changing
// a pixel. ColumnPolyline makes that replacement as the
// points arrive, so that a trace through millions of samples keeps at most
// four points a column and still draws the same picture.
//
// Example, with (x, y) points:
//   (5,10) (5,30) (5,2) (5,12) (6,11)  →  (5,10) (5,2) (5,30) (5,12) (6,11)
// and a column passed once keeps its single point.
#include <span>

#include "platform/canvas.h"

namespace quillon::plot {

class ColumnPolyline {
 public:
  // Writes into out; a point that does not fit is dropped.
  explicit ColumnPolyline(std::span<platform::Point> out) : out_(out) {}

  // The next point of the trace.
  void Add(platform::Point p) { Take(p.x, p.y, p.y, p.y, p.y, 1); }
  // Two or more consecutive points in column x, given by the y of the first,
  // the smallest and largest y, and the y of the last.
  void AddRun(int x, int first, int minY, int maxY, int last) {
    Take(x, first, minY, maxY, last, 2);
  }

  // Writes the pending column; returns the number of points in out.
  int Finish();

 private:
  void Take(int x, int first, int minY, int maxY, int last, int points);
  void Flush();  // writes the pending column
  void Emit(int x, int y);

  std::span<platform::Point> out_;
  int count_ = 0;
  bool open_ = false;  // a column is pending
  int x_ = 0, first_ = 0, minY_ = 0, maxY_ = 0, last_ = 0;
  int points_ = 0;  // points the pending column was given
  int added_ = 0;   // points written columns were given
};

}  // namespace quillon::plot
